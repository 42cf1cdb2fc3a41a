// The window's commands: every menu and menu item, where it sits, its caption
// and access key, its keys, whether it is checkable and what marks it, when it
// can be used and what it runs, handed to the command registry; the controls
// that stand for commands; and the facts the window changes.
// A command runs inside one undo transaction named after its item; window
// arrangement, help and the defaults make no step.
// The keys all hold Ctrl (or are F1): plain and Shift keys are the scene
// list's type-ahead and the text boxes' typing, Alt keys are the menus' access
// keys, and Shift+Ctrl+Alt is the operator's mode key. They live in the menu
// bar, which the viewer hides, so the viewer has none of them.
#include <QMenuBar>

#include <functional>

#include "canvas/CanvasController.h"
#include "documents/FilesController.h"
#include "pictures/PictureListController.h"
#include "scenes/SceneCommandsController.h"
#include "scenes/SceneListController.h"
#include "scenes/SceneTextsController.h"
#include "search/BookletController.h"
#include "search/Printing.h"
#include "search/SearchController.h"
#include "shell/RecentFiles.h"
#include "shell/RecentFilesController.h"
#include "shell/StartUpController.h"
#include "shell/WebLinksController.h"
#include "shell/WindowPlacementController.h"
#include "ui/frmMain.h"
#include "viewer/CommandLine.h"
#include "undo/UndoController.h"

using namespace quorvane;

