// The note lines between the parameter list and the template lines, and the
// template lines of the ten global parameters: ":keyword,value" or, when the
// parameter is calibrated, ":keyword,<Ostrich name>".
#pragma once

#include "rundata/run_state.h"

namespace kv {

void WRITE_NOTES(RunState& rs);
void WRITE_GLOBAL_TEMPLATE_LINES(RunState& rs);

}  // namespace kv
