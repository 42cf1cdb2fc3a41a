/*
 * Builds the editor and viewer window, ties its controllers together and keeps its size and place
 * in twips. The controllers do not hold each other here: each gets lambdas that capture the window
 * and follow its member pointers when called, so a request from one controller passes through the
 * window to another. The constructor therefore fixes the order of building, and StartUp runs after
 * all the controllers exist. Positions go into TwipsGeometry and the Window fields first, and
 * pixel geometry is worked out from them. Button commands run as named undo transactions over the
 * shared Transactions object.
 */
#include "ui/frmMain.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenuBar>
#include <QtMath>

#include "canvas/CanvasController.h"
#include "documents/FilesController.h"
#include "pictures/PictureListController.h"
#include "scenes/EditPanelController.h"
#include "scenes/SceneCommandsController.h"
#include "scenes/SceneListController.h"
#include "scenes/SceneTextsController.h"
#include "scenes/TextBoxes.h"
#include "search/BookletController.h"
#include "search/SearchController.h"
#include "shell/FileDropController.h"
#include "shell/RecentFiles.h"
#include "shell/RecentFilesController.h"
#include "shell/StartUpController.h"
#include "shell/WebLinksController.h"
#include "shell/WindowPlacementController.h"
#include "undo/UndoController.h"
#include "viewer/StartReadAhead.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

using quorvane::StartTrace;