namespace {

using enum MenuCommandFlag;

// One row: a menu (NewMenu set) or an item of menu In. A menu without In
// goes into the menu bar.
struct Row {
    // The address of the window's menu member, not its value: the table is built before the menus
    // exist, and the loop below the table fills the member in.
    QMenu** NewMenu = nullptr;
    // The address of the member that receives the registered action. A row that sets neither this
    // nor NewMenu adds only its Commands.
    QAction** Item = nullptr;
    // Also an address, followed only when the row is handled. The row that creates a menu
    // therefore has to stand above every row that names it here.
    QMenu** In = nullptr;
    // UTF-8 text in which & marks the access key, so "1&00%" answers to 0 and "12&5%" to 5.
    const char* Caption = "";
    // A row that names no rule gets Always, as Close File, the font items and the window sizes
    // Large and Small do.
    CommandRule Rule = CommandRule::Always;
    // Flags joined with |, such as Sep | NoStep for Exit. Popup and, for menus, the separator are
    // acted on in the loop; an item's flags go on to the registry whole.
    unsigned Flags = 0;
    QList<QKeySequence> Keys;
    // Runs long after the table is gone. The registry is given it by value, so whatever it
    // captures has to live as long as the window. Left empty for menus and for Archive Manager,
    // whose rule is Never.
    std::function<void()> Run;
    // Tells whether a checkable item is marked. Some tests read the facts (size class, on top),
    // others ignore them and read the window's own state; an item without a mark leaves this
    // empty.
    std::function<bool(const CommandFacts&)> Marked;
    // A controller's block of commands, put into menu In in its order.
    std::vector<MenuCommand> Commands;
};

// Builds one key with Ctrl held: Ctrl(Qt::Key_N) is Ctrl+N. An item may list several such keys, as
// Zoom Scene and Redo do.
QKeySequence Ctrl(int key)
{
    return QKeySequence(Qt::CTRL | key);
}

// A sequence of its own beside the plain Ctrl one: Ctrl+F searches scene names and Shift+Ctrl+F
// scene information.
QKeySequence CtrlShift(int key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

}  // namespace

// Lays out every menu as a table, walks it from top to bottom to create and register the entries,
// then looks up the scene commands' actions and follows the facts. Scenes must exist before this
// is called, because its block of commands is fetched while the table is built. The other
// controllers are reached only from inside the lambdas, when a command runs or a mark is tested.
void frmMain::RegisterMenuCommands()
{
    using R = CommandRule;
    // Each of these helpers returns a function for a row. The inner lambda copies its argument,
    // since it is called after the helper's own parameter is gone.
    const auto arrow = [this](ArrowAction a) { return [this, a] { Canvas->ArrowCommand(a); }; };
    // A turn moves the tip, so the arrow's place is stored after it.
    const auto turn = [this](ArrowAction a) {
        return [this, a] {
            Canvas->ArrowCommand(a);
            // SelectedIndex is read when the command runs, so it names the arrow selected then,
            // not the one selected while the menus were built.
            Canvas->StoreArrowPosition(SelectedIndex);
        };
    };
    // k is a place in ArrowSizes, and the rows rely on its order: 0 stands behind 75%, 1 behind
    // 100%, 2 behind 125% and 3 behind 200%. If that list is reordered, the captions here and in
    // the Defaults menu no longer tell what is set.
    const auto arrowSize = [this](std::size_t k) {
        return [this, k] { Canvas->SetArrowSize(ArrowSizes[k]); };
    };
    // The default is kept as the size's text, not its index, and isDefaultSize compares with the
    // same text. Choosing 125% stores ArrowSizes[2].Text, so the test with k = 2 holds and the
    // other three fail as long as the texts differ.
    const auto defaultSize = [this](std::size_t k) {
        return [this, k] {
            DefaultArrowSize = QLatin1String(ArrowSizes[k].Text);
            // The new default has to be stored before this call, because the marks are worked out
            // from it.
            UpdateCommands();
        };
    };
    const auto isDefaultSize = [this](std::size_t k) {
        return [this, k](const CommandFacts&) {
            return DefaultArrowSize == QLatin1String(ArrowSizes[k].Text);
        };
    };
    // Only the pointer is captured, so callers must pass text that lasts as long as the menu, as
    // the string literals in the rows do. The comparison is exact, case included.
    const auto isDefaultColor = [this](const char* c) {
        return [this, c](const CommandFacts&) { return DefaultArrowColor == QLatin1String(c); };
    };
    // The name given here has to be spelled as in the isDefaultColor of the same row, or choosing
    // the color would never mark its item.
    const auto defaultColor = [this](const char* c) {
        return [this, c] {
            DefaultArrowColor = QLatin1String(c);
            UpdateCommands();
        };
    };
    constexpr unsigned Hidden = HiddenInViewer, Sep = SeparatorBefore, Check = Checkable;

    // The order of the rows is the order on screen, both in the menu bar and within each menu.
    // Moving an item up past the row of its menu would leave it no menu to go into.
    const Row rows[] = {
        {.NewMenu = &mnuFile, .Caption = "&File", .Flags = Hidden},
        {.Item = &mnuNewProject,
         .In = &mnuFile,
         .Caption = "&New File",
         .Rule = R::FileCommandInEditor,
         .Keys = {Ctrl(Qt::Key_N)},
         .Run = [this] { Files->NewFile(); }},
        {.Item = &mnuOpenProject,
         .In = &mnuFile,
         .Caption = "&Open File",
         .Rule = R::FileCommand,
         .Keys = {Ctrl(Qt::Key_O)},
         .Run = [this] { Files->OpenFile(); }},
        {.Item = &mnuOpenTutorial,
         .In = &mnuFile,
         .Caption = "Open &Tutorial",
         .Run = [this] { Files->OpenTutorial(); }},
        {.Item = &mnuCloseFile,
         .In = &mnuFile,
         .Caption = "&Close File",
         .Keys = {Ctrl(Qt::Key_W)},
         .Run = [this] { Files->CloseFile(); }},
        {.Item = &mnuSaveProject,
         .In = &mnuFile,
         .Caption = "&Save File",
         .Rule = R::Save,
         .Flags = Sep,
         .Keys = {Ctrl(Qt::Key_S)},
         .Run = [this] { Files->SaveFile(); }},
        {.Item = &mnuSaveAsProject,
         .In = &mnuFile,
         .Caption = "S&ave File As...",
         .Rule = R::Save,
         .Keys = {CtrlShift(Qt::Key_S)},
         .Run = [this] { Files->SaveFileAs(); }},
        {.Item = &mnuPrint,
         .In = &mnuFile,
         .Caption = "&Print",
         .Rule = R::Editing,
         .Flags = Sep,
         .Keys = {Ctrl(Qt::Key_P)},
         .Run = [this] { PrintWindowPicture(Plat, *this); }},
        {.Item = &mnuExportBooklet,
         .In = &mnuFile,
         .Caption = "Export &Booklet (PDF)...",
         .Rule = R::EditingInEditor,
         .Flags = Hidden,
         .Run = [this] { Booklet->Export(); }},
        {.Item = &mnuExit,
         .In = &mnuFile,
         .Caption = "&Exit",
         .Rule = R::FileCommand,
         .Flags = Sep | NoStep,
         .Keys = {Ctrl(Qt::Key_Q)},
         .Run = [this] { Lifecycle->mnuExit_Click(); }},

        {.NewMenu = &mnuEditMenu, .Caption = "&Edit"},
        {.Item = &mnuUndo,
         .In = &mnuEditMenu,
         .Caption = "&Undo",
         .Rule = R::Undo,
         .Flags = NoStep,
         .Keys = {QKeySequence::Undo},
         .Run = [this] { Undo->Undo(); }},
        {.Item = &mnuRedo,
         .In = &mnuEditMenu,
         .Caption = "&Redo",
         .Rule = R::Redo,
         .Flags = NoStep,
         .Keys = {Ctrl(Qt::Key_Y), CtrlShift(Qt::Key_Z)},
         .Run = [this] { Undo->Redo(); }},

        {.NewMenu = &mnuPictures, .Caption = "&Pictures", .Flags = Hidden},
        {.Item = &mnuManagePictureList,
         .In = &mnuPictures,
         .Caption = "&Manage Picture List...",
         .Rule = R::EditingInEditor,
         .Run = [this] { Pictures->ShowPictureList(); }},

        {.NewMenu = &mnuScenes, .Caption = "&Scenes", .Flags = Hidden},
        {.In = &mnuScenes, .Commands = Scenes->MenuCommands()},
        {.Item = &mnuAddArrow,
         .In = &mnuScenes,
         .Caption = "&Add Arrow",
         .Rule = R::EditingInEditor,
         .Flags = Sep,
         .Run = arrow(ArrowAction::Add)},
        {.Item = &mnuAddTag,
         .In = &mnuScenes,
         .Caption = "Add &Tag",
         .Rule = R::EditingInEditor,
         .Run = [this] { Canvas->AddTag(); }},
        // Ctrl+= too: the same key without the Shift that "+" needs on many keyboards.
        {.Item = &mnuZoomScene,
         .In = &mnuScenes,
         .Caption = "&Zoom Scene",
         .Rule = R::Editing,
         .Keys = {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)},
         .Run = [this] { Canvas->ZoomIn(); }},
        {.Item = &mnuUnZoomScene,
         .In = &mnuScenes,
         .Caption = "&UnZoom Scene",
         .Rule = R::Editing,
         .Keys = {Ctrl(Qt::Key_Minus)},
         .Run = [this] { Canvas->ZoomOut(); }},
        {.Item = &mnuFitPicture,
         .In = &mnuScenes,
         .Caption = "&Fit Picture",
         .Rule = R::Editing,
         .Keys = {Ctrl(Qt::Key_0)},
         .Run = [this] { Canvas->FitPicture(); }},
        {.Item = &mnuInformation,
         .In = &mnuScenes,
         .Caption = "&Edit Scene Information",
         .Rule = R::Editing,
         .Flags = Sep,
         .Run = [this] { SceneTexts->EditInformation(); }},
        {.Item = &mnuSearchScenes,
         .In = &mnuScenes,
         .Caption = "Search Scene &Names",
         .Rule = R::Editing,
         .Keys = {Ctrl(Qt::Key_F)},
         .Run = [this] { Search->SearchSceneNames(); }},
        {.Item = &mnuSearchSceneInformation,
         .In = &mnuScenes,
         .Caption = "Search Scene &Information",
         .Rule = R::Editing,
         .Keys = {CtrlShift(Qt::Key_F)},
         .Run = [this] { Search->SearchSceneInformation(); }},
        {.Item = &mnuFindNextCheckedBox,
         .In = &mnuScenes,
         .Caption = "Find Next Checked Box",
         .Rule = R::EditingInEditor,
         .Flags = Sep,
         .Run = [this] { SceneList->FindNextChecked(); }},
        {.Item = &mnuCheckMarkSearch,
         .In = &mnuScenes,
         .Caption = "Checkmark Search Results",
         .Rule = R::EditingInEditor,
         .Flags = Check | NoStep,
         .Run =
             [this] {
                 // The flag is the state and the mark is derived from it, so it is flipped before
                 // the update. The action's own checked state is not consulted.
                 CheckmarkSearchResults = !CheckmarkSearchResults;
                 UpdateCommands();
             },
         .Marked = [this](const CommandFacts&) { return CheckmarkSearchResults; }},
        {.Item = &mnuClearCheckBoxes,
         .In = &mnuScenes,
         .Caption = "Clear Scene Check Boxes",
         .Rule = R::EditingInEditor,
         .Run = [this] { SceneList->ClearChecks(); }},

        // The Arrows menu pops up over an arrow.
        {.NewMenu = &mnuArrows, .Caption = "&Arrows", .Flags = Popup | Hidden},
        {.Item = &mnublinking,
         .In = &mnuArrows,
         .Caption = "&Blinking",
         .Rule = R::EditingInEditor,
         .Run = arrow(ArrowAction::Blink)},
        {.Item = &mnuDeleteArrow,
         .In = &mnuArrows,
         .Caption = "&Delete Arrow",
         .Rule = R::EditingInEditor,
         .Flags = Sep,
         .Run = arrow(ArrowAction::Delete)},
        {.NewMenu = &mnuArrowColor, .In = &mnuArrows, .Caption = "Arrow &Color...", .Flags = Sep},
        {.Item = &mnuRed,
         .In = &mnuArrowColor,
         .Caption = "&Red",
         .Rule = R::EditingInEditor,
         .Flags = MenuStep,
         .Run = arrow(ArrowAction::Red)},
        {.Item = &mnuGreen,
         .In = &mnuArrowColor,
         .Caption = "&Green",
         .Rule = R::EditingInEditor,
         .Flags = MenuStep,
         .Run = arrow(ArrowAction::Green)},
        {.Item = &mnuYellow,
         .In = &mnuArrowColor,
         .Caption = "&Yellow",
         .Rule = R::EditingInEditor,
         .Flags = MenuStep,
         .Run = arrow(ArrowAction::Yellow)},
        {.Item = &mnuBlue,
         .In = &mnuArrowColor,
         .Caption = "&Blue",
         .Rule = R::EditingInEditor,
         .Flags = MenuStep,
         .Run = arrow(ArrowAction::Blue)},
        {.NewMenu = &mnusizearrow,
         .In = &mnuArrows,
         .Caption = "&Size Arrow...",
         .Rule = R::EditingInEditor},
        {.Item = &mnu75,
         .In = &mnusizearrow,
         .Caption = "Set arrow at 75%",
         .Flags = MenuStep,
         .Run = arrowSize(0)},
        {.Item = &mnu100,
         .In = &mnusizearrow,
         .Caption = "Set arrow at 100%",
         .Flags = MenuStep,
         .Run = arrowSize(1)},
        {.Item = &mnu125,
         .In = &mnusizearrow,
         .Caption = "Set arrow at 125%",
         .Flags = MenuStep,
         .Run = arrowSize(2)},
        {.Item = &mnu200,
         .In = &mnusizearrow,
         .Caption = "Set Arrow at 200%",
         .Flags = MenuStep,
         .Run = arrowSize(3)},
        {.Item = &mnuRotateArrowUp,
         .In = &mnuArrows,
         .Caption = "Rotate Arrow &Up",
         .Rule = R::EditingInEditor,
         .Flags = Sep,
         .Run = turn(ArrowAction::Up)},
        {.Item = &mnuRotateArrowLeft,
         .In = &mnuArrows,
         .Caption = "Rotate Arrow &Left",
         .Rule = R::EditingInEditor,
         .Run = turn(ArrowAction::Left)},
        {.Item = &mnuRotateArrowDown,
         .In = &mnuArrows,
         .Caption = "Rotate Arrow &Down",
         .Rule = R::EditingInEditor,
         .Run = turn(ArrowAction::Down)},
        {.Item = &mnuRotateArrowRight,
         .In = &mnuArrows,
         .Caption = "Rotate Arrow &Right",
         .Rule = R::EditingInEditor,
         .Run = turn(ArrowAction::Right)},
        {.Item = &mnuarrowtext,
         .In = &mnuArrows,
         .Caption = "Arrow &Tool Tip",
         .Rule = R::EditingInEditor,
         .Flags = Sep,
         .Run = [this] { Canvas->EditArrowText(); }},

        // The Tag menu pops up over a tag.
        {.NewMenu = &mnuTag, .Caption = "Tag", .Flags = Popup},
        {.Item = &mnuEdit,
         .In = &mnuTag,
         .Caption = "Edit Tag",
         .Run = [this] { Canvas->EditTagText(); }},
        {.Item = &mnuDeleteTag,
         .In = &mnuTag,
         .Caption = "Delete Tag",
         .Flags = Sep,
         .Run = [this] { Canvas->DeleteTag(); }},
        {.Item = &mnuTagToolTip,
         .In = &mnuTag,
         .Caption = "Edit Tag Tool Tip",
         .Flags = Sep,
         .Run = [this] { Canvas->EditTagToolTip(); }},

        {.NewMenu = &mnufont, .Caption = "F&onts", .Flags = Hidden},
        {.Item = &mnuShowFonts,
         .In = &mnufont,
         .Caption = "&Show Fonts",
         .Run = [this] { SceneTexts->ChooseFont(); }},
        {.Item = &mnuTextColor,
         .In = &mnufont,
         .Caption = "Text &Color",
         .Run = [this] { SceneTexts->ChooseColor(); }},

        {.NewMenu = &mnuDefaultS, .Caption = "&Defaults", .Flags = Hidden},
        {.NewMenu = &mnuDefaultArrowColors, .In = &mnuDefaultS, .Caption = "Default Arrow &Colors"},
        {.Item = &mnuArrowRed,
         .In = &mnuDefaultArrowColors,
         .Caption = "&Red",
         .Flags = Check | NoStep,
         .Run = defaultColor("Red"),
         .Marked = isDefaultColor("Red")},
        {.Item = &mnuArrowGreen,
         .In = &mnuDefaultArrowColors,
         .Caption = "&Green",
         .Flags = Check | NoStep,
         .Run = defaultColor("Green"),
         .Marked = isDefaultColor("Green")},
        {.Item = &mnuArrowYellow,
         .In = &mnuDefaultArrowColors,
         .Caption = "&Yellow",
         .Flags = Check | NoStep,
         .Run = defaultColor("Yellow"),
         .Marked = isDefaultColor("Yellow")},
        {.Item = &mnuArrowBlue,
         .In = &mnuDefaultArrowColors,
         .Caption = "&Blue",
         .Flags = Check | NoStep,
         .Run = defaultColor("Blue"),
         .Marked = isDefaultColor("Blue")},
        {.NewMenu = &mnuDefaultArrowSize, .In = &mnuDefaultS, .Caption = "Default Arrow &Size"},
        {.Item = &mnuDefault75,
         .In = &mnuDefaultArrowSize,
         .Caption = "&75%",
         .Flags = Check | NoStep,
         .Run = defaultSize(0),
         .Marked = isDefaultSize(0)},
        {.Item = &mnuDefault100,
         .In = &mnuDefaultArrowSize,
         .Caption = "1&00%",
         .Flags = Check | NoStep,
         .Run = defaultSize(1),
         .Marked = isDefaultSize(1)},
        {.Item = &mnuDefault125,
         .In = &mnuDefaultArrowSize,
         .Caption = "12&5%",
         .Flags = Check | NoStep,
         .Run = defaultSize(2),
         .Marked = isDefaultSize(2)},
        {.Item = &mnuDefault200,
         .In = &mnuDefaultArrowSize,
         .Caption = "&200%",
         .Flags = Check | NoStep,
         .Run = defaultSize(3),
         .Marked = isDefaultSize(3)},
        // Kept with the recent files; a controller's viewer neither reads nor writes it.
        {.Item = &mnuFitNewPictures,
         .In = &mnuDefaultS,
         .Caption = "&Fit New Pictures",
         .Flags = Check | NoStep,
         .Run =
             [this] {
                 // The setting lives in the canvas controller. The mark's test checks that Canvas
                 // exists first, so it can be asked before that controller is built and then
                 // answers unmarked.
                 Canvas->FitNewPictures = !Canvas->FitNewPictures;
                 // In a controlled run the flip still takes effect in the canvas controller, but
                 // it is not written, so the user's stored choice stays as it was.
                 if (!ControlledRun())
                     WriteFitNewPictures(Canvas->FitNewPictures);
                 UpdateCommands();
             },
         .Marked = [this](const CommandFacts&) { return Canvas && Canvas->FitNewPictures; }},
        {.Item = &mnuChangePictureLocations,
         .In = &mnuDefaultS,
         .Caption = "&Change all Picture Locations to...",
         .Rule = R::Editing,
         .Run = [this] { Pictures->ChangePictureLocations(); }},

        {.NewMenu = &mnuLaunch, .Caption = "&Launch", .Flags = Hidden},
        {.Item = &mnuArchiveManager,
         .In = &mnuLaunch,
         .Caption = "&Archive Manager",
         .Rule = R::Never},
        {.NewMenu = &mnuWebLinks, .In = &mnuLaunch, .Caption = "&Web Links..."},
        {.NewMenu = &mnuGoTo, .In = &mnuWebLinks, .Caption = "&Launch URL"},
        {.Item = &mnuAddURL,
         .In = &mnuWebLinks,
         .Caption = "&Add URL",
         .Flags = NoStep,
         .Run = [this] { WebLinks->mnuAddURL_Click(); }},
        {.NewMenu = &mnuDeleteURL, .In = &mnuWebLinks, .Caption = "&Delete URL"},

        {.NewMenu = &mnuWindow, .Caption = "&Window", .Flags = Hidden},
        {.NewMenu = &mnuSize, .In = &mnuWindow, .Caption = "&Size"},
        {.Item = &mnuHuge,
         .In = &mnuSize,
         .Caption = "&Huge",
         .Rule = R::HugeSize,
         .Flags = Check | NoStep,
         .Run = [this] { Placement->ArrangeHuge(); },
         .Marked = [](const CommandFacts& f) { return f.Size == SizeClass::Huge; }},
        {.Item = &mnuLarge,
         .In = &mnuSize,
         .Caption = "&Large",
         .Flags = Check | NoStep,
         .Run = [this] { Placement->Arrange(false); },
         .Marked = [](const CommandFacts& f) { return f.Size == SizeClass::Large; }},
        {.Item = &mnuSmall,
         .In = &mnuSize,
         .Caption = "&Small",
         .Flags = Check | NoStep,
         .Run = [this] { Placement->Arrange(true); },
         .Marked = [](const CommandFacts& f) { return f.Size == SizeClass::Small; }},
        {.NewMenu = &mnuOrder, .In = &mnuWindow, .Caption = "&Order"},
        {.Item = &mnuOnTop,
         .In = &mnuOrder,
         .Caption = "On &Top",
         .Flags = Check | NoStep,
         .Run = [this] { Placement->SetOnTop(true); },
         .Marked = [](const CommandFacts& f) { return f.OnTop; }},
        {.Item = &mnuNotOnTop,
         .In = &mnuOrder,
         .Caption = "&Not On Top",
         .Flags = Check | NoStep,
         .Run = [this] { Placement->SetOnTop(false); },
         .Marked = [](const CommandFacts& f) { return !f.OnTop; }},
        {.NewMenu = &mnuPosition, .In = &mnuWindow, .Caption = "&Position"},
        {.Item = &mnuUpperLeft,
         .In = &mnuPosition,
         .Caption = "Upper Left",
         .Flags = NoStep,
         .Run = [this] { Placement->PlaceInCorner(Corner::UpperLeft); }},
        {.Item = &mnuUpperRight,
         .In = &mnuPosition,
         .Caption = "Upper Right",
         .Flags = NoStep,
         .Run = [this] { Placement->PlaceInCorner(Corner::UpperRight); }},
        {.Item = &mnuLowerLeft,
         .In = &mnuPosition,
         .Caption = "Lower Left",
         .Flags = NoStep,
         .Run = [this] { Placement->PlaceInCorner(Corner::LowerLeft); }},
        {.Item = &mnuLowerRight,
         .In = &mnuPosition,
         .Caption = "Lower Right",
         .Flags = NoStep,
         .Run = [this] { Placement->PlaceInCorner(Corner::LowerRight); }},

        {.NewMenu = &mnuHelp, .Caption = "&Help", .Flags = Hidden},
        {.Item = &mnuShowHelp,
         .In = &mnuHelp,
         .Caption = "&Show Help",
         .Flags = NoStep,
         .Keys = {QKeySequence(Qt::Key_F1)},
         .Run = [this] { WebLinks->mnuShowHelp_Click(); }},
        {.Item = &mnuAbout,
         .In = &mnuHelp,
         .Caption = "&About",
         .Flags = NoStep,
         .Run = [this] { WebLinks->mnuAbout_Click(); }},
    };

