// Message lines of the parameter file reader: list-directed lines (one
// leading blank before the items; no items gives an empty line) to the
// console and to the log (kLogUnit).
#pragma once

#include <string_view>

#include "rundata/log_unit.h"
#include "rundata/run_state.h"
#include "toolkit/field_editor.h"

namespace kv {

// One text item on a console line; "" writes an empty line.
void par_console(RunState& st, std::string_view text);
void par_console(RunState& st, const FreeLine& line);
// One text item on a log line; "" writes an empty line.
void par_log(RunState& st, std::string_view text);
void par_log(RunState& st, const FreeLine& line);

}  // namespace kv
