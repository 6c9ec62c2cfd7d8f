// The log of the run: errors, warnings and notices that the readers and
// writers copy from the console. The unit is written without being opened, so
// it becomes "fort.98" in the working directory.
#pragma once

namespace kv {

inline constexpr int kLogUnit = 98;

}  // namespace kv
