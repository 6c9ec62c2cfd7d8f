// The checks and corrections that follow the close of the parameter file,
// in their fixed order, and the latitude tables last.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

// Runs CORRECT_RIVER_CLASSES, CHECK_CLASS_RANGES, CHECK_CHANNEL_PARAMETERS,
// CHECK_CLASS_NAMES, CHECK_VALUES, OVERRIDE_DDSFLG_AND_EQUALISE_WETLANDS and
// BUILD_LATITUDE_TABLES. `unitNumber` and `fileSlot` are the parameter
// file's, for the close notice.
void CHECK_AND_CORRECT_PARAMETERS(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot);

}  // namespace kv
