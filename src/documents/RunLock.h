#pragma once

#include <QString>

namespace quorvane {

// Every run holds a shared lock on the program folder while it runs, so that
// a starting run can tell whether the swap files there may belong to a live
// run (its open tabs) or were left by runs that crashed or were killed. The
// lock is the system's (flock on the folder itself): it goes with the process
// however the process ends, and nothing is written to the folder.
class RunLock {
public:
    // Looks whether another run holds the folder, then takes this run's share.
    explicit RunLock(const QString& programFolder);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // No other run held the folder when this one started. Also true when the
    // folder could not be locked at all: there is nothing to tell then.
    bool Alone() const { return WasAlone; }

private:
    int Fd = -1;
    bool WasAlone = true;
};

}  // namespace quorvane
