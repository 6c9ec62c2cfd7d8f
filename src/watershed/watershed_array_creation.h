// Creation of the watershed reader's program-wide arrays: one array at a time,
// through the test hook of WatershedData, with zero-filled storage.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/watershed_data.h"

namespace kv {

// Creates `array` with `count` elements (0 when negative); false when its
// storage cannot be had.
template <typename T>
bool create_array(WatershedData& data, Array1<T>& array, std::string_view name, int number,
                  std::int64_t count) {
  if (data.refuseArrayCreation && data.refuseArrayCreation(name, number)) return false;
  return array.allocate(count);
}

// Creates `array` with extents (rows, cols), each 0 when negative.
template <typename T>
bool create_array(WatershedData& data, Array2<T>& array, std::string_view name, int number,
                  std::int64_t rows, std::int64_t cols) {
  if (data.refuseArrayCreation && data.refuseArrayCreation(name, number)) return false;
  return array.allocate(rows, cols);
}

}  // namespace kv
