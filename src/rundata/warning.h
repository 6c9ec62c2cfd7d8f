// Warnings for the user about input that reads, but not as it was meant: one
// free-format line "Warning: <what>" on the console and the same line in the
// log (kLogUnit, "fort.98"). A warning changes nothing that is read or stored.
// The input text a warning quotes is written with its control bytes as
// escapes ("\r", "\t", "\x1b"), so that no warning moves the terminal's
// cursor or hides part of itself; bytes from 80 up are written as they are.
#pragma once

#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Writes " Warning: <what>" to the console and to the log, control bytes
// escaped.
void warn(RunState& rs, std::string_view what);

}  // namespace kv
