// The limit report: reads the parameter list back from the result file,
// reports every listed value that lies outside the limits printed on its row,
// names the parameter file, and shows the report on the console and appends it
// to the result file.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_LIST_LIMITS(RunState& rs);

}  // namespace kv