// Members are initialised in their order of declaration, whatever this list says. Transactions
// comes from Undo, and Commands takes Transactions, so the class has to declare them in that
// order. The Busy hook tests Panel for null because Undo exists long before the panel does; the
// other two hooks here make no such test.
frmMain::frmMain(quorvane::Platform& platform, const QString& commandLine, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      Plat(platform),
      Undo(std::make_unique<quorvane::UndoController>(
          *this, quorvane::UndoController::Hooks{
                     .ShowSteppedScene = [this](int scene) { SceneList->ShowStepped(scene); },
                     .StepsChanged = [this] { UpdateUndoCommands(); },
                     .Busy = [this] { return Panel && Panel->IsOpen(); }})),
      Transactions(Undo->Transactions),
      Commands(Transactions, *this,
               [this](quorvane::CommandFacts facts) { return CompleteFacts(facts); }),
      CommandLine(commandLine)
{
    // PixelTwips is the divisor wherever twips become pixels, so it is held at 1 or more; a
    // platform answer of 0 would otherwise divide by zero. At 15 twips per pixel, 1500 twips
    // become 100 pixels.
    PixelTwips = qMax(1, Plat.TwipsPerPixel());
    setWindowTitle(AppTitle);
    // Comes early because CreateViewerController and the StartUpController below dereference
    // Viewer as they are built.
    StartViewerSession();
    // A viewer's first pictures are read while the window is built.
    std::unique_ptr<quorvane::StartReadAhead> readAhead;
    // Without a command line the pointer stays null, and the canvas controller is handed that
    // null. With one, reading goes on while the menus and controls below are made, until the
    // canvas takes the object over.
    if (!CommandLine.isEmpty())
        readAhead = std::make_unique<quorvane::StartReadAhead>(CommandLine, Plat.ProgramFolder());
    CreateSceneCommands();
    RegisterMenuCommands();
    // The hooks look Panel up when they run, so they can be handed over although Panel is made
    // further down. The same holds for Files and Pictures in the next two controllers. None of
    // these hooks may run before its target is built, since they do not test for null.
    WebLinks = std::make_unique<quorvane::WebLinksController>(
        *this, Plat, mnuGoTo, mnuDeleteURL, AppTitle,
        quorvane::WebLinksController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .ClosePanel = [this] { Panel->Close(); }});
    Recent = std::make_unique<quorvane::RecentFilesController>(
        *this, mnuFile, mnuOpenTutorial, ControlledRun(),
        quorvane::RecentFilesController::Hooks{
            .OpenFiles = [this](const QStringList& paths) { Files->OpenForEditing(paths); },
            .FactsNow = [this] { return Commands.FactsNow(); }});
    Drops = std::make_unique<quorvane::FileDropController>(
        *this, Transactions,
        quorvane::FileDropController::Hooks{
            .FactsNow = [this] { return Commands.FactsNow(); },
            .OpenFiles = [this](const QStringList& paths) { Files->OpenForEditing(paths); },
            .ChoosePicture = [this](const QString& path) { Pictures->TakeDroppedPicture(path); }});
    StartTrace("menus");
    CreateControls();
    // Has to follow the making of the controls, because the table it fills copies their pointers
    // at once. A control created later would stay in the table as whatever its pointer held
    // before.
    CreateWindowPlacement();
    CreateViewerController();
    StartTrace("controls");
    // Unlike the hooks, the widgets are passed as references and dereferenced here, so every one
    // of them must already exist. The action buttons go in as one list, which start-up later asks
    // for again through Panel->ActionButtons().
    Panel = std::make_unique<quorvane::EditPanelController>(
        *this,
        quorvane::EditPanelController::Widgets{*frmSceneSave,
                                               *lblSceneName,
                                               *txtSceneSave,
                                               *cmdCancel,
                                               {cmdSaveScene, cmdRenameScene, cmdUpdate, cmdSearch,
                                                cmdArrowText, cmdEditTag, cmdTagToolTip, cmdAddURL,
                                                cmdNewPicPath}},
        quorvane::EditPanelController::Hooks{
            .AllowEditing = [this](bool allowed) { SetCommandAvailability(allowed, true); },
            .EditingAllowed = [this] { return Facts.EditingAllowed; },
            .DisableEditing = [this] { DisableEditingCommands(); },
            .Cancelling = [this] { Search->ForgetTypedName(); },
            .Cancelled =
                [this] {
                    // Cancelling may end the naming of a new scene, so the window's own flag and
                    // the scene controller's record are dropped together. Clearing just one would
                    // leave the two disagreeing about whether a new scene is still waiting for its
                    // name.
                    lstSceneNames->setFocus();
                    NamingNewScene = false;
                    Scenes->ForgetNewScene();
                }});
    // Takes over the read-ahead object through the move at the end of the call; the local pointer
    // is empty afterwards. The viewer controller ends the reading through its EndReadAhead hook,
    // which comes back to this controller.
    Canvas = std::make_unique<quorvane::CanvasController>(
        *this, Plat, Transactions,
        quorvane::CanvasController::Widgets{*Picture2, *Image1, imgArrow, lblTag, *hsbMovePicHoriz,
                                            *hsbMovePicVert, *Timer1, *mnuArrows, *mnuTag,
                                            *txtSceneSave},
        quorvane::CanvasController::Twips{
            .Of = [this](const QWidget* w) { return TwipsOf(w); },
            .Set = [this](QWidget* w, std::optional<double> left, std::optional<double> top,
                          std::optional<double> width,
                          std::optional<double> height) { SetTwips(w, left, top, width, height); },
            .PerPixel = [this] { return PixelTwips; }},
        quorvane::CanvasController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .ClosePanel = [this] { Panel->Close(); },
            .ShowSceneText = [this] { SceneTexts->ShowSceneText(); },
            .FocusSceneList = [this] { lstSceneNames->setFocus(); },
            .FocusAfterZoom =
                [this] {
                    // isHidden asks about the button's own state, not whether its window is on
                    // screen. A button already shown inside a window that is still hidden
                    // therefore passes, and Qt gives it the focus once the window appears.
                    if (!cmdOK->isHidden())
                        cmdOK->setFocus();
                },
            .PopUpScenesMenu = [this] { mnuScenes->popup(QCursor::pos()); },
            .PressZoom = [this](bool in) { (in ? cmdZoom : cmdUnZoom)->click(); },
            .ListPicture =
                [this](const QString& path) { Pictures->ListWindow->AddPicturePath(path); },
            .HoldUntilStarted =
                [this](std::function<void()> dialog) {
                    return Viewing->HoldUntilStarted(std::move(dialog));
                }},
        std::move(readAhead));
    // In a controlled run the && stops before the stored setting is read, so the value is false
    // there whatever the user has chosen.
    Canvas->FitNewPictures = !ControlledRun() && quorvane::ReadFitNewPictures();
    SceneTexts = std::make_unique<quorvane::SceneTextsController>(
        *this, Plat, Transactions, *txtOperatorMsg, *txtInfoRead,
        quorvane::SceneTextsController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .PanelText = [this] { return Panel->Text(); },
            .ClosePanel =
                [this] {
                    Panel->Close();
                    lstSceneNames->setFocus();
                    lblSceneName->hide();
                }});
    // A chosen scene is drawn first and its information text shown after it. History goes through
    // UpdateHistory, whose three flags mean add, step forward and reset.
    SceneList = std::make_unique<quorvane::SceneListController>(
        *this, Transactions, *lstSceneNames, *lblCount,
        quorvane::SceneListController::Hooks{
            .ShowChosenScene =
                [this] {
                    Canvas->ShowScene();
                    SceneTexts->ShowInformation();
                },
            .AddToHistory =
                [this] { UpdateHistory(true, false, false, quorvane::HistoryMode::Active, 0); },
            .StepHistory =
                [this](bool forward) {
                    // With add and reset both false in Active mode this is a step: forward when
                    // the flag is true, back when all three are false. The result is handed back
                    // to the list controller.
                    return UpdateHistory(false, forward, false, quorvane::HistoryMode::Active, 0);
                },
            .PopUpScenesMenu = [this] { mnuScenes->popup(QCursor::pos()); },
            .EditInformation = [this] { SceneTexts->EditInformation(); }});
    // Needs the controllers above, since it calls into Scenes, Canvas and Drops directly and not
    // just from lambdas. It also creates Search and Pictures, which hooks given out earlier refer
    // to.
    ConnectHandlers();
    // StepsChanged calls this when the undo steps change later; the first state has to be set by
    // hand.
    UpdateUndoCommands();
    RegisterControlCommands();
    StartTrace("side windows and handlers");
    Booklet = std::make_unique<quorvane::BookletController>(
        *this, Plat, [this] { return PixelTwips; }, this);
    // Must come before StartUp, whose hooks for swap files and the tab strip use Files without a
    // null test.
    CreateFiles();
    // Built last because its hooks reach Placement, Files, WebLinks, SceneTexts, Panel and
    // Viewing. Its widgets are dereferenced here, while the hooks wait until StartUp or a later
    // event calls them.
    Lifecycle = std::make_unique<quorvane::StartUpController>(
        *this, Plat, Facts, *Viewer, CommandLine,
        quorvane::StartUpController::Widgets{
            *txtTimeOut, *tmrTimeOut, *cmdDemoBack, *cmdDemoForward, *cmdLaunchArchive,
            *cmdSceneSearch, *cmdWindowSize, *Timer1, *Timer3, *Timer4, *lblTag[0], *lblSceneName,
            *lstSceneScreen, *txtInfoScreen, *txtOperatorScreen, *frmSceneSave, *Image1,
            *hsbMovePicHoriz, *hsbMovePicVert},
        quorvane::StartUpController::Hooks{
            .UpdateCommands = [this] { UpdateCommands(); },
            .DisableEditingCommands = [this] { DisableEditingCommands(); },
            .ResetHistory =
                [this] { UpdateHistory(false, false, true, quorvane::HistoryMode::Active, 0); },
            .SizeWindow =
                [this](double width, double height) {
                    // Only the size is given; the empty left and top leave the recorded window
                    // position as it was.
                    SetWindowTwips(std::nullopt, std::nullopt, width, height);
                },
            .TwipsOf = [this](const QWidget* w) { return TwipsOf(w); },
            .ArrangeLarge = [this] { Placement->Arrange(false); },
            .ClearStaleSwapFiles = [this] { Files->ClearStaleSwapFiles(); },
            .ResetTabStrip = [this] { Files->ResetTabStrip(); },
            .LoadWebLinkList = [this](bool mayAsk) { WebLinks->LoadWebLinkList(mayAsk); },
            .TakeDialogLook = [this] { SceneTexts->TakeDialogLookFromBox(); },
            .PanelButtons = [this] { return Panel->ActionButtons(); },
            .StartViewer =
                [this](const QString& commandLine) { Viewing->StartFromCommandLine(commandLine); },
            .ShowsControllersViewer = [this] { return ViewerMode && !ViewerPreview; }});
    Lifecycle->StartUp();
    Undo->TakeLook();  // start-up's scenes are no edit
}

