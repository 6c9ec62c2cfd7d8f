// Run-wide items that every part of the run shares: the file-name list, the
// event number and the three optimisation switches that the parameter file
// sets (and that the event and watershed readers, which run before it, see
// as 0).
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/arrays.h"

namespace kv {

struct RunCommon {
  static constexpr int kFileNameSlots = 601;
  static constexpr std::size_t kFileNameLength = 256;

  // File-name list: slot 1 the watershed file, slot 2 the parameter file,
  // slot 99 the event file; each slot 256 characters, blank-padded.
  Array1<std::string> FLN;
  // The number of the event being read (1: the first).
  std::int32_t eventNumber = 0;

  // The largest count of grid cells (and of grids) that the readers take from
  // a file: each sizes arrays of that many elements. A test or fuzz harness
  // may lower it to keep its storage small.
  std::int64_t maxGridCells = std::int64_t{1} << 31;

  // Optimisation switches from the parameter file (0 until it is read).
  std::int32_t iopt = 0;
  std::int32_t numa = 0;
  std::int32_t ddsflg = 0;

  // Creates FLN with 601 blank slots; false when the storage cannot be had.
  bool create_file_names() { return FLN.allocate(kFileNameSlots, std::string(kFileNameLength, ' ')); }
};

}  // namespace kv
