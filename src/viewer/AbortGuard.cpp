#include "viewer/AbortGuard.h"

#include <QFile>

#include <cerrno>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorvane {

namespace {

// Without a change told (no inotify, or the folder replaced under its name),
// the marker is still looked for this often, and the watch put back.
constexpr std::chrono::milliseconds Fallback{250};
constexpr uint32_t Events = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB;

}  // namespace

AbortGuard::AbortGuard(QString folder, std::function<bool()> asked, std::function<void()> ask,
                       std::function<void()> takeOver, std::chrono::milliseconds grace)
    : Folder(std::move(folder)), Asked(std::move(asked)), Ask(std::move(ask)),
      TakeOver(std::move(takeOver)), Grace(grace)
{
    Changes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    Stop = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    Thread = std::thread([this] { Run(); });
}

AbortGuard::~AbortGuard()
{
    Stopping = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(Stop, &one, sizeof one);
    Thread.join();
    if (Changes >= 0)
        ::close(Changes);
    if (Stop >= 0)
        ::close(Stop);
}

void AbortGuard::SetHonoured(bool honoured)
{
    Honoured = honoured;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(Stop, &one, sizeof one);
}

bool AbortGuard::Wait(std::chrono::milliseconds time, bool onChanges)
{
    pollfd fds[2] = {{Stop, POLLIN, 0}, {Changes, POLLIN, 0}};
    const nfds_t count = onChanges && Changes >= 0 ? 2 : 1;
    const auto until = std::chrono::steady_clock::now() + time;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        const int n = ::poll(fds, count, int(qMax<qint64>(0, left.count())));
        if (Stopping)
            return false;
        if (n < 0 && errno == EINTR)
            continue;
        char events[4096];
        while (count == 2 && ::read(Changes, events, sizeof events) > 0) {
        }
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t read = ::read(Stop, &wakes, sizeof wakes);
        // A change, a wake or the time: the caller looks again. Only the
        // grace (no changes) waits out its whole time.
        if (onChanges || n <= 0 || std::chrono::steady_clock::now() >= until)
            return true;
    }
}

void AbortGuard::Run()
{
    const QByteArray folder = QFile::encodeName(Folder);
    for (;;) {
        // Cheap when the watch is there; a new folder under the name gets one.
        if (Changes >= 0)
            ::inotify_add_watch(Changes, folder.constData(), Events | IN_ONLYDIR);
        if (Honoured && Asked()) {
            Ask();
            if (!Wait(Grace, false))
                return;
            if (Honoured && Asked()) {
                TakeOver();
                return;
            }
            continue;
        }
        if (!Wait(Fallback, true))
            return;
    }
}

}  // namespace quorvane
