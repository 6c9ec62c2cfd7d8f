// Land-cover class names and class roles: the usual spellings of glacier,
// wetland and water become one lower-case form, the glacier class is
// recorded, glacier-melt tracing is switched off without a glacier class,
// and the wetland class position, rec values and the water class's negative
// conductivities are enforced.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_CLASS_NAMES(RunState& rs);

}  // namespace kv
