// The parameter file reader: reads the sectioned parameter file named in
// FLN(fileSlot) on unit `unitNumber` into the parameter store, derives the
// dependent values, checks and corrects them and builds the latitude tables.
// Returns only when every phase has passed; a fatal condition stops the run.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

void READ_PAR_PARSER(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot);

}  // namespace kv
