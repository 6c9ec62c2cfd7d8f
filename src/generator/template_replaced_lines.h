// The lines of the parameter file that the template lines of the result
// replace. The user makes the template file from a copy of the parameter
// file, in which each template line replaces the line of its keyword: the
// line the model reads as that keyword, the later one where the keyword
// stands twice in its section. A template line whose keyword has no line in
// its section replaces none (it goes anywhere inside the section).
#pragma once

#include <vector>

#include "rundata/run_state.h"

namespace kv {

// Entry k is true when a template line replaces line k of the parameter file
// in LINE (entry 0 unused); worked out from the layout table the template
// lines are written from, and from the markers found and the keyword tables
// the sections read with.
std::vector<bool> template_replaced_lines(RunState& st);

}  // namespace kv
