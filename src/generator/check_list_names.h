// The name check after the limit report. Ostrich reads a row's name up to
// its first white space and the next item as the initial value, so a name
// that holds a blank or tab (class "Open Water" gives "flz_Open W") stops it
// at the start. It puts parameter values into the template file by plain
// substring search for each name, so it also stops before its first model run
// when a name is written twice or lies inside another name ("NON-UNIQUE
// PARAMETER NAME"). Per-class names keep only six characters of the class
// name, so classes "river1" and "river10" both give "flz_river1", and "lake"
// and "lake2" give "fm_lake" inside "fm_lake2". The names and the result file
// stay as they are (template files rely on them); the check only warns.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "rundata/run_state.h"

namespace kv {

// The lines naming the names Ostrich refuses among the list rows' name
// fields `nameFields` (in list order): first one line per field in which a
// further item follows the name ("flz_Open W holds a blank: Ostrich reads
// flz_Open and then W"; white space that only ends the field is fine); then,
// on the names as Ostrich reads them, one line per name given more than once
// ("flz_river1 is written 2 times"); then one line per pair of a shorter name
// inside a longer one ("fm_lake is part of fm_lake2"), in the list order of
// the longer name, then of the shorter. Each group in the order of first
// occurrence; empty when there is nothing to say.
std::vector<std::string> refused_name_lines(std::span<const std::string> nameFields);

// Checks the names of the rows the parameter list holds, as Ostrich reads
// them, and when any are refused writes a warning to the console and to the
// log on unit 98; writes nothing otherwise.
void CHECK_LIST_NAMES(RunState& rs);

}  // namespace kv
