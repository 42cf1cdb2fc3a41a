// The keyboard shortcuts of the menus, shown beside their items, and the
// wiring of the desktop habits. Every shortcut holds Ctrl (or is F1): plain
// and Shift keys are the scene list's type-ahead and the text boxes' typing,
// Alt keys are the menus' access keys, and Shift+Ctrl+Alt is the operator's
// mode key. They live in the menu bar, which the viewer hides, so the viewer
// has none of them.
#include <QMenu>

#include "ui/frmMain.h"

void frmMain::AssignShortcuts()
{
    const struct {
        QAction* Item;
        QList<QKeySequence> Keys;
    } table[] = {
        {mnuNewProject, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {mnuOpenProject, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {mnuSaveProject, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {mnuSaveAsProject, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {mnuPrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {mnuCloseFile, {QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {mnuExit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {mnuShowHelp, {QKeySequence(Qt::Key_F1)}},
        {mnuSearchScenes, {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {mnuSearchSceneInformation, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}},
        // Ctrl+= too: the same key without the Shift that "+" needs on many keyboards.
        {mnuZoomScene,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {mnuUnZoomScene, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
    };
    for (const auto& row : table)
        row.Item->setShortcuts(row.Keys);
}

void frmMain::ConnectDesktopHabits()
{
    AssignShortcuts();
    ConnectCanvasWheel();
    ConnectFileDrops();

    mnuOpenRecent = new QMenu(QStringLiteral("Open &Recent"), this);
    mnuOpenRecent->setToolTipsVisible(true);  // the full path of each file
    mnuFile->insertMenu(mnuOpenTutorial, mnuOpenRecent);
    mnuClearRecent = new QAction(QStringLiteral("&Clear List"), this);
    connect(mnuClearRecent, &QAction::triggered, this, [this] { mnuClearRecent_Click(); });
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    FillRecentMenu();
}