    // Handles one row at a time: a menu is created and put in its place, an item is registered,
    // and then the row's block of commands, if it has one, is added.
    for (const Row& row : rows) {
        // The member is read only now, after earlier rows have filled it. Null means the row names
        // no parent, which is allowed for a menu only: items and blocks use it without a test.
        QMenu* in = row.In ? *row.In : nullptr;
        if (row.NewMenu) {
            // A menu's separator is added here because AddMenu is told only the rule and whether
            // the menu is hidden in the viewer. The Arrow Color submenu is such a case. On a menu
            // without a parent the flag does nothing.
            if (in && (row.Flags & SeparatorBefore))
                in->addSeparator();
            const QString caption = QString::fromUtf8(row.Caption);
            // A reference to the window's member, so that the assignments below are what later
            // rows find through their In.
            QMenu*& menu = *row.NewMenu;
            // In decides first, then Popup. Arrows and Tag take the middle branch: they are not in
            // the menu bar, and the window as their parent deletes them. Other menus without a
            // parent go into the bar.
            if (in)
                menu = in->addMenu(caption);
            else if (row.Flags & Popup)
                menu = new QMenu(caption, this);
            else
                menu = menuBar()->addMenu(caption);
            // A menu has a rule apart from its items. Size Arrow carries EditingInEditor while its
            // four sizes keep the default rule, so their limit to editing in the editor rests on
            // the submenu.
            Commands.AddMenu(*menu, row.Rule, row.Flags & HiddenInViewer);
        } else if (row.Item) {
            *row.Item = Commands.AddItem(
                *in, {row.Caption, row.Rule, row.Flags, row.Keys, row.Run, row.Marked});
        }
        // Runs for every row, but the list is empty for all except the Scenes block. That row
        // comes straight after its menu, so its commands stand above Add Arrow.
        for (const MenuCommand& c : row.Commands)
            Commands.AddItem(*in, c);
    }
    // These seven actions come from the block of Scenes, so no row above fills their members. They
    // are looked up by step name once the loop has registered them, and the names here have to
    // match the ones the scene commands use.
    mnuNewScene = CommandItem(QStringLiteral("Add New Scene"));
    mnuRenameScene = CommandItem(QStringLiteral("Rename Scene"));
    mnuCopyScene = CommandItem(QStringLiteral("Duplicate Scene"));
    mnuDeleteScene = CommandItem(QStringLiteral("Delete Scene"));
    mnuCopyBuffer = CommandItem(QStringLiteral("Copy Scene to Buffer"));
    mnuPasteBuffer = CommandItem(QStringLiteral("Paste Scene from Buffer"));
    mnuRevertScene = CommandItem(QStringLiteral("Revert Scene"));
    // The lists the user edits follow the same facts.
    Commands.Follow([this](const CommandFacts& facts) {
        // Both controllers are tested at each call rather than once, so the facts may change
        // before either is built, and each is served from the time it exists.
        if (WebLinks)
            WebLinks->UpdateItems(facts);
        if (Recent)
            Recent->UpdateItems(facts);
    });
}

