#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QTimer;
class QWidget;

namespace quorvane {

class Platform;
class ViewerSession;
struct AppState;
struct CommandFacts;

// The run's start and its end. The start-up sequence runs when the window is
// built and again, with ClosingFile raised, when the last open file is closed;
// File > Exit and the window's close box end the run through the viewer
// session's one way out.
class StartUpController {
public:
    // What the start resets and hides.
    struct Widgets {
        QLineEdit& TimeOut;        // txtTimeOut
        QTimer& TimeOutTimer;      // tmrTimeOut
        QPushButton& DemoBack;     // cmdDemoBack
        QPushButton& DemoForward;  // cmdDemoForward
        QPushButton& LaunchArchive;
        QPushButton& SceneSearch;
        QPushButton& WindowSize;
        QTimer& BlinkTimer;   // Timer1
        QTimer& FinishTimer;  // Timer3: finishes the start
        QTimer& WatchTimer;   // Timer4
        QLabel& TagTemplate;  // lblTag[0]
        QLabel& SceneName;    // lblSceneName
        // The covers laid over the list and texts
        QListWidget& SceneListCover;  // lstSceneScreen
        QPlainTextEdit& InfoCover;    // txtInfoScreen
        QTextEdit& OperatorCover;     // txtOperatorScreen
        QFrame& Panel;                // frmSceneSave
        QLabel& Picture;              // Image1
        QScrollBar& Horizontal;       // hsbMovePicHoriz
        QScrollBar& Vertical;         // hsbMovePicVert
    };

    struct Hooks {
        // The commands follow the facts; every editing command goes off.
        std::function<void()> UpdateCommands;
        std::function<void()> DisableEditingCommands;
        // Back and Forward forget where they were.
        std::function<void()> ResetHistory;
        // The window's outer size in twips; a control's place in twips.
        std::function<void(double width, double height)> SizeWindow;
        std::function<QRectF(const QWidget*)> TwipsOf;
        // The Large layout, centred.
        std::function<void()> ArrangeLarge;
        // The open files' part: an earlier run's swap files go, the tab
        // strip is back to no file.
        std::function<void()> ClearStaleSwapFiles;
        std::function<void()> ResetTabStrip;
        // The web links' list is read; `mayAsk`: a box may tell of its limit.
        std::function<void(bool mayAsk)> LoadWebLinkList;
        // The font dialog starts from the scene text box's look.
        std::function<void()> TakeDialogLook;
        // The edit panel's buttons, hidden until the panel opens for a use.
        std::function<QList<QPushButton*>()> PanelButtons;
        // A controller's command line makes this run a viewer.
        std::function<void(const QString& commandLine)> StartViewer;
        // Whether the window shows a controller's viewer (not the one the
        // mode key shows in the editor's run).
        std::function<bool()> ShowsControllersViewer;
    };

    // `commandLine`: the controller's, empty in an editor's run.
    StartUpController(AppState& session, Platform& platform, CommandFacts& facts,
                      ViewerSession& viewer, QString commandLine, Widgets widgets, Hooks hooks);

    void StartUp();

    // File > Exit: asks while a file is open (not in a controller's viewer);
    // Cancel keeps the run.
    void mnuExit_Click();
    // The window's close box, or an end signal's close: returns only when
    // the run goes on, with false; an end ends with endStatus.
    bool QueryUnload(int endStatus = 0);

private:
    // The steps of StartUp.
    void HideViewerControls();
    void ResetFilesAndDefaults();
    void CheckScreen();  // ends the program on a screen too small
    void RunGuardedStartStage();
    // The editor ends with one message when the program folder takes no
    // files; a controller's viewer only logs it.
    void CheckProgramFolderWritable();
    void ResetEmptyCanvas();

    bool ControlledRun() const { return !CommandLine.isEmpty(); }
    bool FileIsOpen() const;

    AppState& Session;
    Platform& Plat;
    CommandFacts& Facts;
    ViewerSession& Viewer;
    const QString CommandLine;
    Widgets W;
    Hooks Do;
};

}  // namespace quorvane
