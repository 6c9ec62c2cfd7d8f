// First corrections after the parameter file is closed: the close notice, the
// rlake value and its upper limit pulled down to 1.0e-8, and the routing
// values of each basin grid's river class copied to the grid.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

// `unitNumber` and `fileSlot` are those of the parameter file, for the close
// notice. Stops the run when a basin grid's river class (IBN) lies outside
// 1..numriverclasses or numgridsinbasin exceeds totalnumofgrids.
void CORRECT_RIVER_CLASSES(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot);

}  // namespace kv
