#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "viewer/MarkerFiles.h"

namespace quorvane {

class AbortGuard;
class FolderWatch;
class Platform;

// What a viewer session asks of the window it runs in.
struct ViewerWindow {
    // Whether the window shows a controller's viewer, which a controller's
    // abort ends: not the editor the operator's mode key brought up, nor a
    // preview of the viewer in the editor's run.
    std::function<bool()> ShowsViewer;
    // The count-down as the operator sees it, and its timer's stop.
    std::function<void(const QString& text)> ShowCountDown;
    std::function<void()> StopCountDown;
    // The window's part of an end on its thread: this run's swap files go.
    std::function<void()> EndWindow;
    // Tells the operator once the start is over.
    std::function<void(const QString& text)> TellWhenStarted;
};

// How the program goes once the markers are settled.
enum class ExitWay {
    Normal,    // on the window's thread: the window's part, then the exit status
    AtOnce,    // from any thread: nothing of the window is touched
    BySignal,  // the signal's own end: the window's files stay, as after a crash
};

// One end of the run.
struct Ending {
    std::optional<RunEnd> Markers;  // none: every marker stays as it is
    int Status = 0;                 // the exit status; with BySignal, the signal
    ExitWay Way = ExitWay::Normal;
};

// The viewer's side of a controller's run, from the first moment of the run
// to its end: the marker files, the watches for the controller's abort (the
// folder watch on the window's thread, the guard on a thread of its own), the
// count-down, and the one routine through which every run ends, whoever ends
// it. In a run no controller started it only ends the run.
class ViewerSession : public QObject {
    Q_OBJECT
public:
    // A controller's run is guarded against a stuck window from here on.
    ViewerSession(Platform& plat, bool controlled, ViewerWindow window, QObject* parent = nullptr);
    ~ViewerSession() override;

    bool Controlled() const { return IsControlled; }

    // The end of the viewer's start: the markers of an earlier run go, and
    // the controller is told that the viewer runs. When that fails, the log
    // is told at once and the operator once the start is over.
    void WriteStartMarkers();
    // The start is over: the program folder is watched on the window's
    // thread from here on, and an abort already there ends the viewer.
    void ArmAbortWatch();
    // Timer4's look: puts a lost watch back, and ends the viewer on an abort.
    void WatchTick();
    // Ends the viewer when the controller asks for it (and the window shows it).
    void LookForAbort();
    // While the operator's mode key has the editor on, an abort waits; it is
    // answered the moment the viewer is back.
    void HonourAborts(bool honoured);

    // The count-down: ticks of a second given by the command line, and the
    // ones counted so far (never reset).
    bool TimeOutEnabled = false;
    qint16 TimeOutTicks = 0;
    qint16 TimeOutElapsed = 0;
    void TakeTimeOut(qint16 ticks);
    // One tick of the count-down; the last one ends the viewer.
    void CountDown();

    // How an end from the editor leaves the markers: in a controller's run
    // as the viewer's end would, a waiting abort answered; in a run no
    // controller started, as they are.
    std::optional<RunEnd> EditorEnd() const;
    // Every end of the run: the markers as the end leaves them, then the
    // program goes its way with the status. The end holds EndOfRunLock from
    // its first marker to the exit, so no other end (the guard's, on its own
    // thread) cuts it in half.
    [[noreturn]] void End(const Ending& ending);

    // The window thread's watch of the program folder, once the start is over.
    FolderWatch* AbortWatch = nullptr;

private:
    Platform& Plat;
    const bool IsControlled;
    const ViewerWindow Window;
    MarkerFiles Markers;
    // Last: it stops before anything it calls goes.
    std::unique_ptr<AbortGuard> Guard;
};

}  // namespace quorvane
