// The limit report: reads the parameter list back from the result file,
// reports every listed value that lies outside the limits printed on its row,
// names the parameter file, and shows the report on the console and appends it
// to the result file.
//
// Each row is read back knowing its name field as the list writer wrote it
// (the one layout table gives it): the value, lower limit and upper limit are
// read from the printed text after that field, so every row is compared on
// its own printed numbers whatever its class name holds (a blank, comma,
// slash, tab or quote), and an error line names the row by the first ten
// characters of its field. A row that does not read back as it was written
// (it does not begin with its name field, three numbers do not follow it, or
// the file ends before it) is a run-time error naming the file and line.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_LIST_LIMITS(RunState& rs);

}  // namespace kv