// Ties the buttons, the scene list and the picture to the same rules as the menu items, so a
// button and its menu item cannot drift apart where they share a rule. The controls must have been
// created, since each pointer is followed here.
void frmMain::RegisterControlCommands()
{
    using R = CommandRule;
    // The table is used only during this call; the registry is handed the widget, its rule and the
    // flag for hiding it.
    const struct {
        QWidget* Control;
        CommandRule Rule;
        // False keeps the control in the viewer. Zoom, unzoom and revert are kept this way, and
        // ApplyViewerCommands moves those three to the left of the tool bar.
        bool HiddenInViewer;
    } controls[] = {
        {cmdOpenFile, R::FileCommandInEditor, true},
        {cmdSave, R::Save, true},
        {cmdAddArrow, R::EditingInEditor, true},
        {cmdTag, R::Editing, true},
        {cmdUnZoom, R::EditingOrViewing, false},
        {cmdZoom, R::EditingOrViewing, false},
        {cmdRevertScene, R::EditingOrViewing, false},
        {cmdLaunchArchive, R::Never, true},
        {cmdBack, R::Back, true},
        {cmdForward, R::Forward, true},
        {lstSceneNames, R::SceneList, false},
        {Image1, R::Picture, false},
    };
    for (const auto& c : controls)
        Commands.AddControl(*c.Control, c.Rule, c.HiddenInViewer);
    // Comes after the last control is registered, so the first update covers all of them and none
    // waits for the facts to change.
    UpdateCommands();
}

