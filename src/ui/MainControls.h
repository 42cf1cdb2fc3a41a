/*
 * Gathers the main window's widgets, menus and timers as plain pointers that start null and are
 * filled in when the controls are built. The struct frees nothing, and a copy shares the same
 * widgets; a copy taken before a control is built keeps its null pointer. Code that may run early
 * therefore tests a pointer first, as the command update does with mnuSmall, mnuArrowRed and
 * mnuUndo.
 */
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVector>

#include "canvas/CanvasPicture.h"

// Every control of the main window, named as documented. The window builds
// them and lays them out with the twips tables (frmMainControls.cpp); each
// controller is handed the ones it drives.
struct MainControls {
    // ---- ui: menus ------------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QAction* mnuNewProject = nullptr;
    QAction* mnuOpenProject = nullptr;
    QAction* mnuOpenTutorial = nullptr;
    QAction* mnuCloseFile = nullptr;
    QAction* mnuSaveProject = nullptr;
    QAction* mnuSaveAsProject = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExportBooklet = nullptr;
    QAction* mnuExit = nullptr;

    // Undo and Redo name the active file's steps.
    QMenu* mnuEditMenu = nullptr;  // "Edit Tag" already holds the name mnuEdit
    // The captions of these two are rewritten whenever the undo state is refreshed, so look them
    // up by pointer and not by text.
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;

    // A QMenu is enabled and hidden through its menuAction(), which is the pointer the command
    // registry keeps for a menu.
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
    QAction* mnuFitPicture = nullptr;
    QAction* mnuInformation = nullptr;
    QAction* mnuSearchScenes = nullptr;
    QAction* mnuSearchSceneInformation = nullptr;
    QAction* mnuFindNextCheckedBox = nullptr;
    // Its mark shows CheckmarkSearchResults and is set together with the arrow defaults, behind
    // the test of mnuArrowRed. It must therefore exist by the time mnuArrowRed does.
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
    // These four show the session's DefaultArrowColor, one mark at most. They are separate actions
    // from mnuRed to mnuBlue in the arrow pop-up, which that update does not mark.
    QAction* mnuArrowRed = nullptr;
    QAction* mnuArrowGreen = nullptr;
    QAction* mnuArrowYellow = nullptr;
    QAction* mnuArrowBlue = nullptr;
    QMenu* mnuDefaultArrowSize = nullptr;
    // The four are matched by position with the ArrowSizes table when the default size is marked,
    // so a new size needs an item here and a place in that list.
    QAction* mnuDefault75 = nullptr;
    QAction* mnuDefault100 = nullptr;
    QAction* mnuDefault125 = nullptr;
    QAction* mnuDefault200 = nullptr;
    QAction* mnuFitNewPictures = nullptr;
    QAction* mnuChangePictureLocations = nullptr;

    QMenu* mnuLaunch = nullptr;
    QAction* mnuArchiveManager = nullptr;
    QMenu* mnuWebLinks = nullptr;
    // A menu, like mnuDeleteURL, while mnuAddURL between them is a single item: here the user
    // picks an entry inside.
    QMenu* mnuGoTo = nullptr;
    QAction* mnuAddURL = nullptr;
    QMenu* mnuDeleteURL = nullptr;

    QMenu* mnuWindow = nullptr;
    QMenu* mnuSize = nullptr;
    // The marks of the three sizes come from the Size fact, so a click does not decide by itself
    // which one stays checked.
    QAction* mnuHuge = nullptr;
    QAction* mnuLarge = nullptr;
    QAction* mnuSmall = nullptr;
    QMenu* mnuOrder = nullptr;
    // Marked as opposites from the one OnTop fact: when it is true this item is checked and
    // mnuNotOnTop is not.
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
    // In the viewer cmdRevertScene, cmdUnZoom and cmdZoom stand in that order from the left edge,
    // which is not the order they are declared in.
    QPushButton* cmdZoom = nullptr;
    QPushButton* cmdUnZoom = nullptr;
    QPushButton* cmdRevertScene = nullptr;
    // What the history allows reaches cmdBack and cmdForward through the HistoryBack and
    // HistoryForward facts. A state set on the buttons directly would not be recorded there.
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
    quorvane::CanvasPicture* Image1 = nullptr;
    // The vector starts empty, so the template must be added before any arrow. With three elements
    // the real arrows are 1 and 2, so loops over arrows start at 1 and their number is the size
    // less one.
    QVector<QLabel*> imgArrow;  // element 0 is the hidden template
    QVector<QLabel*> lblTag;    // element 0 is the hidden template
    // A scroll bar emits valueChanged also when code changes its value, so moving it from code
    // runs the connected handlers unless its signals are blocked.
    QScrollBar* hsbMovePicHoriz = nullptr;
    QScrollBar* hsbMovePicVert = nullptr;

    // ---- ui: scene list and texts ---------------------------------------------
    QLabel* lblScenes = nullptr;
    QLabel* lblCount = nullptr;
    // currentRow() is -1 when the list is empty or has no current row, so check it before using it
    // as an index.
    QListWidget* lstSceneNames = nullptr;
    // Holds rich text, while txtInfoRead holds plain text only: formatting does not survive a copy
    // from one to the other. The viewer makes this one read-only.
    QTextEdit* txtOperatorMsg = nullptr;
    QPlainTextEdit* txtInfoRead = nullptr;
    QLabel* lblinfo = nullptr;
    QLineEdit* txtTimeOut = nullptr;
    // A QTabBar has tabs but no pages, so choosing another tab swaps no content by itself; the
    // code that handles the change has to fill the list and texts.
    QTabBar* FileTabs = nullptr;

    // Covers laid over the list and texts
    QListWidget* lstSceneScreen = nullptr;
    // Each cover has the same widget type as what it lies over: list over list, plain text over
    // plain text, rich text over rich text.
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
};
