// The fast abort watch: a controller's abort.txt ends the viewer the moment it
// is made, not at the next half-second tick of Timer4, which still looks as
// well and puts a lost watch back.
#include "ui/frmMain.h"
#include "viewer/FolderWatch.h"

void frmMain::ArmAbortWatch()
{
    if (!AbortWatch) {
        AbortWatch = new quorvane::FolderWatch(Plat.ProgramFolder(), this);
        connect(AbortWatch, &quorvane::FolderWatch::Changed, this, [this] { CheckAbortMarker(); });
    }
    // A marker made before the watch began makes no change the watch could see.
    CheckAbortMarker();
}
