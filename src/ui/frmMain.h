#pragma once

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/ArrowLooks.h"
#include "documents/OpenFiles.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "scenes/EditPanelRequest.h"
#include "session/CommandFacts.h"
#include "shell/WindowLayout.h"
#include "undo/UndoTransaction.h"

class QAbstractButton;
class QPainter;
namespace quorvane {
class BookletController;
class CanvasController;
class PictureListController;
class SearchController;
class FilesController;
class UndoController;
class EditPanelController;
class SceneCommandsController;
class SceneListController;
class SceneTextsController;
class FileDropController;
class RecentFilesController;
class WebLinksController;
class WindowPlacementController;
}  // namespace quorvane
namespace quorvane {
class StartReadAhead;
class ViewerController;
class ViewerSession;
}  // namespace quorvane

// The main window. It owns the application state (inherited, so handlers and
// tests name it as the program does) and every control, named as documented.
// Its member functions live in the subsystem folders; this is the one place
// they are declared.
class frmMain : public QMainWindow, public quorvane::AppState {
    Q_OBJECT
public:
    frmMain(quorvane::Platform& platform, const QString& commandLine = QString(),
            QWidget* parent = nullptr);
    ~frmMain() override;

    quorvane::Platform& Plat;
    // Every command runs in a transaction of the undo controller's; when the
    // outermost commits, a change of the scenes becomes one step of the
    // active file's, named after the command. Declared first: it goes last.
    std::unique_ptr<quorvane::UndoController> Undo;
    quorvane::UndoTransactions& Transactions;
    QString AppTitle = QStringLiteral("Quorvane");

    // ---- ui: menus ------------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QAction* mnuNewProject = nullptr;
    QAction* mnuOpenProject = nullptr;
    QAction* mnuOpenTutorial = nullptr;
    QAction* mnuCloseFile = nullptr;
    QAction* mnuSaveProject = nullptr;
    QAction* mnuSaveAsProject = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExit = nullptr;

    QMenu* mnuPictures = nullptr;
    QAction* mnuManagePictureList = nullptr;

    QMenu* mnuScenes = nullptr;
    QAction* mnuNewScene = nullptr;
    QAction* mnuRenameScene = nullptr;
    QAction* mnuCopyScene = nullptr;
    QAction* mnuDeleteScene = nullptr;
    QAction* mnuCopyBuffer = nullptr;
    QAction* mnuPasteBuffer = nullptr;
    QAction* mnuRevertScene = nullptr;
    QAction* mnuAddArrow = nullptr;
    QAction* mnuAddTag = nullptr;
    QAction* mnuZoomScene = nullptr;
    QAction* mnuUnZoomScene = nullptr;
    QAction* mnuInformation = nullptr;
    QAction* mnuSearchScenes = nullptr;
    QAction* mnuSearchSceneInformation = nullptr;
    QAction* mnuFindNextCheckedBox = nullptr;
    QAction* mnuCheckMarkSearch = nullptr;
    QAction* mnuClearCheckBoxes = nullptr;

    // Pop-up menus: never in the menu bar.
    QMenu* mnuArrows = nullptr;
    QAction* mnublinking = nullptr;
    QAction* mnuDeleteArrow = nullptr;
    QMenu* mnuArrowColor = nullptr;
    QAction* mnuRed = nullptr;
    QAction* mnuGreen = nullptr;
    QAction* mnuYellow = nullptr;
    QAction* mnuBlue = nullptr;
    QMenu* mnusizearrow = nullptr;
    QAction* mnu75 = nullptr;
    QAction* mnu100 = nullptr;
    QAction* mnu125 = nullptr;
    QAction* mnu200 = nullptr;
    QAction* mnuRotateArrowUp = nullptr;
    QAction* mnuRotateArrowLeft = nullptr;
    QAction* mnuRotateArrowDown = nullptr;
    QAction* mnuRotateArrowRight = nullptr;
    QAction* mnuarrowtext = nullptr;

