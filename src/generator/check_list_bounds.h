// The bounds check after the limit report. Ostrich stops before its first
// model run on a parameter whose upper bound lies below its lower bound
// ("incorrect bounds"), while the limit report names such a row only by its
// value ("value < lower limit", or "value > upper limit"), which blames the
// value. Low and high limits swapped in the parameter file (":pwrlow 3.0",
// ":pwrhgh 0.5"), a limit given for some classes only while the others keep
// their preset, and an upper limit of rlake that the reader lowers to
// 1.0E-08 all give such rows. The list and the report stay as they are; the
// check only warns. Equal limits are accepted.
#pragma once

#include <string>

#include "rundata/run_state.h"

namespace kv {

// One warning for each list row whose upper limit, as the row prints it (what
// Ostrich reads), lies below its lower limit: the row's file and line, its
// name, both limits as printed and where each comes from (the parameter file
// line that set it, its preset, or the reader that lowered it).
void CHECK_LIST_BOUNDS(RunState& rs);

}  // namespace kv
