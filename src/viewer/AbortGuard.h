#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace quorvane {

// Watches the program folder for a controller's abort marker on a thread of
// its own, so that an abort ends the viewer at once whatever the window's
// thread is doing: laying out a long text, waiting in a dialog, or blocked on
// a log nobody reads. Asked tells, on the watch's thread, whether a marker
// meant for this run is there (MarkerFiles::AbortAskedSince); it is asked
// again whenever the folder changes. When it is, the window's thread is asked
// first; Ask runs on the watch's thread and may only post. When the marker is
// still there after the grace, the window's thread did not answer, and the
// watch calls TakeOver, which ends the program and does not return. (Should
// it return, as a test's does, the watch stops.)
class AbortGuard {
public:
    AbortGuard(QString folder, std::function<bool()> asked, std::function<void()> ask,
               std::function<void()> takeOver, std::chrono::milliseconds grace);
    ~AbortGuard();
    AbortGuard(const AbortGuard&) = delete;
    AbortGuard& operator=(const AbortGuard&) = delete;

    // While the operator's mode key has the editor on, an abort waits.
    void SetHonoured(bool honoured);

private:
    void Run();
    // Waits until the time passes (or with onChanges, until the folder
    // changes or the guard is woken); false when the guard stops.
    bool Wait(std::chrono::milliseconds time, bool onChanges);

    const QString Folder;
    const std::function<bool()> Asked;
    const std::function<void()> Ask;
    const std::function<void()> TakeOver;
    const std::chrono::milliseconds Grace;
    std::atomic<bool> Honoured{true};
    std::atomic<bool> Stopping{false};
    int Changes = -1;  // inotify
    int Watch = -1;
    int Stop = -1;  // eventfd
    std::thread Thread;
};

}  // namespace quorvane
