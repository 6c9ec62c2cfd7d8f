// The result file "Ostrich_input_info.txt" and the I/O unit all its writers share.
#pragma once

#include <string_view>

namespace kv {

inline constexpr int kResultUnit = 51;
inline constexpr std::string_view kResultFileName = "Ostrich_input_info.txt";

}  // namespace kv
