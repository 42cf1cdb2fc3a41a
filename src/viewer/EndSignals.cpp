/*
 * Carries signals out of their handler into the event loop: the handler writes one byte to the
 * first socket, and a notifier on the second passes each byte to the callback. The pair is shared
 * at file level because a handler gets no context, and it is made before any handler is installed.
 */
#include "viewer/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace quorvane {

namespace {

int SignalSockets[2] = {-1, -1};

extern "C" void OnEndSignal(int signal)
{
    // The write may change errno under the interrupted code, which might be about to read it.
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &number, 1);
    errno = saved;
}

}  // namespace

void WatchEndSignals(QObject* owner, std::function<void(int)> ended)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSockets) != 0) {
        qWarning("Signals are not watched: %s", std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [ended = std::move(ended)] {
        char number = 0;
        while (::read(SignalSockets[1], &number, 1) == 1)
            ended(number);
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

void EndBySignal(int signal)
{
    // With OnEndSignal still installed, raise would only queue a byte and return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(SignalEndStatus(signal));  // only when the signal did not end the program
}

}  // namespace quorvane
