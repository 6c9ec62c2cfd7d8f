// The land-cover classes that play a role sit at fixed positions counted back
// from the last class (water class classcount-1, wetland pair classcount-3 and
// classcount-2). Before such a position indexes a class array, the class
// count must be large enough for it.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Stops the run with a message naming the parameter and watershed files when
// classcount is below `minimum`, the count that `roles` (for example "the
// water class (class classcount-1)") needs.
void REQUIRE_CLASS_ROLES(RunState& rs, std::int32_t minimum, std::string_view roles);

}  // namespace kv
