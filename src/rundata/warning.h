// Warnings for the user about input that reads, but not as it was meant: one
// free-format line "Warning: <what>" on the console and the same line in the
// log (kLogUnit, "fort.98"). A warning changes nothing that is read or stored.
#pragma once

#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Writes " Warning: <what>" to the console and to the log.
void warn(RunState& rs, std::string_view what);

}  // namespace kv
