// Value checks after the class roles: fmadjust without limits, the water
// class's fpet, pwp and spore floors, the sublimation factor cap, the tempa3
// floor, interception capacities and evaporation weights derived again with
// a second floor on the capacities, the ak2/ak2fs upper bound, flz warnings,
// and the soil potentials derived again.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void CHECK_VALUES(RunState& rs);

}  // namespace kv
