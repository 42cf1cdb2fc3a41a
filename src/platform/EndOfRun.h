#pragma once

#include <mutex>

namespace quorvane {

// The program ends once. Whoever ends it, the window's thread or a watch on a
// thread of its own, holds this lock from its last change of a marker file to
// the exit, and every marker is written under it: no end is cut in half by
// another, and no marker appears after an end removed it.
std::recursive_mutex& EndOfRunLock();

}  // namespace quorvane
