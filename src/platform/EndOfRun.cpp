/*
 * Hands out one process-wide recursive mutex, built on the first call.
 */
#include "platform/EndOfRun.h"

namespace quorvane {

std::recursive_mutex& EndOfRunLock()
{
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace quorvane
