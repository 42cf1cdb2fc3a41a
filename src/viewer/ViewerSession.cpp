#include "viewer/ViewerSession.h"

#include <chrono>
#include <mutex>

#include "documents/Paths.h"
#include "platform/EndOfRun.h"
#include "platform/Platform.h"
#include "viewer/AbortGuard.h"
#include "viewer/EndSignals.h"
#include "viewer/FolderWatch.h"
#include "viewer/RunStart.h"

namespace quorvane {

ViewerSession::ViewerSession(Platform& plat, bool controlled, ViewerWindow window, QObject* parent)
    : QObject(parent), Plat(plat), IsControlled(controlled), Window(std::move(window)),
      Markers(plat.ProgramFolder())
{
    if (IsControlled)
        Markers.PrepareStart();
    if (!IsControlled || !Plat.EndsFromAnyThread())
        return;
    // Long enough for an idle window to answer first, short enough that the
    // viewer is gone well within 100 ms of the marker.
    constexpr std::chrono::milliseconds grace{30};
    Guard = std::make_unique<AbortGuard>(
        Plat.ProgramFolder(), [markers = Markers] { return markers.AbortAskedSince(RunStartNs()); },
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { LookForAbort(); }, Qt::QueuedConnection);
        },
        // On the guard's thread: nothing of the window is touched.
        [this] {
            End({RunEnd::Aborted, 0, ExitWay::AtOnce});
        },
        grace);
}

ViewerSession::~ViewerSession() = default;

void ViewerSession::WriteStartMarkers()
{
    // Only an abort marker older than this run is stale. One that the
    // controller wrote while this viewer was starting must still end it: the
    // abort watch finds it at its first look.
    const std::optional<MarkerFailure> failure = Markers.Start(RunStartNs());
    if (!failure)
        return;
    // The controller waits for the marker in vain: its log and the operator
    // are told once.
    const QString text = QStringLiteral("Cannot write ") + failure->Name + QStringLiteral(" in ")
                         + ElidedPath(Plat.ProgramFolder()) + QStringLiteral("\r\n")
                         + failure->Reason;
    qWarning("%s", qUtf8Printable(text));
    Window.TellWhenStarted(text);
}

void ViewerSession::ArmAbortWatch()
{
    if (!Window.ShowsViewer())
        return;
    if (!AbortWatch) {
        AbortWatch = new FolderWatch(Plat.ProgramFolder(), this);
        connect(AbortWatch, &FolderWatch::Changed, this, [this] { LookForAbort(); });
    }
    // A marker made before the watch began makes no change the watch could see.
    LookForAbort();
}

void ViewerSession::WatchTick()
{
    // The folder watch sees an abort at once; this look is the fallback.
    if (AbortWatch)
        AbortWatch->Rearm();
    LookForAbort();
}

void ViewerSession::LookForAbort()
{
    if (Window.ShowsViewer() && Markers.AbortAsked())
        End({RunEnd::Aborted});
}

void ViewerSession::HonourAborts(bool honoured)
{
    if (Guard)
        Guard->SetHonoured(honoured);
    if (honoured)
        LookForAbort();
}

void ViewerSession::TakeTimeOut(qint16 ticks)
{
    // A count of none would never end.
    TimeOutTicks = qMax<qint16>(1, ticks);
    TimeOutEnabled = true;
}

void ViewerSession::CountDown()
{
    Window.ShowCountDown(QStringLiteral("Time remaining: ")
                         + QString::number(TimeOutTicks - TimeOutElapsed - 1));
    ++TimeOutElapsed;
    if (TimeOutElapsed >= TimeOutTicks) {
        Window.StopCountDown();
        End({RunEnd::TimedOut});
    }
}

std::optional<RunEnd> ViewerSession::EditorEnd() const
{
    if (!IsControlled)
        return std::nullopt;
    return Markers.AbortAsked() ? RunEnd::Aborted : RunEnd::Closed;
}

void ViewerSession::End(const Ending& ending)
{
    const std::lock_guard lastEnd(EndOfRunLock());
    if (ending.Markers)
        Markers.Settle(*ending.Markers);  // a marker that cannot be written is passed over
    switch (ending.Way) {
    case ExitWay::Normal:
        Window.EndWindow();
        break;
    case ExitWay::AtOnce:
        break;
    case ExitWay::BySignal:
        EndBySignal(ending.Status);
    }
    Plat.EndProgram(ending.Status);
    Q_UNREACHABLE();  // the attribute is not followed through the virtual call
}

}  // namespace quorvane