// Works from the item's text at the time of the call. The namespace has to be written out, because
// inside the class the plain name finds this method and hides the function wanted.
QString frmMain::StepName(const QAction* item)
{
    return quorvane::StepName(item->text());
}

QAction* frmMain::CommandItem(const QString& stepName) const
{
    return Commands.Item(stepName);
}

// Takes the function by value and moves it on to the registry, which holds it from then on.
// stepName is the name by which CommandItem finds the menu item.
void frmMain::ConnectCommand(QAbstractButton* button, const QString& stepName,
                             std::function<void()> run)
{
    Commands.Connect(*button, stepName, std::move(run));
}

// The facts with the window's present mode.
CommandFacts frmMain::CompleteFacts(CommandFacts facts) const
{
    // ViewerPreview counts only while ViewerMode is set: with ViewerMode false the result is
    // Editor whatever the preview flag says.
    facts.Mode = !ViewerMode     ? WindowMode::Editor
                 : ViewerPreview ? WindowMode::Preview
                                 : WindowMode::Viewer;
    // Depends on how the program was launched, not on the mode just worked out, so it may be true
    // in the editor as well.
    facts.SceneListInViewer = LaunchKindOf(LaunchMode) == LaunchKind::Locator;
    // The parameter is a copy, so the completed mode goes to the caller and not into Facts.
    // Working it out at each call spares the code that changes ViewerMode from keeping a second
    // record.
    return facts;
}

