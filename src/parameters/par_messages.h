// Message lines of the parameter file reader: list-directed lines (one
// leading blank before the items; no items gives an empty line) to the
// console and to the log on unit 98.
#pragma once

#include <string_view>

#include "rundata/run_state.h"
#include "toolkit/field_editor.h"

namespace kv {

inline constexpr int kParLogUnit = 98;

// One text item on a console line; "" writes an empty line.
void par_console(RunState& st, std::string_view text);
void par_console(RunState& st, const FreeLine& line);
// One text item on a log line; "" writes an empty line.
void par_log(RunState& st, std::string_view text);
void par_log(RunState& st, const FreeLine& line);

}  // namespace kv
