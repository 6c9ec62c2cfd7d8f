// Per-class arrays that the run driver creates for the parameter file reader.
#pragma once

#include <cstdint>

#include "toolkit/arrays.h"

namespace kv {

struct GeneratorData {
  Array1<std::int32_t> NSDC;
  Array1<float> SNOCAP;
  Array1<std::int32_t> IDUMP;
};

}  // namespace kv
