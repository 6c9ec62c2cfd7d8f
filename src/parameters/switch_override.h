// The optimisation switch ddsflg may be replaced from the one-value file
// "ddsflg_override.txt" (looked at only when the parameter file set ddsflg
// above 0); with ddsflg 1 the second wetland class then takes the first's
// fratio, fm, base and sublimation rate.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void OVERRIDE_DDSFLG_AND_EQUALISE_WETLANDS(RunState& rs);

}  // namespace kv
