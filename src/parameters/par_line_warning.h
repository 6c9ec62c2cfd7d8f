// The one warning a line of the parameter file gets: every check that finds
// a line read otherwise than it is written says so here, and a line that has
// had its warning gets no other, whichever section looks at it next.
#pragma once

#include <cstdint>
#include <string>

#include "rundata/run_state.h"

namespace kv {

// One warning about line `lineNumber` of the parameter file, on the console
// and in the log: "<file>:<line>: <what>"; nothing when `what` is empty or
// the line has had its one warning.
void warn_par_line(RunState& st, std::int32_t lineNumber, const std::string& what);

}  // namespace kv