void frmMain::LearnSaveLock()
{
    // Without a files controller nothing is locked. This only records the fact; the caller has to
    // see to the update, as SetCommandAvailability does.
    Facts.SaveLocked = Files && Files->ActiveIsTutorial();
}

void frmMain::DisableEditingCommands()
{
    // Leaves the file commands' fact alone, and unlike SetCommandAvailability it acts the same in
    // the viewer as in the editor.
    Facts.EditingAllowed = false;
    UpdateCommands();
}

// In the editor it records what is allowed and lets one update at the end carry it to the
// commands. Search must exist by then, since it is used without a test.
void frmMain::SetCommandAvailability(bool enable, bool includeFileCommands)
{
    // In the viewer both arguments are ignored and the facts keep their values; the fixed layout
    // is put in place again instead.
    if (ViewerMode) {
        UpdateCommands();
        ApplyViewerCommands();
        return;
    }
    Search->DropDefaultButton();
    Facts.EditingAllowed = enable;
    // Without the flag the file commands keep their earlier state: a call with false, false stops
    // editing but leaves Open and Exit as they were.
    if (includeFileCommands)
        Facts.FileCommandsAllowed = enable;
    // Has to come before the next call, so that the update made there already knows whether the
    // active file is the tutorial.
    LearnSaveLock();
    UpdateUndoCommands();  // Undo and Redo also depend on their stack; it updates
}

