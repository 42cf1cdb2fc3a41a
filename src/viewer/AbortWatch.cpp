// The abort watches. On the window's thread the folder watch sees a
// controller's abort marker the moment it is made, not at the next half-second
// tick of Timer4, which still looks as well and puts a lost watch back. On a
// thread of its own, the guard ends the viewer when the window's thread is
// too busy to answer.
#include "platform/EndOfRun.h"
#include "ui/frmMain.h"
#include "viewer/AbortGuard.h"
#include "viewer/FolderWatch.h"
#include "viewer/RunStart.h"

void frmMain::ArmAbortWatch()
{
    if (!AbortWatch) {
        AbortWatch = new quorvane::FolderWatch(Plat.ProgramFolder(), this);
        connect(AbortWatch, &quorvane::FolderWatch::Changed, this, [this] { CheckAbortMarker(); });
    }
    // A marker made before the watch began makes no change the watch could see.
    CheckAbortMarker();
}

void frmMain::StartAbortGuard()
{
    if (!ControlledRun() || !Plat.EndsFromAnyThread())
        return;
    // Long enough for an idle window to answer first, short enough that the
    // viewer is gone well within 100 ms of the marker.
    constexpr std::chrono::milliseconds grace{30};
    AbortGuardThread = std::make_unique<quorvane::AbortGuard>(
        Plat.ProgramFolder(),
        [markers = Markers] { return markers.AbortAskedSince(quorvane::RunStartNs()); },
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { CheckAbortMarker(); }, Qt::QueuedConnection);
        },
        [this, markers = Markers] {
            // On the guard's thread: the markers as any abort leaves them,
            // then the end. Nothing of the window is touched here.
            const std::lock_guard ending(quorvane::EndOfRunLock());
            markers.Settle(quorvane::RunEnd::Aborted);
            Plat.EndProgram();
        },
        grace);
}
