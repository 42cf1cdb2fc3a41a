/*
 * Prints a step's time since the run began; the environment variable is looked up once, at the
 * first call, so setting it later changes nothing.
 */
#include "viewer/StartTrace.h"

#include <QtGlobal>

#include <cstdio>
#include <ctime>

#include "viewer/RunStart.h"

namespace quorvane {

void StartTrace(const char* step)
{
    static const bool on = qEnvironmentVariableIsSet("QUORVANE_TRACE_START");
    if (!on)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ns = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec - RunStartNs();
    std::fprintf(stderr, "start %8.1f ms  %s\n", double(ns) / 1e6, step);
}

}  // namespace quorvane