// The drop happens in the body, while every member is still alive. Left to the destruction of the
// members, the StepsChanged hook could call UpdateUndoCommands on a window already partly taken
// down.
frmMain::~frmMain()
{
    // The stacks tell of their end; the commands they update must still be there.
    Undo->DropStacks();
}

// Gives the recorded twips, not a value worked back from the widget's pixels, so rounding does not
// creep in. A widget that never went through SetTwips yields an empty rectangle at 0, 0, even if
// Qt shows it somewhere else.
QRectF frmMain::TwipsOf(const QWidget* w) const
{
    return TwipsGeometry.value(w);
}

// Changes only the values given and keeps the others from the last call, then sets the pixel
// geometry anew from the whole record. Since the record stays in twips, repeated small moves do
// not add up rounding errors. At 15 twips per pixel a left of 100 and a width of 1000 give pixels
// 7 and 67, while the record still says 100 and 1000.
void frmMain::SetTwips(QWidget* w, std::optional<double> left, std::optional<double> top,
                       std::optional<double> width, std::optional<double> height)
{
    // moveLeft and moveTop shift the rectangle and keep its size; setLeft and setTop would hold
    // the far edge and change the size instead. setWidth and setHeight keep the left and top
    // edges, so the four values do not disturb each other.
    QRectF r = TwipsGeometry.value(w);
    if (left)
        r.moveLeft(*left);
    if (top)
        r.moveTop(*top);
    if (width)
        r.setWidth(*width);
    if (height)
        r.setHeight(*height);
    TwipsGeometry.insert(w, r);
    const double t = PixelTwips;
    // The record keeps the strip's whole area, and only the widget is made lower, so
    // TwipsOf(FileTabs) answers with the area and not with what is seen.
    if (w == FileTabs) {
        // The strip's tabs sit at the bottom of its area, below the scene text
        // that overlaps the area's top.
        const int tabHeight = qMin(FileTabs->sizeHint().height(), qRound(r.height() / t));
        // For an area with top 300 and height 600 at 15 twips per pixel, the bottom lies at pixel
        // 60 and the area is 40 pixels high. With a size hint of 24 the strip starts at pixel 36
        // and is 24 high. An area lower than the hint limits the strip to the area's own height.
        w->setGeometry(qRound(r.left() / t), qRound((r.top() + r.height()) / t) - tabHeight,
                       qRound(r.width() / t), tabHeight);
        return;
    }
    w->setGeometry(qRound(r.left() / t), qRound(r.top() / t), qRound(r.width() / t),
                   qRound(r.height() / t));
}

