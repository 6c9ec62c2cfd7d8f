// A run state on memory console and files with the result file open on unit
// 51 and a parameter store sized for a given number of classes, for the tests
// of the result file's writers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "rundata/run_state.h"
#include "toolkit/fixed_text.h"

namespace kv::testing {

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rs = std::make_unique<RunState>(console, fs);
    ASSERT_TRUE(rs->create_file_names());
    ASSERT_EQ(rs->units.open_readwrite(kResultUnit, kResultFileName), 0);
  }

  // Creates every per-class array of the store for `land` land-cover and
  // `river` river classes, all values 0.0 and every switch -1.0 (nothing
  // calibrated), with class names cls01, cls02, ... and riv01, riv02, ...
  void make_classes(std::int32_t land, std::int32_t river) {
    rs->classcount = land;
    rs->classcountLessOne = land - 1;
    rs->numriverclasses = river;
    ASSERT_TRUE(rs->NCLASS.allocate(land));
    ASSERT_TRUE(rs->RIVTYPE.allocate(river));
    for (std::int32_t i = 1; i <= land; ++i) rs->NCLASS(i) = fixed(numbered("cls", i), 10);
    for (std::int32_t i = 1; i <= river; ++i) rs->RIVTYPE(i) = fixed(numbered("riv", i), 10);
    ASSERT_TRUE(rs->SDCD.allocate(2, land));
    for (const ListedParameter& p : listed_parameters()) {
      const LimitSetInfo& set = limit_set(p.limitSet);
      const std::int64_t n = set.count(land, river);
      if (p.group != ParameterGroup::Global) {
        for (auto member : set.array) {
          if (member != nullptr) {
            ASSERT_TRUE(((*rs).*member).allocate(n));
          }
        }
      }
      for (std::int64_t i = 1; i <= n; ++i) set.dlt(*rs, i) = -1.0f;
    }
  }

  // The parameter of the table whose list name is `name`.
  static const ListedParameter& param(std::string_view name) {
    for (const ListedParameter& p : listed_parameters())
      if (p.listName == name) return p;
    throw std::runtime_error("no parameter " + std::string(name));
  }

  // Sets value, limits and switch of a parameter for class `cls` (any class
  // for a global one), as the store holds them (the sdcd value in row 2 of
  // SDCD, the sublimation rate per hour).
  void set(std::string_view name, std::int32_t cls, float value, float low, float high, float dlt) {
    const ListedParameter& p = param(name);
    const std::int64_t i = p.group == ParameterGroup::Global ? 1 : cls;
    const LimitSetInfo& set = limit_set(p.limitSet);
    set.value(*rs, i) = value;
    set.low(*rs, i) = low;
    set.hgh(*rs, i) = high;
    set.dlt(*rs, i) = dlt;
  }

  std::string result() { return fs.files[std::string(kResultFileName)]; }

  // The result file's lines, without their line ends.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::istringstream in(result());
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
  }

  static std::string numbered(const std::string& stem, std::int32_t i) {
    std::string digits = std::to_string(i);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return stem + digits;
  }

  // Shows blanks as middle dots: the notation in which rows are written here.
  static std::string dots(const std::string& text) {
    std::string out;
    for (char c : text) out += c == ' ' ? std::string("\xC2\xB7") : std::string(1, c);
    return out;
  }
  // The inverse: the middle dots of an expected row as blanks.
  static std::string blanks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\xC2\xB7") == 0) {
        out.push_back(' ');
        ++i;
      } else {
        out.push_back(text[i]);
      }
    }
    return out;
  }

  static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  static constexpr float kInf = std::numeric_limits<float>::infinity();

  MemoryConsole console;
  MemoryFileSystem fs;
  std::unique_ptr<RunState> rs;
};

}  // namespace kv::testing
