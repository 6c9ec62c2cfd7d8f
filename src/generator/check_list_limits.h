// The limit report: reads the parameter list back from the result file,
// reports every listed value that lies outside the limits printed on its row,
// names the parameter file, and shows the report on the console and appends it
// to the result file. When the read-back ends at a row of the list (one whose
// name holds a blank or a comma) rather than after the list, the console and
// the log name that row and say that the rows from there on were not compared;
// the report itself stays as it is.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_LIST_LIMITS(RunState& rs);

}  // namespace kv
