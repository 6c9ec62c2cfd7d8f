// Basins with many river classes: their per-river-class lines in the
// parameter file run far past 512 characters (and the template lines the
// program writes for them, which Ostrich fills back in, longer still). Every
// river class must reach the parameter list with its own name, value and
// limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hardening/small_basin.h"
#include "toolkit/field_editor.h"
#include "toolkit/list_reader.h"

namespace kv::hardening {
namespace {

// "rv07": distinct in its first six characters, so every Ostrich name differs.
std::string river_name(int i) { return (i < 10 ? "rv0" : "rv") + std::to_string(i); }

// A value written as parameter files write them, nine characters and more:
// "7.000E-06".
std::string written(int i, int exponent) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.000E%03d", i, exponent);
  return text;
}

// One per-river-class line: the keyword, then one value per river class.
std::string river_line(const std::string& keyword, int classes, int exponent) {
  std::string line = keyword;
  for (int i = 1; i <= classes; ++i) line += " " + written(i, exponent) + ",";
  return line + "\n";
}

// The small basin's working directory with `classes` river classes: the
// watershed header says so, and the parameter file's routing sections give
// flz and its limits for every river class.
RunEnd run_with_river_classes(int classes) {
  std::string shed = replaced(kShedFile, ":NumRiverClasses 2", ":NumRiverClasses " + std::to_string(classes));
  if (classes == 1) shed = replaced(shed, "1 2 2\n1 2 0\n", "1 1 1\n1 1 0\n");  // every grid in class 1
  std::string names = ":RiverClassName";
  for (int i = 1; i <= classes; ++i) names += "  " + river_name(i);
  std::string routing = ":RoutingParameters\n:RiverClasses " + std::to_string(classes) + "\n" + names + "\n" +
                        river_line(":flz", classes, -6) + river_line(":pwr", classes, -1) +
                        river_line(":r1n", classes, -2) + river_line(":r2n", classes, -2) +
                        river_line(":theta", classes, -2) + river_line(":widep", classes, 1) +
                        river_line(":kcond", classes, -2) + ":EndRoutingParameters\n";
  std::string limits = ":RoutingParLimits\n" + river_line(":flzdlt", classes, -1) +
                       river_line(":flzlow", classes, -7) + river_line(":flzhgh", classes, -5) +
                       ":EndRoutingParLimits\n";
  std::string par = kParFile;
  par.replace(par.find(":RoutingParameters"),
              par.find(":EndRoutingParameters\n") + 22 - par.find(":RoutingParameters"), routing);
  par.replace(par.find(":RoutingParLimits"),
              par.find(":EndRoutingParLimits\n") + 21 - par.find(":RoutingParLimits"), limits);
  return run_program(&kEventFile, &shed, &par);
}

// The flz rows of the parameter list: name and the three numbers as printed.
struct ListRow {
  std::string name;
  std::string numbers;
};

std::vector<ListRow> flz_rows(const std::string& result) {
  std::vector<ListRow> rows;
  for (std::size_t at = 0; (at = result.find("\nflz_", at)) != std::string::npos;) {
    const std::string line = result.substr(at + 1, result.find('\n', at + 1) - at - 1);
    rows.push_back({line.substr(0, 14), line.substr(14, 42)});
    ++at;
  }
  return rows;
}

TEST(LongParameterLines, EveryRiverClassIsListedWithItsOwnNameValueAndLimits) {
  for (int classes : {1, 60, 70}) {
    SCOPED_TRACE(std::to_string(classes) + " river classes");
    const RunEnd end = run_with_river_classes(classes);
    ASSERT_EQ(end.status, 0) << end.message;
    const std::vector<ListRow> rows = flz_rows(end.result);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(classes));
    for (int i = 1; i <= classes; ++i) {
      const ListRow& row = rows[static_cast<std::size_t>(i - 1)];
      float value = 0.0f, low = 0.0f, high = 0.0f;
      ListReader(written(i, -6) + " " + written(i, -7) + " " + written(i, -5))(value)(low)(high);
      EXPECT_EQ(row.name, "flz_" + river_name(i) + "      ");
      EXPECT_EQ(row.numbers, general_real(value, 14, 6) + general_real(low, 14, 6) + general_real(high, 14, 6));
    }
  }
}

}  // namespace
}  // namespace kv::hardening
