// The example's parameter file with one line written as spreadsheets and
// hands write it - padded with empty cells, every cell quoted, a value too
// many, a remark or unit text after the values, a slash - run through the
// whole program: the one warning each line gets (on the console and in the
// log "fort.98"), and the end of the run, which is the one the program gave
// before the warning: the same exit status and result file, in which the
// classes the line left keep their earlier values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardening/example_files.h"
#include "hardening/small_basin.h"
#include "warning_lines.h"

namespace kv::hardening {
namespace {

using testing::warning_lines;

// The example's lines as written.
const std::string kNames =
    ":ClassName             conifer     crops       grassland   wetland     water       impervious";
const std::string kRivers = ":RiverClassName        headwater   uplands     plains";
const std::string kRetn = ":retn                  60.0        20.0        45.0        90.0        0.0         10.0";

// The retn template line when classes 5 and 6 keep retn 0.
const std::string kRetnEmptyTail =
    ":retn,         retn_conife   ,retn_crops    ,retn_grassl   ,retn_wetlan   , 0.00000      , 0.00000      ,";

const std::string kLineWarning = " Warning: basin\\tanager_par.csv:";

// The warnings about lines of the parameter file, in order, without those
// of the name check after the limit report about the names the lines left.
std::vector<std::string> par_line_warnings(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : warning_lines(text)) {
    if (line.starts_with(kLineWarning)) lines.push_back(line);
  }
  return lines;
}

struct Case {
  const char* name;
  std::string line;     // a line of the example's parameter file ...
  std::string edited;   // ... and what it becomes
  std::vector<std::string> warnings;  // after " Warning: basin\tanager_par.csv:"
  std::vector<std::string> holds;     // lines of the result file; none: the example's result
};

TEST(ParLineWarnings, EmptyCellsSurplusValuesAndSlashesOnTheExampleAreNamedAndTheRunEndsAsBefore) {
  const std::vector<Case> cases = {
      // Short rows padded with empty cells: the names stand on the wrong
      // classes, retn of classes 5 and 6 stays 0.
      {"names row padded short", kNames, ":ClassName,conifer,crops,grassland,water,impervious,,,,",
       {"65: :ClassName has 5 names and 1 empty cell for 6 classes; class 6 keeps its earlier value"},
       {"fpet_water       1.50000      0.500000       3.00000     none  none  none  free "}},
      {"every cell quoted, a name short", kNames,
       R"(:ClassName,"conifer","crops","grassland","water","impervious","","")",
       {"65: :ClassName has 5 names and 1 empty cell for 6 classes; class 6 gets no name"},
       {"fpet_water       1.50000      0.500000       3.00000     none  none  none  free "}},
      {"river-class names row padded short", kRivers, ":RiverClassName,headwater,uplands,,,,",
       {"46: :RiverClassName has 2 names and 1 empty cell for 3 river classes; river class 3 keeps its earlier "
        "value"},
       {"pwr_             1.80000      0.500000       3.00000     none  none  none  free "}},
      {"values row padded short", kRetn, ":retn,60.0,20.0,45.0,90.0,,,,,",
       {"71: :retn has 4 values and 2 empty cells for 6 classes; classes 5 to 6 keep their earlier values"},
       {kRetnEmptyTail}},
      {"empty cell, then a short row", kRetn, ":retn,60.0,,45.0",
       {"71: :retn has 2 values and 1 empty cell for 6 classes; classes 2 and 4 to 6 keep their earlier values"},
       {"retn_crops       0.00000       25.0000       250.000     none  none  none  free ", kRetnEmptyTail}},
      // Full rows padded with empty and quoted empty cells read quietly.
      {"every cell quoted, padded with empty quotes", kNames,
       R"(:ClassName,"conifer","crops","grassland","wetland","water","impervious","","")", {}, {}},
      {"values row padded with empty and quoted empty cells", kRetn, R"(:retn,60.0,20.0,45.0,90.0,0.0,10.0,,"","",,)",
       {}, {}},
      {"a repeat factor that fills the row", kRetn, ":retn 60.0 20.0 45.0 90.0 0.0 1*10.0", {}, {}},
      // Numbers after the values a line needs; a remark after them is quiet.
      {"one value too many", kRetn, kRetn + "        10.0",
       {"71: :retn has 7 values for 6 classes; value 7 is not read"}, {}},
      {"a row copied from a basin with more classes", kRetn, ":retn 60.0 20.0 45.0 90.0 0.0 8*10.0",
       {"71: :retn has 13 values for 6 classes; values 7 to 13 are not read"}, {}},
      {"a value too many on a single-value line", ":a7,                   0.9", ":a7,                   0.9   0.95",
       {"15: :a7 has 2 values where it takes 1; value 2 is not read"}, {}},
      {"remark after the values", kRetn, kRetn + "   mm  # from the 2019 calibration, 7 runs", {}, {}},
      // A slash before the values a line needs ends it; after them, or
      // inside a quoted name, it is quiet.
      {"slash in a land-cover name", kNames,
       ":ClassName             conifer     Shrub/Scrub grassland   wetland     water       impervious",
       {"65: :ClassName ends at the slash in Shrub/Scrub after 2 names for 6 classes; classes 3 to 6 keep their "
        "earlier values; quote a name that holds a slash: 'Shrub/Scrub'"},
       {"fpet_Shrub       2.50000      0.500000       3.00000     none  none  none  free ",
        "fpet_            2.20000      0.500000       3.00000     none  none  none  free "}},
      {"slash in a quoted land-cover name", kNames,
       ":ClassName             conifer     'Shrub/Scrub' grassland   wetland     water       impervious", {},
       {"fpet_Shrub/      2.50000      0.500000       3.00000     none  none  none  free "}},
      {"slash among the values", kRetn,
       ":retn                  60.0        20.0   /    45.0        90.0        0.0         10.0",
       {"71: :retn ends at a slash after 2 values for 6 classes; classes 3 to 6 keep their earlier values"},
       {"retn_grassl      0.00000       25.0000       250.000     none  none  none  free ", kRetnEmptyTail}},
      {"slash after the values", kRetn, kRetn + " / 5.0", {}, {}},
      {"unit text after the values", kRetn, kRetn + "   mm/day", {}, {}},
      {"empty single value", ":a7,                   0.9", ":a7,,0.9",
       {"15: the value of :a7 is an empty cell; it keeps its earlier value; value 2 is not read"}, {}},
  };

  const Files example = example_files();
  const RunEnd before = run_files(example);
  ASSERT_EQ(before.status, 0);
  ASSERT_TRUE(warning_lines(before.console).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = example;
    files[kPar] = replaced(files[kPar], c.line + "\n", c.edited + "\n");
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, 0) << end.message;
    std::vector<std::string> expected;
    for (const std::string& w : c.warnings) expected.push_back(kLineWarning + w);
    EXPECT_EQ(par_line_warnings(end.console), expected);
    EXPECT_EQ(par_line_warnings(end.log), expected);
    if (c.holds.empty()) {
      EXPECT_EQ(end.result, before.result);
    } else {
      EXPECT_NE(end.result, before.result);
      for (const std::string& line : c.holds) EXPECT_NE(end.result.find("\n" + line + "\n"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace kv::hardening
