#pragma once

#include <optional>

namespace quorvane {

// `quorvane --export-booklet FILE OUT.pdf`: the booklet of File > Export
// Booklet, made without a window or a display. When the arguments ask for it,
// it runs before any application object exists and gives the exit status: 0
// when written, 2 with a message on standard error when the file cannot be
// read or the booklet cannot be written. Other arguments give nothing.
std::optional<int> RunBookletCommand(int argc, char* argv[]);

}  // namespace quorvane