    QMenu* mnuTag = nullptr;
    QAction* mnuEdit = nullptr;
    QAction* mnuDeleteTag = nullptr;
    QAction* mnuTagToolTip = nullptr;

    QMenu* mnufont = nullptr;
    QAction* mnuShowFonts = nullptr;
    QAction* mnuTextColor = nullptr;

    QMenu* mnuDefaultS = nullptr;
    QMenu* mnuDefaultArrowColors = nullptr;
    QAction* mnuArrowRed = nullptr;
    QAction* mnuArrowGreen = nullptr;
    QAction* mnuArrowYellow = nullptr;
    QAction* mnuArrowBlue = nullptr;
    QMenu* mnuDefaultArrowSize = nullptr;
    QAction* mnuDefault75 = nullptr;
    QAction* mnuDefault100 = nullptr;
    QAction* mnuDefault125 = nullptr;
    QAction* mnuDefault200 = nullptr;
    QAction* mnuChangePictureLocations = nullptr;

    QMenu* mnuLaunch = nullptr;
    QAction* mnuArchiveManager = nullptr;
    QMenu* mnuWebLinks = nullptr;
    QMenu* mnuGoTo = nullptr;
    QAction* mnuAddURL = nullptr;
    QMenu* mnuDeleteURL = nullptr;

    QMenu* mnuWindow = nullptr;
    QMenu* mnuSize = nullptr;
    QAction* mnuHuge = nullptr;
    QAction* mnuLarge = nullptr;
    QAction* mnuSmall = nullptr;
    QMenu* mnuOrder = nullptr;
    QAction* mnuOnTop = nullptr;
    QAction* mnuNotOnTop = nullptr;
    QMenu* mnuPosition = nullptr;
    QAction* mnuUpperLeft = nullptr;
    QAction* mnuUpperRight = nullptr;
    QAction* mnuLowerLeft = nullptr;
    QAction* mnuLowerRight = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuShowHelp = nullptr;
    QAction* mnuAbout = nullptr;

    // ---- ui: tool bar ---------------------------------------------------------
    QFrame* Picture1 = nullptr;
    QPushButton* cmdOpenFile = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdAddArrow = nullptr;
    QPushButton* cmdTag = nullptr;
    QPushButton* cmdZoom = nullptr;
    QPushButton* cmdUnZoom = nullptr;
    QPushButton* cmdRevertScene = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdWindowSize = nullptr;
    QPushButton* cmdLaunchArchive = nullptr;
    QPushButton* cmdSceneSearch = nullptr;
    QPushButton* cmdDemoBack = nullptr;
    QPushButton* cmdDemoForward = nullptr;
    QPushButton* cmdOK = nullptr;

    // ---- ui: canvas -----------------------------------------------------------
    QFrame* Picture2 = nullptr;
    QLabel* Image1 = nullptr;
    QVector<QLabel*> imgArrow;  // element 0 is the hidden template
    QVector<QLabel*> lblTag;    // element 0 is the hidden template
    QScrollBar* hsbMovePicHoriz = nullptr;
    QScrollBar* hsbMovePicVert = nullptr;

    // ---- ui: scene list and texts ---------------------------------------------
    QLabel* lblScenes = nullptr;
    QLabel* lblCount = nullptr;
    QListWidget* lstSceneNames = nullptr;
    QTextEdit* txtOperatorMsg = nullptr;
    QPlainTextEdit* txtInfoRead = nullptr;
    QLabel* lblinfo = nullptr;
    QLineEdit* txtTimeOut = nullptr;
    QTabBar* FileTabs = nullptr;

    // Covers laid over the list and texts
    QListWidget* lstSceneScreen = nullptr;
    QPlainTextEdit* txtInfoScreen = nullptr;
    QTextEdit* txtOperatorScreen = nullptr;

