#pragma once

#include <QObject>

#include <functional>

namespace quorvane {

// Delivers SIGTERM, SIGINT and SIGHUP as calls of ended(signal) on the thread
// of owner, from its event loop: the handler only writes the signal's number
// into a socket pair (all a handler may safely do), and a notifier reads it.
// A signal the program was started with ignored stays ignored. Call it once,
// before anything a signal should not cut short.
void WatchEndSignals(QObject* owner, std::function<void(int)> ended);

// Ends the program as the signal does when nobody handles it.
[[noreturn]] void EndBySignal(int signal);

// The exit status of a program that a signal ended, as a shell reports it.
constexpr int SignalEndStatus(int signal)
{
    return 128 + signal;
}

}  // namespace quorvane
