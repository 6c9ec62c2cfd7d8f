// Watershed scalars, per-grid arrays, class fractions and model work arrays
// that the watershed file reader leaves for the rest of the run.
#pragma once

#include <cstdint>

namespace kv {

struct WatershedData {
  // Filled by the watershed file reader.
  std::int32_t classcount = 0;
  std::int32_t classcountLessOne = 0;
  std::int32_t numriverclasses = 0;
  std::int32_t totalnumofgrids = 0;
  std::int32_t numgridsinbasin = 0;
};

}  // namespace kv