// Empty values keep what was recorded. The geometry is applied again even if nothing changed, so
// calling it without values simply puts the window back where the fields say.
void frmMain::SetWindowTwips(std::optional<double> left, std::optional<double> top,
                             std::optional<double> width, std::optional<double> height)
{
    if (left)
        WindowLeft = *left;
    if (top)
        WindowTop = *top;
    if (width)
        WindowWidth = *width;
    if (height)
        WindowHeight = *height;
    ApplyWindowGeometry();
}

// Turns the recorded outer size into the inner size Qt asks for by taking off the frame. At 15
// twips per pixel, a width of 9000 is 600 pixels outside; a frame adding 8 pixels leaves 592 for
// the inside. While the window is hidden the frame counts as zero, so the result is provisional
// until it is shown and decorated.
void frmMain::ApplyWindowGeometry()
{
    const double t = PixelTwips;
    // The twips size is the outer size, frame included; the frame is known only
    // once a window manager has decorated the window.
    const QSize frameExtra = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    // Recorded before the resize and the move below, because both can bring a moveEvent while this
    // method is still running. That handler compares the frame with this value; with an old value
    // it would call back in here again and again.
    AppliedFrame = frameExtra;
    // A fixed size sets both minimum and maximum, so the user cannot resize the window and a new
    // size has to come through the Window fields. The floor of 1 keeps the size positive when the
    // frame is larger than the size asked for.
    setFixedSize(qMax(1, qRound(WindowWidth / t) - frameExtra.width()),
                 qMax(1, qRound(WindowHeight / t) - frameExtra.height()));
    // For a window, move() places the corner of the frame, not of the inside, so the frame is not
    // taken off here as it is for the size.
    move(qRound(WindowLeft / t), qRound(WindowTop / t));

    // A window manager may decorate a newly shown window without moving it
    // (no move event tells then): look for the frame a few times.
    struct FrameLook {
        // A lambda cannot call itself by name, so the repetition sits in a static function of a
        // local struct. Each look schedules the next one, at most 20 of them 50 ms apart, about
        // one second in all.
        static void After(frmMain* w, int looksLeft)
        {
            // The window is given as the timer's context object, so a look still pending when the
            // window is destroyed is dropped instead of running on a dead pointer.
            QTimer::singleShot(50, w, [w, looksLeft] {
                // A window hidden in the meantime ends the series. Its frame would not be measured
                // anyway, and the next call of ApplyWindowGeometry with the window visible and
                // still bare starts a new series.
                if (!w->isVisible())
                    return;
                // A changed frame leads to a fresh application, which stores the new frame. If
                // that frame is no longer zero no further series starts, so the looking ends by
                // itself.
                if (w->frameGeometry().size() - w->geometry().size() != w->AppliedFrame)
                    w->ApplyWindowGeometry();
                else if (looksLeft > 1)
                    After(w, looksLeft - 1);
            });
        }
    };
    // Only a visible window without any frame is watched. On a platform that never draws one, the
    // looks run out after the twentieth and the zero frame stands.
    if (isVisible() && frameExtra.isNull())
        FrameLook::After(this, 20);
}

// The second way to notice a late frame, beside the timed looks in ApplyWindowGeometry; whichever
// comes first applies it. The move made there leads back here, but by then the frames agree and
// nothing more happens.
void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager tells the frame only once it has decorated the shown
    // window (a viewer waits hidden for its corner): the size and place are
    // given again for it, so the whole frame lies where the twips say.
    if (isVisible() && frameGeometry().size() - geometry().size() != AppliedFrame)
        ApplyWindowGeometry();
}

// The list holds one entry more than there are open files: two files make three entries. A size of
// 0 or 1 therefore both mean that none is open.
bool frmMain::FileIsOpen() const
{
    // The upper bound of the path list is the number of open files.
    return OpenFilePaths.size() > 1;
}

// QueryUnload decides whether the window may go. Ignoring the event is what keeps the window open
// when the answer is no.
void frmMain::closeEvent(QCloseEvent* event)
{
    if (Lifecycle->QueryUnload())
        event->accept();
    else
        event->ignore();
}