// The viewer's fixed layout: no menu bar, no history, the tool bar's rest at its left end.
void frmMain::ApplyViewerCommands()
{
    // The whole method runs again at every SetCommandAvailability in the viewer, so each step here
    // must give the same result when repeated.
    Commands.HideForViewer();
    menuBar()->hide();
    // The operator's message can still be read and selected, but not typed into.
    txtOperatorMsg->setReadOnly(true);
    // Places are in twips and only left and top are given. At 15 twips to the pixel, 480 is 32
    // pixels, 960 is 64 and 1935 is 129.
    SetTwips(cmdRevertScene, 0, 0);
    SetTwips(cmdUnZoom, 480, 0);
    SetTwips(cmdZoom, 960, 0);
    SetTwips(cmdOK, 1935, 0);
}

void frmMain::UpdateUndoCommands()
{
    // Nothing is changed until the menu is registered and the undo controller has stacks. mnuRedo
    // needs no test of its own, because the same table fills it right after mnuUndo.
    if (!mnuUndo || !Undo || !Undo->HasStacks())
        return;
    const QString undo = Undo->UndoText();
    const QString redo = Undo->RedoText();
    // With a step named Add Arrow the item reads "Undo Add Arrow"; with no step it falls back to
    // the bare word. The & stays before the U, so the access key does not change.
    mnuUndo->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
    mnuRedo->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
    // The facts are taken from the same stacks as the texts and set before the update, so caption
    // and availability change together.
    Facts.CanUndo = Undo->CanUndo();
    Facts.CanRedo = Undo->CanRedo();
    UpdateCommands();
}

// Lets the history model work on the session's History and current scene, then shows its verdict
// on Back and Forward through the command facts.
std::optional<qint16> frmMain::UpdateHistory(bool add, bool forward, bool reset, HistoryMode mode,
                                             int tab)
{
    // The model decides; the command facts carry it to the buttons.
    HistoryButtons buttons{History.BackWasEnabled, History.ForwardWasEnabled};
    // The buttons start from the state History remembers, are handed to the model and are read
    // back afterwards. The namespace is written out because this method hides the function of the
    // same name.
    const auto result =
        quorvane::UpdateHistory(History, buttons, add, forward, reset, mode, tab, CurrentSceneIndex);
    Facts.HistoryBack = buttons.Back;
    Facts.HistoryForward = buttons.Forward;
    UpdateCommands();
    // The model's answer is passed on unchanged, and only after the update, so the buttons are
    // already right when the caller acts on it.
    return result;
}
