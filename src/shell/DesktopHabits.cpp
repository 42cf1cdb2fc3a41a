// The wiring of the desktop habits: the wheel over the canvas, files dropped
// from the file manager and File > Open Recent. (The menus' keys are in the
// command registry.)
#include <QMenu>

#include "ui/frmMain.h"

void frmMain::ConnectDesktopHabits()
{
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