    // ---- ui: edit panel -------------------------------------------------------
    QFrame* frmSceneSave = nullptr;
    QLabel* lblSceneName = nullptr;
    QPlainTextEdit* txtSceneSave = nullptr;
    QPushButton* cmdSaveScene = nullptr;
    QPushButton* cmdRenameScene = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdArrowText = nullptr;
    QPushButton* cmdEditTag = nullptr;
    QPushButton* cmdTagToolTip = nullptr;
    QPushButton* cmdAddURL = nullptr;
    QPushButton* cmdNewPicPath = nullptr;
    QPushButton* cmdCancel = nullptr;

    // ---- ui: timers -----------------------------------------------------------
    QTimer* Timer1 = nullptr;  // arrow blinking
    QTimer* Timer3 = nullptr;  // finishes the start
    QTimer* Timer4 = nullptr;  // abort watch, save lock, tab tool tip
    QTimer* tmrTimeOut = nullptr;

    // ---- ui: twips geometry ---------------------------------------------------
    // Every control keeps its place in twips; the pixel geometry is derived.
    QRectF TwipsOf(const QWidget* w) const;
    void SetTwips(QWidget* w, std::optional<double> left, std::optional<double> top,
                  std::optional<double> width = std::nullopt,
                  std::optional<double> height = std::nullopt);
    int PixelTwips = 15;  // twips per pixel of the screen the window is on
    // The window's outer place and size in twips.
    double WindowLeft = 0, WindowTop = 0, WindowWidth = 11460, WindowHeight = 8800;
    void SetWindowTwips(std::optional<double> left, std::optional<double> top,
                        std::optional<double> width = std::nullopt,
                        std::optional<double> height = std::nullopt);

    // ---- shell: start-up ------------------------------------------------------
    QString CommandLine;
    void StartUp();
    // The editor ends with one message when the program folder takes no
    // files; a controller's viewer only logs it.
    void CheckProgramFolderWritable();

    // ---- shell: web links and help --------------------------------------------
    std::unique_ptr<quorvane::WebLinksController> WebLinks;

    // ---- shell: window size, position and order -------------------------------
    std::unique_ptr<quorvane::WindowPlacementController> Placement;

    // ---- shell: shutdown ------------------------------------------------------
    void mnuExit_Click();
    // Returns true when the window may close; an end ends with endStatus.
    bool QueryUnload(int endStatus = 0);

    // ---- viewer: the session and its controller -------------------------------
    // The run's hand-shake with its controller (the markers, the abort
    // watches, the count-down) and the one way every run ends, from the first
    // moment of the run. Ending it on the window's thread, it removes this
    // run's swap files first.
    std::unique_ptr<quorvane::ViewerSession> Viewer;
    void StartViewerSession();
    // The viewer on screen: its start, OK, the count-down, the demo's steps,
    // the dialogs held until the start is over and the operator's mode key.
    std::unique_ptr<quorvane::ViewerController> Viewing;
    void CreateViewerController();
    // A controller started this run: its command line makes the markers ours.
    bool ControlledRun() const { return !CommandLine.isEmpty(); }

    // ---- scenes: the scene list, its check marks and Back and Forward -----------
    std::unique_ptr<quorvane::SceneListController> SceneList;

    // ---- scenes: the commands that change the set of scenes ---------------------
    std::unique_ptr<quorvane::SceneCommandsController> Scenes;

    // ---- pictures: the picture list and Change Picture Locations ----------------
    // The picture list window is built on first use: a controller's viewer
    // never shows it.
    std::unique_ptr<quorvane::PictureListController> Pictures;

    // ---- scenes: edit panel ---------------------------------------------------
    using PanelUse = quorvane::PanelUse;
    using PanelOpening = quorvane::PanelOpening;
    std::unique_ptr<quorvane::EditPanelController> Panel;

    // ---- scenes: the scene text and the information text ----------------------
    std::unique_ptr<quorvane::SceneTextsController> SceneTexts;

