#pragma once

#include <QString>

namespace quorvane {

// When this run began, in nanoseconds since 1970 UTC: the moment the system
// started the process (before the program's libraries were even loaded), or
// where the system does not tell, the first call of this function, which
// main() makes first thing.
qint64 RunStartNs();

// Whether a marker last written at writtenNs was left by an earlier run
// rather than meant for a run that began at runStartNs. A controller that
// starts the viewer through a wrapper (a shell, `timeout`) may write its
// marker before the wrapper has started the viewer's process, so a marker
// written less than LaunchSlackNs before the run still belongs to it. A file
// system that keeps whole seconds only (the time has no fraction: coarse) may
// have cut up to two seconds off the true time, and the clocks that stamp
// files and processes tick in steps of up to 10 ms; a marker that might be
// within the slack is never taken for stale.
constexpr qint64 LaunchSlackNs = 2'000'000'000;
bool WrittenBeforeRun(qint64 writtenNs, bool coarse, qint64 runStartNs);

// Whether the marker file at path exists and was written before the run.
bool MarkerIsStale(const QString& path, qint64 runStartNs);

}  // namespace quorvane