// The step names are read from the menu items as the connections are made, so the menus have to be
// registered before this runs. What the handlers need from the panel, such as its text, is read at
// the click.
void frmMain::ConnectHandlers()
{
    connect(cmdWindowSize, &QPushButton::clicked, this, [this] { Placement->StepSize(); });
    // Timer4's look: the viewer's abort watch first, then the save lock and
    // the tab's tool tip, which follow the active file.
    connect(Timer4, &QTimer::timeout, this, [this] { Viewing->WatchTick(); });
    // Qt calls the slots of one signal in the order they were connected, so this one runs after
    // WatchTick on each tick; swapping the two connects would swap the work. The commands are
    // updated only when the lock has changed, not on every tick.
    connect(Timer4, &QTimer::timeout, this, [this] {
        // The tutorial is read-only: its Save commands stay off while its tab is selected.
        const bool wasLocked = Facts.SaveLocked;
        LearnSaveLock();
        if (Facts.SaveLocked != wasLocked)
            UpdateCommands();
        FileTabs->setToolTip(QStringLiteral("Currently selected file: ")
                             + OpenFilePaths.value(ActiveTab));
    });
    connect(cmdAddURL, &QPushButton::clicked, this,
            [this] { WebLinks->cmdAddURL_Click(Panel->Text()); });
    // A button runs its menu item's command as one undo transaction named
    // after the item (see ConnectCommand); the file commands make no step,
    // but bring the active file's steps with them.
    ConnectCommand(cmdOpenFile, StepName(mnuOpenProject), [this] { Files->OpenFile(); });
    ConnectCommand(cmdSave, StepName(mnuSaveProject), [this] { Files->SaveFile(); });
    // currentChanged comes for changes made by code as well as for clicks, and carries -1 when the
    // last tab is removed. The transaction object lives until the handler ends, so everything the
    // change of tab does falls inside it.
    connect(FileTabs, &QTabBar::currentChanged, this, [this](int index) {
        const quorvane::UndoTransaction entering(Transactions, QString());
        Files->FileTabs_Click(index);
    });
    // Stepping through the visited scenes uses a plain connect, so no transaction is opened for it
    // here, unlike for the command buttons around it.
    connect(cmdBack, &QPushButton::clicked, this, [this] { SceneList->StepHistory(false); });
    connect(cmdForward, &QPushButton::clicked, this, [this] { SceneList->StepHistory(true); });
    ConnectCommand(cmdUpdate, StepName(mnuInformation), [this] { SceneTexts->StoreInformation(); });
    // The panel's naming button ends Add New Scene, or Duplicate Scene.
    Scenes->ConnectButtons(*cmdSaveScene, *cmdRenameScene, *cmdRevertScene);
    ConnectCommand(cmdAddArrow, StepName(mnuAddArrow),
                   [this] { Canvas->ArrowCommand(quorvane::ArrowAction::Add); });
    ConnectCommand(cmdArrowText, StepName(mnuarrowtext), [this] { Canvas->TakeArrowText(); });
    ConnectCommand(cmdTag, StepName(mnuAddTag), [this] { Canvas->AddTag(); });
    ConnectCommand(cmdEditTag, StepName(mnuEdit), [this] { Canvas->TakeTagText(); });
    ConnectCommand(cmdTagToolTip, StepName(mnuTagToolTip), [this] { Canvas->TakeTagToolTip(); });
    ConnectCommand(cmdZoom, StepName(mnuZoomScene), [this] { Canvas->ZoomIn(); });
    ConnectCommand(cmdUnZoom, StepName(mnuUnZoomScene), [this] { Canvas->ZoomOut(); });
    // Placed here because both controllers bring their own buttons, which are connected in the
    // same way as those above.
    CreateSearchAndPictures();
    // A desktop program's habits: the wheel over the canvas, and files
    // dropped from the file manager. (File > Open Recent is its controller's;
    // the menus' keys are in the command registry.)
    Canvas->WatchWheel();
    Drops->Watch(this, {Picture2, Image1});
}

// The searches and the picture list reach the window only through these.
void frmMain::CreateSearchAndPictures()
{
    // Results come back as row numbers: the hooks choose or mark rows in the scene list, and the
    // search controller does not touch that list through them in any other way.
    Search = std::make_unique<quorvane::SearchController>(
        *this, Plat, txtSceneSave, cmdSearch, this,
        quorvane::SearchController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .ClosePanel = [this] { Panel->Close(); },
            .ChooseScene = [this](int index) { SceneList->ChooseRow(index); },
            .FocusSceneList = [this] { lstSceneNames->setFocus(); },
            .MarkScene = [this](int index) { SceneList->Mark(index); },
            // The marks a search sets are one step, whatever window ran it.
            .RunAsMarkingStep =
                [this](const std::function<void()>& mark) {
                    // The transaction lasts until the lambda returns, so it spans the whole of
                    // mark(). Were it to end earlier, the marks would fall outside the one named
                    // step.
                    const quorvane::UndoTransaction marking(Transactions,
                                                            StepName(mnuSearchSceneInformation));
                    mark();
                },
        });
    ConnectCommand(cmdSceneSearch, StepName(mnuSearchScenes),
                   [this] { Search->SearchSceneNames(); });
    ConnectCommand(cmdSearch, StepName(mnuSearchScenes), [this] { Search->cmdSearch_Click(); });

    Pictures = std::make_unique<quorvane::PictureListController>(
        *this, Plat, txtSceneSave, this,
        quorvane::PictureListController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .ClosePanel = [this] { Panel->Close(); },
            .ChoosePicture = [this](const QString& path) { return Canvas->ChoosePicture(path); },
            .ArrowsWouldBeLost = [this] { return Canvas->ArrowsWouldBeLost(); },
        });
    // The step name is written out here instead of being taken from a menu item through StepName,
    // as the other buttons do.
    ConnectCommand(cmdNewPicPath, QStringLiteral("Change Picture Locations"),
                   [this] { Pictures->cmdNewPicPath_Click(); });
}

