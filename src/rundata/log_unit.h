// The numbered units of the product that readers and writers share without
// opening them by name themselves.
//
// The log of the run: errors, warnings and notices that the readers and
// writers copy from the console. The unit is written without being opened, so
// it becomes "fort.98" in the working directory.
//
// The result unit: the run driver connects it to "Ostrich_input_info.txt"
// before the readers run; the event and watershed readers write a few lines
// to it, and the writers the whole result. When the result file cannot be
// opened, the first line written connects it to "fort.51".
#pragma once

namespace kv {

inline constexpr int kLogUnit = 98;
inline constexpr int kResultUnit = 51;

}  // namespace kv
