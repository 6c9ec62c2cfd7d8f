// The note lines between the parameter list and the template lines, and the
// template lines of the ten global parameters: ":keyword,value" or, when the
// parameter is calibrated, ":keyword,<Ostrich name>". The value is written as
// the list shows it (a general real field of 15 columns, six significant
// digits): the model's parameter file holds what the template line holds.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void WRITE_NOTES(RunState& rs);
void WRITE_GLOBAL_TEMPLATE_LINES(RunState& rs);

}  // namespace kv
