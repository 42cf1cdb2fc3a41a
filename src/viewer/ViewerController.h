#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "shell/WindowLayout.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTextEdit;
class QTimer;
class QWidget;

namespace quorvane {

class DemoKeys;
class Platform;
class ViewerSession;
struct AppState;
struct ModeLayout;

// The viewer as the operator sees it: the start from a controller's command
// line and its finishing once the window is on screen, OK and the
// count-down, the demo's Back and Forward (buttons and keys), the dialogs
// held until the start is over, and the operator's mode key to the editor
// and back. The markers and the one end path are the viewer session's.
class ViewerController : public QObject {
public:
    // The controls it shows, hides, lays out and reads.
    struct Widgets {
        QWidget& Window;  // the demo keys and Enter's shortcut act within it
        QMenuBar& MenuBar;
        QWidget& ToolBar;  // its buttons belong to a mode's look
        QPushButton& cmdOK;
        QPushButton& cmdDemoBack;
        QPushButton& cmdDemoForward;
        QPushButton& cmdSceneSearch;
        QPushButton& cmdWindowSize;
        QLineEdit& txtTimeOut;
        QTimer& tmrTimeOut;
        QTimer& Timer3;  // finishes the start
        QTextEdit& txtOperatorMsg;
        QPlainTextEdit& txtInfoRead;
        QListWidget& lstSceneNames;
        QTabBar& FileTabs;
    };

    // Every control and the window keep their place in twips.
    struct Twips {
        std::function<QRectF(const QWidget*)> Of;
        std::function<void(QWidget*, std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height)>
            Set;
        // The window's outer place and size.
        std::function<QRectF()> OfWindow;
        std::function<void(std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height)>
            SetWindow;
    };

    // The window's size class, place and order.
    struct Placing {
        std::function<void(bool small)> Arrange;
        std::function<void()> ArrangeHuge;
        std::function<void(bool onTop)> SetOnTop;
        std::function<void(Corner)> PlaceInCorner;
        std::function<void()> Center;
        std::function<void(SizeClass)> MarkSizeClass;
        std::function<std::optional<SizeClass>()> MarkedSizeClass;
        // A control the layout table names.
        std::function<QWidget*(const QString& name)> Control;
    };

    struct Hooks {
        std::function<void(bool shown)> ShowWindow;
        std::function<QString()> Title;
        std::function<void(const QString& title)> SetTitle;
        // The command rules applied to the facts as they are now.
        std::function<void()> UpdateCommands;
        // The editor's facts: editing (and with `files` the file commands) on or off.
        std::function<void(bool enable, bool files)> AllowCommands;
        // The menu items the viewer hides, wherever they sit.
        std::function<QList<QAction*>()> HiddenMenus;
        // Opens a project for the viewer; false when it could not (and told so).
        std::function<bool(const QString& path)> OpenFile;
        // Makes scene `row` of the list the one shown.
        std::function<void(int row)> ShowScene;
        // What the window read ahead of the start is let go.
        std::function<void()> EndReadAhead;
        // Ends as the editor's Exit does, asking for unsaved work.
        std::function<void()> Exit;
        // The edit panel takes the typing.
        std::function<bool()> PanelOpen;
    };

    ViewerController(AppState& session, Platform& platform, ViewerSession& viewer, Widgets widgets,
                     Twips twips, Placing placing, Hooks hooks);
    ~ViewerController() override;

    // ---- the start ---------------------------------------------------------
    // Makes the window a controller's viewer from its command line and writes
    // the start markers.
    void StartFromCommandLine(const QString& commandLine);
    // Timer3: the window is on screen. The abort watch is armed, the window
    // goes to its corner, the count-down runs and held dialogs are shown.
    void FinishStart();
    // The window waits hidden until the start places it in its corner.
    bool StartsHidden() const { return Hidden; }
    std::optional<Corner> WaitingCorner() const { return CornerToTake; }

    // A controller's viewer shows no dialog until its busy marker is written
    // and the count-down runs: a dialog asked for while the start runs is
    // held, and shown when it finishes.
    void ShowWhenStarted(std::function<void()> dialog);
    // Holds the dialog when the start runs; false (and not held) otherwise.
    bool HoldUntilStarted(std::function<void()> dialog);

    // ---- the hand-shake ----------------------------------------------------
    void cmdOK_Click();
    // Timer4's part for the viewer: the abort watch's look.
    void WatchTick();
    void tmrTimeOut_Timer();

    // ---- the demo ----------------------------------------------------------
    void cmdDemoBack_Click();
    void cmdDemoForward_Click();

    // ---- the operator's mode key -------------------------------------------
    // True when the key was the mode key (asked, whatever the answer).
    bool txtOperatorMsg_KeyDown(const QKeyEvent& key);
    void EnterEditorMode();
    void EnterViewerMode();

private:
    bool FileIsOpen() const;
    // The steps of the start.
    void ChooseSceneNamed(const QString& name);
    void ApplyViewerSize(const QStringList& fields);
    void HideForCorner(const QStringList& fields);
    void TakeTimeOutField(const QString& field);
    void LayOutLaunchMode(const QStringList& fields);
    void ApplyStartPlacement();
    void OfferDemoSteps();
    void TakeDemoKeys();
    void ShowHeldStartDialogs();

    // A demo button's state; the keys read it, as a click would.
    void OfferBack(bool offered);
    void OfferForward(bool offered);

    void KeepEditorLayout();
    std::shared_ptr<ModeLayout> CaptureModeLayout() const;
    void RestoreModeLayout(const ModeLayout& layout);

    AppState& Session;
    Platform& Plat;
    ViewerSession& Viewer;
    Widgets W;
    Twips Place;
    Placing Placement;
    Hooks Ask;

    std::optional<Corner> CornerToTake;
    bool Hidden = false;
    bool HoldStartDialogs = false;
    QList<std::function<void()>> HeldStartDialogs;
    // The buttons' enabled state, which only the demo's steps change.
    bool BackOffered = true;
    bool ForwardOffered = true;
    QPointer<DemoKeys> DemoKeyFilter;
    std::shared_ptr<ModeLayout> OtherModeLayout;  // the look of the mode the key left
};

}  // namespace quorvane
