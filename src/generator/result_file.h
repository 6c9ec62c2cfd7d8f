// The result file "Ostrich_input_info.txt", on the result unit all its writers share.
#pragma once

#include <string_view>

#include "rundata/log_unit.h"

namespace kv {

inline constexpr std::string_view kResultFileName = "Ostrich_input_info.txt";

}  // namespace kv
