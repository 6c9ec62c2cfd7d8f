// The watershed file reader: reads the ENSIM r2c watershed file named in a
// slot of the file-name list into the watershed scalars, the grid arrays, the
// class fractions and the model work arrays of the run.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

// Reads the watershed file named in FLN(fileSlot) on unit `unitNumber`
// (the run passes 31 and 1). Stops the run with a message on a missing or
// malformed file.
void READ_SHED_EF(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot);

}  // namespace kv
