/*
 * Checks how :ClassName lines of a parameter file are compared with the class-fraction attribute
 * names of the watershed file. par_file builds the parameter text, and warnings puts the given
 * names into the watershed header of a ParRun, loads the text, runs the sections and returns the
 * warning lines. One table-driven test then expects either no warning or one warning per case,
 * naming a class whose name the watershed file gives another class, or the line's own warning
 * instead.
 */
#include "parameters/class_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/par_fixture.h"
#include "toolkit/fixed_text.h"
#include "warning_lines.h"

namespace kv::testing {
namespace {

// A parameter file of `classes` land-cover classes whose hydrological
// section holds `classNameLines` (lines 10 on).
std::string par_file(std::int32_t classes, const std::string& classNameLines) {
  return "# class order\n"
         ":GlobalParameters\n"
         ":iopt 0\n"
         ":EndGlobalParameters\n"
         ":RoutingParameters\n"
         ":RiverClasses 2\n"
         ":EndRoutingParameters\n"
         ":HydrologicalParameters\n"
         ":LandCoverClasses " + std::to_string(classes) + "\n" +
         classNameLines +
         ":EndHydrologicalParameters\n";
}

// The warnings of the hydrological section of `classes` classes read against
// a watershed file whose last attributes, the class fractions, are named
// `shedNames` after one attribute IAK, and whose header holds
// `attributeLinesUnread` lines meant as ":AttributeName" and not read.
std::vector<std::string> warnings(std::int32_t classes, const std::vector<std::string>& shedNames,
                                  const std::string& classNameLines, std::int32_t attributeLinesUnread) {
  ParRun run(classes, 2);
  run.st.attributeLinesUnread = attributeLinesUnread;
  EnSimParam& header = run.st.shedHeader.r2c.ensim;
  // IAK takes attribute 1, so the class names sit at attributes 2 onward, and four names give
  // attCount 5.
  header.attCount = static_cast<std::int32_t>(shedNames.size()) + 1;
  header.ATTLIST(1).name = fixed("IAK", 64);
  for (std::size_t j = 0; j < shedNames.size(); ++j) {
    // Each name is written into a 64-character field whose remainder is NUL characters.
    std::string field(64, '\0');
    field.replace(0, shedNames[j].size(), shedNames[j]);
    // ATTLIST is indexed from 1, so name j (counted from 0) goes to attribute j + 2 because IAK
    // holds attribute 1.
    header.ATTLIST(static_cast<std::int64_t>(j) + 2).name = field;
  }
  run.load(par_file(classes, classNameLines));
  run.sections(3);
  // The log and the console must carry the same warnings, so returning the console's list covers
  // both.
  EXPECT_EQ(warning_lines(run.log()), warning_lines(run.console.output));
  return warning_lines(run.console.output);
}

TEST(ClassOrder, ANameOfAnotherWatershedClassGivenOnceIsNamedWithBothPositions) {
  struct Case {
    const char* what;
    std::vector<std::string> shed;
    std::string lines;
    std::vector<std::string> warnings;
    // Most cases use four classes and a watershed header with every line read, so only the cases
    // that differ set these two fields.
    std::int32_t classes = 4;
    std::int32_t attributeLinesUnread = 0;
  };
  const std::vector<std::string> shed = {"forest", "crop", "bog", "wetland"};
  const std::string advice = ": values are read by position, so the values written for ";
  const std::string order = "; the classes may stand in another order in the two files";
  const std::string replaces = "; :ClassName is also on line 10, with other values; the values of this line replace "
                               "those of line 10";
  const std::vector<Case> cases = {
      {"the same order", shed, ":ClassName forest crop bog wetland\n", {}},
      {"two classes swapped", shed, ":ClassName crop forest bog wetland\n",
       {" Warning: basin/test.par:10: :ClassName gives class 1 the name crop, which basin/test_shd.r2c gives class 2 "
        "(its class 1 is forest)" + advice + "crop go to forest" + order}},
      {"quoted, in another case: the first such class only", shed, ":ClassName 'Crop' \"FOREST\" wetland bog\n",
       {" Warning: basin/test.par:10: :ClassName gives class 1 the name Crop, which basin/test_shd.r2c gives class 2 "
        "(its class 1 is forest)" + advice + "Crop go to forest" + order}},
      {"a wetland pair written with one name", shed, ":ClassName forest crop wetland wetland\n", {}},
      {"names that differ altogether", shed, ":ClassName conifer grass marsh fen\n", {}},
      {"names alike in their first 10 characters, compared whole",
       {"grassland_north", "grassland_south", "bog", "wetland"},
       ":ClassName grassland_south grassland_north bog wetland\n",
       {" Warning: basin/test.par:10: :ClassName gives class 1 the name grassland_south, which basin/test_shd.r2c "
        "gives class 2 (its class 1 is grassland_north)" + advice + "grassland_south go to grassland_north" +
        order}},
      // A later line replaces the names of the earlier one: it gets that
      // warning, and no second one.
      {"a later line in the same order", shed, ":ClassName crop forest bog wetland\n:ClassName forest crop bog wetland\n",
       {" Warning: basin/test.par:11: :ClassName is also on line 10, with other values; the values of this line "
        "replace those of line 10"}},
      {"a later line in another order", shed, ":ClassName forest crop bog wetland\n:ClassName crop forest bog wetland\n",
       {" Warning: basin/test.par:11: :ClassName is also on line 10, with other values; the values of this line "
        "replace those of line 10"}},
      {"empty cells keep the names of the line above, which is named", shed,
       ":ClassName crop forest bog wetland\n:ClassName ,,,bog,wetland\n",
       {" Warning: basin/test.par:11: :ClassName has 2 names and 2 empty cells for 4 classes; classes 1 to 2 keep "
        "their earlier values",
        " Warning: basin/test.par:10: :ClassName gives class 1 the name crop, which basin/test_shd.r2c gives class 2 "
        "(its class 1 is forest)" + advice + "crop go to forest" + order}},
      {"empty cells that keep the names of the line above, where the line corrects a swap", shed,
       ":ClassName forest crop wetland bog\n:ClassName ,,,bog,wetland\n",
       {" Warning: basin/test.par:11: :ClassName has 2 names and 2 empty cells for 4 classes; classes 1 to 2 keep "
        "their earlier values" + replaces}},
      // A class whose line has had its warning is passed over, and the
      // classes after it are looked at.
      {"a swap on a line above a line named for its 2 names", shed,
       ":ClassName forest crop wetland bog\n:ClassName crop forest\n:ds, 1.0 1.0 1.0 1.0\n",
       {" Warning: basin/test.par:11: :ClassName has 2 names for 4 classes; classes 3 to 4 keep their earlier values" +
            replaces,
        " Warning: basin/test.par:10: :ClassName gives class 3 the name wetland, which basin/test_shd.r2c gives "
        "class 4 (its class 3 is bog)" + advice + "wetland go to bog" + order}},
      {"two classes, swapped", {"forest", "crop"}, ":ClassName crop forest\n",
       {" Warning: basin/test.par:10: :ClassName gives class 1 the name crop, which basin/test_shd.r2c gives class 2 "
        "(its class 1 is forest)" + advice + "crop go to forest" + order},
       2},
      // A header line meant as ":AttributeName" and not read shifts the
      // watershed file's class names: named there, and not compared here.
      {"a watershed header with a line meant as :AttributeName and not read", shed,
       ":ClassName crop forest bog wetland\n", {}, 4, 1},
      {"names shifted by a name that holds a blank: the line's own warning only", shed,
       ":ClassName forest crop peat bog wetland\n",
       {" Warning: basin/test.par:10: :ClassName has 5 names for 4 classes: wetland is not read; quote a name that "
        "holds a blank"}},
      {"a watershed file with fewer attributes than classes", {"forest", "crop"},
       ":ClassName crop forest bog wetland\n", {}},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case's description, since all cases share one test.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(warnings(c.classes, c.shed, c.lines, c.attributeLinesUnread), c.warnings);
  }
}

}  // namespace
}  // namespace kv::testing
