#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QRectF>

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
#include "ui/MainControls.h"
#include "ui/CommandRegistry.h"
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
class StartUpController;
class FileDropController;
class RecentFilesController;
class WebLinksController;
class WindowPlacementController;
}  // namespace quorvane
class QKeyEvent;
struct ModeLayout;
namespace quorvane {
class StartReadAhead;
class ViewerSession;
}  // namespace quorvane

// The main window. It owns the application state (inherited, so handlers and
// tests name it as the program does) and every control, named as documented.
// Its member functions live in the subsystem folders; this is the one place
// they are declared.
class frmMain : public QMainWindow, public quorvane::AppState, public MainControls {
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
    // Every command and its rule (the rows are in frmMainCommands.cpp).
    quorvane::CommandRegistry Commands;
    quorvane::CommandFacts& Facts = Commands.Facts;  // what the window changes
    QString AppTitle = QStringLiteral("Quorvane");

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

    // ---- shell: the run's start and end ---------------------------------------
    QString CommandLine;
    // The start-up sequence (again when the last file closes), File > Exit
    // and the close box.
    std::unique_ptr<quorvane::StartUpController> Lifecycle;
    void Timer3_Timer();

    // ---- shell: web links and help --------------------------------------------
    std::unique_ptr<quorvane::WebLinksController> WebLinks;

    // ---- shell: window size, position and order -------------------------------
    std::unique_ptr<quorvane::WindowPlacementController> Placement;

    // ---- viewer: hand-shake ---------------------------------------------------
    // The run's hand-shake with its controller (the markers, the abort
    // watches, the count-down) and the one way every run ends, from the first
    // moment of the run. Ending it on the window's thread, it removes this
    // run's swap files first.
    std::unique_ptr<quorvane::ViewerSession> Viewer;
    void StartViewerSession();
    void cmdOK_Click();
    void Timer4_Timer();
    void tmrTimeOut_Timer();

    // ---- viewer: command line, launch modes, demo navigation ------------------
    void StartFromCommandLine(const QString& commandLine);
    void ApplyStartPlacement();
    void cmdDemoBack_Click();
    void cmdDemoForward_Click();
    // Right, Page Down and Space step the demo forward, Left, Page Up and
    // Backspace back, wherever the focus is.
    QObject* DemoKeyFilter = nullptr;
    void TakeDemoKeys();
    bool PlaceUpperLeft = false;
    bool PlaceUpperRight = false;
    bool PlaceLowerLeft = false;
    bool PlaceLowerRight = false;
    // The window waits hidden for its corner until the start finishes.
    bool StartHidden = false;

    // ---- viewer: start dialogs and the operator's mode key ---------------------
    // A controller's viewer shows no dialog until its busy marker is written
    // and the count-down runs: raised while the start runs; what it held is shown
    // when the start finishes.
    bool HoldStartDialogs = false;
    QList<std::function<void()>> HeldStartDialogs;
    void ShowWhenStarted(std::function<void()> dialog);
    void ShowHeldStartDialogs();
    // A controller started this run: its command line makes the markers ours.
    bool ControlledRun() const { return !CommandLine.isEmpty(); }
    // Viewer mode entered by the mode key in a run no controller started.
    bool ViewerPreview = false;
    bool txtOperatorMsg_KeyDown(const QKeyEvent& key);
    void EnterEditorMode();
    void EnterViewerMode();
    void KeepEditorLayout();
    std::shared_ptr<ModeLayout> CaptureModeLayout() const;
    void RestoreModeLayout(const ModeLayout& layout);
    std::shared_ptr<ModeLayout> OtherModeLayout;  // the look of the mode the key left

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

    // ---- ui: the commands' rows and the facts the window changes ------------
    void RegisterMenuCommands();
    void RegisterControlCommands();
    void UpdateCommands() { Commands.Update(); }
    quorvane::CommandFacts CompleteFacts(quorvane::CommandFacts facts) const;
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
    // Search Scene Names and Search Scene Information, whose window is built
    // on first use.
    std::unique_ptr<quorvane::SearchController> Search;
    void CreateSearchAndPictures();
    void CreateSceneCommands();
    void CreateWindowPlacement();
    // File > Export Booklet (PDF), drawn from the active document's records.
    std::unique_ptr<quorvane::BookletController> Booklet;

    // A button runs the step of the menu item it stands for.
    void ConnectCommand(QAbstractButton* button, const QString& stepName,
                        std::function<void()> run)
    {
        Commands.Connect(*button, stepName, std::move(run));
    }
    static QString StepName(const QAction* item);
    QAction* CommandItem(const QString& stepName) const;
    void UpdateUndoCommands();

    // ---- shell: a desktop program's habits ------------------------------------
    // The wheel over the canvas and files dropped from the file manager,
    // wired with the handlers; File > Open Recent.
    std::unique_ptr<quorvane::RecentFilesController> Recent;
    std::unique_ptr<quorvane::FileDropController> Drops;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // ---- viewer: the steps of StartFromCommandLine ----------------------------
    void ChooseSceneNamed(const QString& name);
    void ApplyViewerSize(const QStringList& fields);
    void HideForCorner(const QStringList& fields);
    void TakeTimeOutField(const QString& field);
    void LayOutLaunchMode(const QStringList& fields);


    void CreateControls();
    void CreateToolBar();
    void CreateEditPanel();
    void ConnectHandlers();
    void ApplyWindowGeometry();
    // The frame (title bar and borders) the window's size was last given for.
    QSize AppliedFrame;
    QHash<const QWidget*, QRectF> TwipsGeometry;
};
