#pragma once

namespace quorvane {

// With QUORVANE_TRACE_START set, writes to standard error how long after the
// run began (RunStartNs) the start reached `step`; otherwise does nothing.
// For finding where a viewer's start-up time goes.
void StartTrace(const char* step);

}  // namespace quorvane