// Built before the menus, whose Scenes block it gives; it reaches the list,
// canvas, texts and panel only through these.
void frmMain::CreateSceneCommands()
{
    // Of what the hooks reach, hardly anything exists yet when this runs at the start of the
    // constructor. They are only stored now and must not be called until the panel, canvas, texts
    // and list have been made.
    Scenes = std::make_unique<quorvane::SceneCommandsController>(
        *this, Plat, Transactions,
        quorvane::SceneCommandsController::Hooks{
            .OpenPanel = [this](const PanelOpening& opening) { Panel->Open(opening); },
            .PanelText = [this] { return Panel->Text(); },
            .ClosePanel = [this] { Panel->Close(); },
            .StartNewScene =
                [this](bool append) {
                    frmSceneSave->hide();
                    Canvas->AppendingScene = append;
                    Canvas->ClearCanvas();
                },
            .PreviewPictureList = [this] { Pictures->ListWindow->PreviewSelection(); },
            .ShowPictureList = [this] { Pictures->ShowPictureList(); },
            .ShowScene = [this] { Canvas->ShowScene(); },
            .ShowInformation = [this] { SceneTexts->ShowInformation(); },
            .ClearTexts =
                [this] {
                    txtOperatorMsg->clear();
                    txtInfoRead->clear();
                },
            .InsertEntry = [this](int at,
                                  Qt::CheckState mark) { SceneList->InsertEntry(at, mark); },
            .RemoveEntry = [this](int at) { SceneList->RemoveEntry(at); },
            .SelectCurrent = [this] { SceneList->SelectCurrent(); },
            .FocusList = [this] { lstSceneNames->setFocus(); },
            .AddToHistory =
                [this] { UpdateHistory(true, false, false, quorvane::HistoryMode::Active, 0); },
            .ResetHistory =
                [this] { UpdateHistory(false, false, true, quorvane::HistoryMode::Active, 0); },
            .CloseFile = [this] { Files->CloseFile(); },
            .FocusViewerOK =
                [this] {
                    // isVisible is stricter than the isHidden test used for the canvas and
                    // placement hooks: it also asks that the window itself is shown. In a hidden
                    // window the button does not get the focus from here.
                    if (cmdOK->isVisible())
                        cmdOK->setFocus();
                },
        });
}

// Size, place and order reach the controls through the twips geometry.
void frmMain::CreateWindowPlacement()
{
    // The keys are the names by which Placement->Control finds a widget, also on behalf of the
    // viewer controller. Renaming a key without changing those who ask for it breaks the lookup,
    // though the compiler sees nothing wrong.
    const QHash<QString, QWidget*> controls = {
        {QStringLiteral("Picture1"), Picture1},
        {QStringLiteral("Picture2"), Picture2},
        {QStringLiteral("hsbMovePicHoriz"), hsbMovePicHoriz},
        {QStringLiteral("hsbMovePicVert"), hsbMovePicVert},
        {QStringLiteral("txtOperatorMsg"), txtOperatorMsg},
        {QStringLiteral("txtOperatorScreen"), txtOperatorScreen},
        {QStringLiteral("txtTimeOut"), txtTimeOut},
        {QStringLiteral("lblScenes"), lblScenes},
        {QStringLiteral("lblCount"), lblCount},
        {QStringLiteral("lstSceneNames"), lstSceneNames},
        {QStringLiteral("lstSceneScreen"), lstSceneScreen},
        {QStringLiteral("lblinfo"), lblinfo},
        {QStringLiteral("txtInfoRead"), txtInfoRead},
        {QStringLiteral("txtInfoScreen"), txtInfoScreen},
        {QStringLiteral("frmSceneSave"), frmSceneSave},
        {QStringLiteral("FileTabs"), FileTabs},
        {QStringLiteral("cmdDemoBack"), cmdDemoBack},
        {QStringLiteral("cmdDemoForward"), cmdDemoForward},
    };
    Placement = std::make_unique<quorvane::WindowPlacementController>(
        *this, Plat, Facts, *this, controls,
        quorvane::WindowPlacementController::Hooks{
            .PlaceControl =
                [this](QWidget* control, std::optional<double> left, std::optional<double> top,
                       std::optional<double> width, std::optional<double> height) {
                    // Goes through SetTwips, so the bottom alignment of the tab strip and the
                    // record in TwipsGeometry hold for placements from here too.
                    SetTwips(control, left, top, width, height);
                },
            .PlaceWindow =
                [this](std::optional<double> left, std::optional<double> top,
                       std::optional<double> width,
                       std::optional<double> height) { SetWindowTwips(left, top, width, height); },
            .WindowSize =
                [this] {
                    // The recorded outer size in twips, frame included. QWidget's size() would
                    // give pixels without the frame and must not be mixed with it.
                    return quorvane::TwipsSize{WindowWidth, WindowHeight};
                },
            .FactsChanged = [this] { UpdateCommands(); },
            .FocusViewerOK =
                [this] {
                    if (!cmdOK->isHidden())
                        cmdOK->setFocus();
                },
        });
}

