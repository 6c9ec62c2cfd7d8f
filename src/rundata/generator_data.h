// Data of the main program: the per-class arrays it creates for the parameter
// file reader, and the work storage of the template lines and the limit
// report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/arrays.h"

namespace kv {

struct GeneratorData {
  static constexpr std::size_t kClassFieldCount = 99;
  static constexpr std::size_t kClassFieldLength = 14;
  static constexpr std::size_t kLineLength = 72;

  // Created by the run driver with classcountLessOne + 1 entries and filled
  // by the parameter file reader from its snow section; nothing here reads them.
  Array1<std::int32_t> NSDC;
  Array1<float> SNOCAP;
  Array1<std::int32_t> IDUMP;

  // Class-field table of the per-class template lines: entry i (from 0 here)
  // holds the 14-character class field of class i + 1 of the line being
  // built. It starts with 99 entries and grows when a line has more classes.
  std::vector<std::string> COL = std::vector<std::string>(kClassFieldCount, std::string(kClassFieldLength, ' '));
  // 72-character work buffer (LINE of the main program) of the template
  // lines and the limit report; named apart from the parameter reader's LINE
  // table, which the run state also holds.
  std::string LINE72 = std::string(kLineLength, ' ');
};

}  // namespace kv