    // ---- scenes: history and availability -------------------------------------
    std::optional<qint16> UpdateHistory(bool add, bool forward, bool reset,
                                        quorvane::HistoryMode mode, int tab);
    // Sets the editor's facts: editing (and, with includeFileCommands, the
    // file commands) allowed or not; the viewer's stay as they are.
    void SetCommandAvailability(bool enable, bool includeFileCommands);

    // ---- ui: the command registry ------------------------------------------
    // Every command is registered once (src/ui/CommandRegistry.cpp) with the
    // rule that says when it can be used; UpdateCommands applies every rule to
    // the facts, which the window changes and never reads back from a widget.
    struct RegisteredCommand {
        QAction* Action = nullptr;
        QWidget* Widget = nullptr;
        quorvane::CommandRule Rule = quorvane::CommandRule::Always;
        bool HiddenInViewer = false;
    };
    std::vector<RegisteredCommand> Registry;
    quorvane::CommandFacts Facts;
    void RegisterMenuCommands();
    void RegisterControlCommands();
    void UpdateCommands();
    // The facts with the window's present mode.
    quorvane::CommandFacts CommandFactsNow() const;
    // Whether a registered command can be used now.
    bool CommandAllowed(const QObject* command) const;
    // The tutorial is read-only while its tab is the active one.
    void LearnSaveLock();
    void DisableEditingCommands();
    void ApplyViewerCommands();

    // ---- canvas: the picture, its arrows and tags, zoom, scrolling, the wheel --
    // Declared after the widgets it drives, it goes before them.
    std::unique_ptr<quorvane::CanvasController> Canvas;

    // ---- scenes: check marks --------------------------------------------------

    // ---- documents: open files, tabs, swap files and crash copies -----------
    bool FileIsOpen() const;
    // New, Open, Open Tutorial, Save, Save As, Close and the tab strip.
    std::unique_ptr<quorvane::FilesController> Files;
    void CreateFiles();

    // ---- search: name search, information search, printing, booklet ---------
    QAction* mnuExportBooklet = nullptr;
    // Search Scene Names and Search Scene Information, whose window is built
    // on first use.
    std::unique_ptr<quorvane::SearchController> Search;
    void CreateSearchAndPictures();
    void CreateSceneCommands();
    void CreateWindowPlacement();
    // File > Export Booklet (PDF), drawn from the active document's records.
    std::unique_ptr<quorvane::BookletController> Booklet;

    // Undo and Redo name the active file's steps (src/undo/UndoController.*).
    QMenu* mnuEditMenu = nullptr;  // "Edit Tag" already holds the name mnuEdit
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    // A menu item runs its command as one step named after its caption; a
    // button names the step of the menu item it stands for.
    void ConnectCommand(QAction* item, std::function<void()> run);
    void ConnectCommand(QAbstractButton* button, const QString& stepName,
                        std::function<void()> run);
    static QString StepName(const QAction* item);
    // The registered menu item whose step (caption without access key) is this.
    QAction* CommandItem(const QString& stepName) const;
    void UpdateUndoCommands();

    // ---- shell: a desktop program's habits ------------------------------------
    // The wheel over the canvas and files dropped from the file manager,
    // wired by ConnectDesktopHabits; File > Open Recent.
    void ConnectDesktopHabits();
    std::unique_ptr<quorvane::RecentFilesController> Recent;
    std::unique_ptr<quorvane::FileDropController> Drops;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // ---- shell: the steps of StartUp ------------------------------------------
    void HideViewerControls();
    void ResetFilesAndDefaults();
    void CheckScreen();  // ends the program on a screen too small
    void RunGuardedStartStage();
    void ResetEmptyCanvas();

    void CreateControls();
    void CreateToolBar();
    void CreateEditPanel();
    void ConnectHandlers();
    void ApplyWindowGeometry();
    // The frame (title bar and borders) the window's size was last given for.
    QSize AppliedFrame;
    QHash<const QWidget*, QRectF> TwipsGeometry;
};