// The open files reach the rest of the window only through these.
void frmMain::CreateFiles()
{
    using quorvane::HistoryMode;
    Files = std::make_unique<quorvane::FilesController>(
        *this, Plat, *FileTabs, ControlledRun(), AppTitle,
        quorvane::FilesController::Hooks{
            .CanvasReplaying = [this] { return Canvas->Replaying(); },
            .AllowCommands = [this](bool enable,
                                    bool files) { SetCommandAvailability(enable, files); },
            .UpdateCommands =
                [this] {
                    // The lock is learned first because it belongs to the facts the commands are
                    // set by; the other way round, the Save commands would show the state of the
                    // file before.
                    LearnSaveLock();
                    UpdateCommands();
                },
            .MoveHistory =
                [this](HistoryMode mode, int tab) {
                    // Reset goes along only with Active mode. Without it, Active with all flags
                    // false would be read as a step back. For the other modes the flags stay
                    // false, and the mode and tab say what to do.
                    UpdateHistory(false, false, mode == HistoryMode::Active, mode, tab);
                },
            .FillSceneList = [this] { SceneList->Fill(); },
            .ClearSceneList = [this] { lstSceneNames->clear(); },
            .ChooseScene =
                [this](std::optional<int> row) {
                    // Without a row the list keeps its current one, but Choose still runs, so the
                    // scene is taken up in either case.
                    if (row)
                        lstSceneNames->setCurrentRow(*row);
                    SceneList->Choose(0);
                },
            .FocusSceneList = [this] { lstSceneNames->setFocus(); },
            .ShowInformationText =
                [this](const QString& text) { quorvane::ShowBoxText(txtInfoRead, text); },
            .ShowScene = [this] { Canvas->ShowScene(); },
            .ClearSearch = [this] { Search->ClearSearch(); },
            .RememberRecentFile = [this](const QString& path) { Recent->RememberRecentFile(path); },
            .ShowWhenStarted =
                [this](std::function<void()> dialog) { Viewing->ShowWhenStarted(dialog); },
            .RunAsOpenCommand =
                [this](const std::function<void()>& open) {
                    // As with the marks of a search, the transaction spans the whole of open(),
                    // under the name of the menu's open command.
                    const quorvane::UndoTransaction opening(Transactions, StepName(mnuOpenProject));
                    open();
                },
            .NameFirstScene =
                [this] {
                    Panel->Open({.Use = PanelUse::NameScene, .OfferCancel = false});
                    Pictures->ListWindow->PreviewSelection();
                    Canvas->AppendingScene = false;  // the first scene named becomes scene 0
                },
            .FocusPanelText = [this] { txtSceneSave->setFocus(); },
            .EmptyCanvas =
                [this] {
                    Canvas->UnloadCanvasElements();
                    txtOperatorMsg->clear();
                },
            .ClearForNewFile =
                [this] {
                    Image1->setPixmap(QPixmap());
                    // Setting range and value would otherwise send valueChanged to the handlers
                    // while the old file's canvas is half cleared. The blockers hold until the
                    // lambda ends.
                    const QSignalBlocker quietH(hsbMovePicHoriz);
                    const QSignalBlocker quietV(hsbMovePicVert);
                    // Each range is set before its value, because a scroll bar clips the value to
                    // the range it has at that moment; 0 could be clipped by the range left from
                    // the previous picture. The two ranges mirror each other: the picture area's
                    // size bounds the horizontal bar below and the vertical bar above.
                    hsbMovePicHoriz->setRange(-PictureAreaWidth, 32767);
                    hsbMovePicHoriz->setValue(0);
                    hsbMovePicVert->setRange(-32767, PictureAreaHeight);
                    hsbMovePicVert->setValue(0);
                    hsbMovePicHoriz->setSingleStep(328);
                    hsbMovePicVert->setSingleStep(328);
                    lstSceneNames->clear();
                    txtSceneSave->clear();
                    txtInfoRead->clear();
                },
            .BackToNoFile =
                [this] {
                    lstSceneNames->clear();
                    txtInfoRead->clear();
                    lblCount->clear();
                    txtOperatorMsg->clear();
                    Image1->setPixmap(QPixmap());
                    Canvas->UnloadCanvasElements();
                    // StartUp thus runs again whenever the window returns to having no file, not
                    // just once from the constructor. Anything added to it must bear being
                    // repeated, and the old scenes, texts and canvas elements are cleared before
                    // it starts.
                    Lifecycle->StartUp();
                },
            .CoverWindow =
                [this](bool covered) {
                    // One flag drives both sides, so the three covering widgets and the canvas
                    // change places together.
                    lstSceneScreen->setVisible(covered);
                    txtOperatorScreen->setVisible(covered);
                    txtInfoScreen->setVisible(covered);
                    Picture2->setVisible(!covered);
                },
            .ShowTitle =
                [this](const QString& title) {
                    // The title is set only if it differs, which spares the window needless
                    // changes. Once WatchUnsavedState is connected, ShowUnsavedState works the
                    // title out again before the event loop next waits, so outside viewer mode a
                    // differing title from here does not last.
                    if (windowTitle() != title)
                        setWindowTitle(title);
                },
        });
}

