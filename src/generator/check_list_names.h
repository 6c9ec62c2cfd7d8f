// The name check after the limit report. Ostrich puts parameter values into
// the template file by plain substring search for each name, so it stops
// before its first model run when a name is written twice or lies inside
// another name ("NON-UNIQUE PARAMETER NAME"). Per-class names keep only six
// characters of the class name, so classes "river1" and "river10" both give
// "flz_river1", and "lake" and "lake2" give "fm_lake" inside "fm_lake2". The
// names and the result file stay as they are (template files rely on them);
// the check only warns.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "rundata/run_state.h"

namespace kv {

// The lines naming the names Ostrich refuses among `names` (in list order):
// first one line per name given more than once ("flz_river1 is written 2
// times"), in the order of first occurrence; then one line per pair of a
// shorter name inside a longer one ("fm_lake is part of fm_lake2"), in the
// list order of the longer name, then of the shorter. Empty when none.
std::vector<std::string> refused_name_lines(std::span<const std::string> names);

// Checks the names of the rows the parameter list holds, as Ostrich reads
// them, and when any are refused writes a warning to the console and to the
// log on unit 98; writes nothing otherwise.
void CHECK_LIST_NAMES(RunState& rs);

}  // namespace kv
