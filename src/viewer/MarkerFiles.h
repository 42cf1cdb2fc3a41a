#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace quorvane {

// How a controller's run ends. Each end leaves the marker files in its own
// way, so that the controller can tell which it was once the viewer is gone.
enum class RunEnd {
    Confirmed,  // the operator pressed OK
    TimedOut,   // the count-down ran out
    Aborted,    // the controller asked for the end
    Closed,     // the window was closed, or the program told to end
};

// A marker the viewer could not write, and why.
struct MarkerFailure {
    QString Name;
    QString Reason;
};

// The marker files through which a controller and its viewer hand-shake, in
// the program folder. Only this class knows their names, what the viewer
// writes into them, and what the start of a run and each end do to them.
// Every write replaces the file as a whole (a link in its place included) and
// is made under EndOfRunLock, so that no marker appears after an end removed
// it; a marker that is not there to remove is passed over.
class MarkerFiles {
public:
    explicit MarkerFiles(QString folder);

    // Writes ahead, on a thread of its own, the markers that the start
    // writes, unnamed and flushed, so that the start itself only has to name
    // them: a flush can take long on a busy disk. Nothing shows in the
    // folder before the start; a start that never comes leaves nothing.
    void PrepareStart();

    // The start of a controller's run that began at runStartNs: the markers
    // of an earlier run go, and the controller is told that the viewer runs.
    // Returns the first marker that could not be written.
    std::optional<MarkerFailure> Start(qint64 runStartNs) const;

    // Whether the controller asks for the end: its marker is a file there.
    bool AbortAsked() const;
    // The same for a marker meant for the run that began at runStartNs (one
    // an earlier run left is not); safe on any thread.
    bool AbortAskedSince(qint64 runStartNs) const;

    // Leaves the markers as the end does. Returns the first marker that could
    // not be written, which the end passes over.
    std::optional<MarkerFailure> Settle(RunEnd end) const;

    // The names as a sentence lists them: "one.txt, two.txt and three.txt".
    static QString Listing();

private:
    struct StartAhead;
    QString Folder;
    std::shared_ptr<StartAhead> Ahead;  // taken by the first start
};

}  // namespace quorvane