// The viewer session reaches the window only through these.
void frmMain::StartViewerSession()
{
    // The first controller built in the constructor body, so its hooks are stored long before
    // their targets exist. EndWindow tests Files because the window can end before CreateFiles has
    // run. A preview in the editor does not count as showing the viewer.
    Viewer = std::make_unique<quorvane::ViewerSession>(
        Plat, ControlledRun(),
        quorvane::ViewerWindow{
            .ShowsViewer = [this] { return ViewerMode && !ViewerPreview; },
            .ShowCountDown = [this](const QString& text) { txtTimeOut->setText(text); },
            .StopCountDown = [this] { tmrTimeOut->stop(); },
            .EndWindow =
                [this] {
                    // The user has let the open files' unsaved work go (or saved it).
                    if (Files)
                        Files->RemoveSwapFiles();
                },
            .TellWhenStarted =
                [this](const QString& text) {
                    // The text is captured by value: the message may wait until start-up is over,
                    // when the string behind the reference could be gone.
                    Viewing->ShowWhenStarted([this, text] { Plat.MsgBox(text); });
                },
        });
}

// The viewer reaches the window, its placement, files, scenes and canvas only
// through these.
void frmMain::CreateViewerController()
{
    using Controller = quorvane::ViewerController;
    // Needs Viewer and the controls, which are dereferenced here. The window's own rectangle comes
    // from the recorded twips, so the viewer reckons with the outer size and sees the same numbers
    // that SetWindowTwips stores.
    Viewing = std::make_unique<Controller>(
        *this, Plat, *Viewer,
        Controller::Widgets{*this, *menuBar(), *Picture1, *cmdOK, *cmdDemoBack, *cmdDemoForward,
                            *cmdSceneSearch, *cmdWindowSize, *txtTimeOut, *tmrTimeOut, *Timer3,
                            *txtOperatorMsg, *txtInfoRead, *lstSceneNames, *FileTabs},
        Controller::Twips{
            .Of = [this](const QWidget* w) { return TwipsOf(w); },
            .Set = [this](QWidget* w, std::optional<double> left, std::optional<double> top,
                          std::optional<double> width,
                          std::optional<double> height) { SetTwips(w, left, top, width, height); },
            .OfWindow = [this] { return QRectF(WindowLeft, WindowTop, WindowWidth, WindowHeight); },
            .SetWindow =
                [this](std::optional<double> left, std::optional<double> top,
                       std::optional<double> width,
                       std::optional<double> height) { SetWindowTwips(left, top, width, height); },
        },
        Controller::Placing{
            .Arrange = [this](bool small) { Placement->Arrange(small); },
            .ArrangeHuge = [this] { Placement->ArrangeHuge(); },
            .SetOnTop = [this](bool onTop) { Placement->SetOnTop(onTop); },
            .PlaceInCorner = [this](quorvane::Corner corner) { Placement->PlaceInCorner(corner); },
            .Center = [this] { Placement->Center(); },
            .MarkSizeClass = [this](quorvane::SizeClass c) { Placement->MarkSizeClass(c); },
            .MarkedSizeClass = [this] { return Placement->MarkedSizeClass(); },
            .Control = [this](const QString& name) { return Placement->Control(name); },
        },
        Controller::Hooks{
            .ShowWindow =
                [this](bool shown) {
                    if (shown)
                        show();
                    else
                        hide();
                },
            .Title = [this] { return windowTitle(); },
            .SetTitle = [this](const QString& title) { setWindowTitle(title); },
            .UpdateCommands = [this] { UpdateCommands(); },
            .AllowCommands = [this](bool enable,
                                    bool files) { SetCommandAvailability(enable, files); },
            .HiddenMenus = [this] { return Commands.HiddenInViewerItems(); },
            // The file goes by its own name, so that the demo and tutorial
            // projects find their pictures in the sample folder and the
            // (hidden) tab is named.
            .OpenFile =
                [this](const QString& path) {
                    return Files->OpenFile({.Path = path, .ActiveName = path});
                },
            .ShowScene =
                [this](int row) {
                    // Setting the row only moves the list's selection; Choose then takes up the
                    // scene, in the same order as the files controller's hook.
                    lstSceneNames->setCurrentRow(row);
                    SceneList->Choose(0);
                },
            .EndReadAhead = [this] { Canvas->EndReadAhead(); },
            .Exit = [this] { Lifecycle->mnuExit_Click(); },
            .PanelOpen = [this] { return Panel->IsOpen(); },
        });
}
