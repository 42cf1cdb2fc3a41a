// The wiring of the desktop habits: the wheel over the canvas and files
// dropped from the file manager. (File > Open Recent is its controller's; the
// menus' keys are in the command registry.)
#include "canvas/CanvasController.h"
#include "shell/FileDropController.h"
#include "ui/frmMain.h"

void frmMain::ConnectDesktopHabits()
{
    Canvas->WatchWheel();
    Drops->Watch(this, {Picture2, Image1});
}
