#pragma once

namespace quorvane {

// `quorvane --check FILE...`: reads each project file as Open File does,
// without a window or a display, and reports on it (see ReportOfCheck);
// writes nothing anywhere. The exit status is CheckStatus's; 2 also when no
// file is named.
inline constexpr char CheckOption[] = "--check";
bool IsCheckCommand(int argc, char** argv);
int RunCheckCommand(int argc, char** argv);

}  // namespace quorvane
