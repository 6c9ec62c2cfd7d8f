// The run driver: banner, file-name list, result file, the three readers in
// order, the writers of "Ostrich_input_info.txt", the END box.
#pragma once

#include "rundata/run_state.h"

namespace kv {

// Carries one run from start to the normal end. A stop or run-time error is
// thrown as RunStop.
void GENERATE_OPTIMIZER_INPUT(RunState& rs);

}  // namespace kv
