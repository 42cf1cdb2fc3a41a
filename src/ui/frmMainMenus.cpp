// The menu bar and the two pop-up menus, with their captions and access keys.
#include <QMenuBar>

#include "ui/frmMain.h"

namespace {

// Adds one entry at the end of the menu, which owns the action. An ampersand in the caption marks
// the next character as the access key.
QAction* Item(QMenu* menu, const QString& caption, bool checkable = false)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(checkable);
    return a;
}

}  // namespace

// Builds the menus in the order they appear, since each addMenu or Item call appends at the end.
// Only structure and captions are made here: no action is connected and no mark is set, so the
// members filled in here must exist before other code connects, enables or checks them.
void frmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuNewProject = Item(mnuFile, QStringLiteral("&New File"));
    mnuOpenProject = Item(mnuFile, QStringLiteral("&Open File"));
    mnuOpenTutorial = Item(mnuFile, QStringLiteral("Open &Tutorial"));
    mnuCloseFile = Item(mnuFile, QStringLiteral("&Close File"));
    mnuFile->addSeparator();
    mnuSaveProject = Item(mnuFile, QStringLiteral("&Save File"));
    // The key is A because S belongs to Save File. The entries of this menu have nine different
    // keys, and a new one should take a free letter, as Qt only moves between entries that share a
    // key.
    mnuSaveAsProject = Item(mnuFile, QStringLiteral("S&ave File As..."));
    mnuFile->addSeparator();
    mnuPrint = Item(mnuFile, QStringLiteral("&Print"));
    mnuExportBooklet = Item(mnuFile, QStringLiteral("Export &Booklet (PDF)..."));
    mnuFile->addSeparator();
    mnuExit = Item(mnuFile, QStringLiteral("&Exit"));

    mnuPictures = bar->addMenu(QStringLiteral("&Pictures"));
    mnuManagePictureList = Item(mnuPictures, QStringLiteral("&Manage Picture List..."));

    // Thirteen entries here have a key of their own; the last three, which deal with check boxes,
    // have none. Revert uses V because R is taken by Rename.
    mnuScenes = bar->addMenu(QStringLiteral("&Scenes"));
    mnuNewScene = Item(mnuScenes, QStringLiteral("Add New &Scene"));
    mnuRenameScene = Item(mnuScenes, QStringLiteral("&Rename Scene"));
    mnuCopyScene = Item(mnuScenes, QStringLiteral("&Duplicate Scene"));
    mnuDeleteScene = Item(mnuScenes, QStringLiteral("&Delete Scene"));
    mnuScenes->addSeparator();
    mnuCopyBuffer = Item(mnuScenes, QStringLiteral("&Copy Scene to Buffer"));
    mnuPasteBuffer = Item(mnuScenes, QStringLiteral("&Paste Scene from Buffer"));
    mnuRevertScene = Item(mnuScenes, QStringLiteral("Re&vert Scene"));
    mnuScenes->addSeparator();
    mnuAddArrow = Item(mnuScenes, QStringLiteral("&Add Arrow"));
    mnuAddTag = Item(mnuScenes, QStringLiteral("Add &Tag"));
    mnuZoomScene = Item(mnuScenes, QStringLiteral("&Zoom Scene"));
    mnuUnZoomScene = Item(mnuScenes, QStringLiteral("&UnZoom Scene"));
    mnuScenes->addSeparator();
    mnuInformation = Item(mnuScenes, QStringLiteral("&Edit Scene Information"));
    mnuSearchScenes = Item(mnuScenes, QStringLiteral("Search Scene &Names"));
    mnuSearchSceneInformation = Item(mnuScenes, QStringLiteral("Search Scene &Information"));
    mnuScenes->addSeparator();
    mnuFindNextCheckedBox = Item(mnuScenes, QStringLiteral("Find Next Checked Box"));
    // The only checkable entry of this menu. Qt flips the mark before it emits triggered, so a
    // handler that reads isChecked() gets the new state.
    mnuCheckMarkSearch = Item(mnuScenes, QStringLiteral("Checkmark Search Results"), true);
    mnuClearCheckBoxes = Item(mnuScenes, QStringLiteral("Clear Scene Check Boxes"));

    // The Arrows menu is a pop-up over an arrow; it is never in the menu bar.
    mnuArrows = new QMenu(QStringLiteral("&Arrows"), this);
    mnublinking = Item(mnuArrows, QStringLiteral("&Blinking"));
    mnuArrows->addSeparator();
    mnuDeleteArrow = Item(mnuArrows, QStringLiteral("&Delete Arrow"));
    mnuArrows->addSeparator();
    // The colours sit in a submenu as plain entries without a mark; the submenu pointer is kept
    // apart from those of its actions.
    mnuArrowColor = mnuArrows->addMenu(QStringLiteral("Arrow &Color..."));
    mnuRed = Item(mnuArrowColor, QStringLiteral("&Red"));
    mnuGreen = Item(mnuArrowColor, QStringLiteral("&Green"));
    mnuYellow = Item(mnuArrowColor, QStringLiteral("&Yellow"));
    mnuBlue = Item(mnuArrowColor, QStringLiteral("&Blue"));
    mnusizearrow = mnuArrows->addMenu(QStringLiteral("&Size Arrow..."));
    mnu75 = Item(mnusizearrow, QStringLiteral("Set arrow at 75%"));
    mnu100 = Item(mnusizearrow, QStringLiteral("Set arrow at 100%"));
    mnu125 = Item(mnusizearrow, QStringLiteral("Set arrow at 125%"));
    mnu200 = Item(mnusizearrow, QStringLiteral("Set Arrow at 200%"));
    mnuArrows->addSeparator();
    mnuRotateArrowUp = Item(mnuArrows, QStringLiteral("Rotate Arrow &Up"));
    mnuRotateArrowLeft = Item(mnuArrows, QStringLiteral("Rotate Arrow &Left"));
    mnuRotateArrowDown = Item(mnuArrows, QStringLiteral("Rotate Arrow &Down"));
    mnuRotateArrowRight = Item(mnuArrows, QStringLiteral("Rotate Arrow &Right"));
    mnuArrows->addSeparator();
    mnuarrowtext = Item(mnuArrows, QStringLiteral("Arrow &Tool Tip"));

    // Made with new and not through the bar, so it stays off the menu bar like the arrow pop-up.
    // The window is its parent and deletes it.
    mnuTag = new QMenu(QStringLiteral("Tag"), this);
    mnuEdit = Item(mnuTag, QStringLiteral("Edit Tag"));
    mnuTag->addSeparator();
    mnuDeleteTag = Item(mnuTag, QStringLiteral("Delete Tag"));
    mnuTag->addSeparator();
    mnuTagToolTip = Item(mnuTag, QStringLiteral("Edit Tag Tool Tip"));

    // The key is O because F opens the File menu. The eight menus of the bar use F, P, S, O, D, L,
    // W and H.
    mnufont = bar->addMenu(QStringLiteral("F&onts"));
    mnuShowFonts = Item(mnufont, QStringLiteral("&Show Fonts"));
    mnuTextColor = Item(mnufont, QStringLiteral("Text &Color"));

    mnuDefaultS = bar->addMenu(QStringLiteral("&Defaults"));
    mnuDefaultArrowColors = mnuDefaultS->addMenu(QStringLiteral("Default Arrow &Colors"));
    // Checkable, unlike the colours in the arrow pop-up. No action group joins the four here, so
    // checking one does not clear the others by itself; code that handles a pick has to set the
    // marks of the whole set. The same holds for the sizes below.
    mnuArrowRed = Item(mnuDefaultArrowColors, QStringLiteral("&Red"), true);
    mnuArrowGreen = Item(mnuDefaultArrowColors, QStringLiteral("&Green"), true);
    mnuArrowYellow = Item(mnuDefaultArrowColors, QStringLiteral("&Yellow"), true);
    mnuArrowBlue = Item(mnuDefaultArrowColors, QStringLiteral("&Blue"), true);
    mnuDefaultArrowSize = mnuDefaultS->addMenu(QStringLiteral("Default Arrow &Size"));
    // The keys are digits that differ: 7 for 75%, 0 for 100%, 5 for 125% and 2 for 200%. The
    // leading 1 would not tell 100% from 125%.
    mnuDefault75 = Item(mnuDefaultArrowSize, QStringLiteral("&75%"), true);
    mnuDefault100 = Item(mnuDefaultArrowSize, QStringLiteral("1&00%"), true);
    mnuDefault125 = Item(mnuDefaultArrowSize, QStringLiteral("12&5%"), true);
    mnuDefault200 = Item(mnuDefaultArrowSize, QStringLiteral("&200%"), true);
    mnuChangePictureLocations =
        Item(mnuDefaultS, QStringLiteral("&Change all Picture Locations to..."));

    mnuLaunch = bar->addMenu(QStringLiteral("&Launch"));
    mnuArchiveManager = Item(mnuLaunch, QStringLiteral("&Archive Manager"));
    mnuArchiveManager->setEnabled(false);  // by design; never enabled
    mnuWebLinks = mnuLaunch->addMenu(QStringLiteral("&Web Links..."));
    // Launch URL and Delete URL are submenus, so that each can hold an entry per link, while Add
    // URL between them is a single action.
    mnuGoTo = mnuWebLinks->addMenu(QStringLiteral("&Launch URL"));
    mnuAddURL = Item(mnuWebLinks, QStringLiteral("&Add URL"));
    mnuDeleteURL = mnuWebLinks->addMenu(QStringLiteral("&Delete URL"));
    // Item 0 of both link arrays: a fixed blank entry that does nothing.
    mnuURLarray << Item(mnuGoTo, QString());
    // Each array gets one entry here, so both start level. Links added to both in step then have
    // the same index in each, counted from 1.
    mnuDeleteURLarray << Item(mnuDeleteURL, QString());
    // Item hands its caption straight to Qt, which reads an ampersand as a key mark. The link
    // entries have their captions set through SetLinkCaption instead.
    SetLinkCaption(mnuURLarray[0], QStringLiteral(" "));
    SetLinkCaption(mnuDeleteURLarray[0], QStringLiteral(" "));

    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    mnuSize = mnuWindow->addMenu(QStringLiteral("&Size"));
    // The size and order entries are checkable because they show a lasting state. No group joins
    // them here either, so their marks need setting as a set.
    mnuHuge = Item(mnuSize, QStringLiteral("&Huge"), true);
    mnuLarge = Item(mnuSize, QStringLiteral("&Large"), true);
    mnuSmall = Item(mnuSize, QStringLiteral("&Small"), true);
    mnuOrder = mnuWindow->addMenu(QStringLiteral("&Order"));
    mnuOnTop = Item(mnuOrder, QStringLiteral("On &Top"), true);
    mnuNotOnTop = Item(mnuOrder, QStringLiteral("&Not On Top"), true);
    mnuPosition = mnuWindow->addMenu(QStringLiteral("&Position"));
    // Plain entries: a move to a corner is done once and leaves no mark to keep up to date.
    mnuUpperLeft = Item(mnuPosition, QStringLiteral("Upper Left"));
    mnuUpperRight = Item(mnuPosition, QStringLiteral("Upper Right"));
    mnuLowerLeft = Item(mnuPosition, QStringLiteral("Lower Left"));
    mnuLowerRight = Item(mnuPosition, QStringLiteral("Lower Right"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuShowHelp = Item(mnuHelp, QStringLiteral("&Show Help"));
    mnuAbout = Item(mnuHelp, QStringLiteral("&About"));
}
