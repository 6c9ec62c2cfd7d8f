// Land-cover class and global coefficient range checks: conductivities must
// be positive, fratio and its limits must lie in range (all stop the run);
// a7 draws a warning, a3, a4, a9 and a10 out of range take a default, a12
// not given draws a notice, and the notices pause at most twice.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_CLASS_RANGES(RunState& rs);

}  // namespace kv
