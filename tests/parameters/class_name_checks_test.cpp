/*
 * Exercises check_class_names_and_roles on a CheckRun fixture. Each test sets class names, flags
 * or per-class values in run.rs, runs the check, then compares the rewritten names, the recorded
 * glacier class, the flags, the console text, or the stop text that stop_text returns. An empty
 * stop text means the check returned without stopping. The default fixture, as the expected
 * listings show, has four classes, with class 3 named water and AK(3) at -1.0. That layout is why
 * class 3 serves as the water class and class 2 as the wetland class in the role tests.
 */
#include "parameters/parameter_checks.h"

#include <gtest/gtest.h>

#include "parameters/check_fixture.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::kNaN;
using testing::stop_text;

TEST(ClassNameChecks, UsualSpellingsBecomeOneLowerCaseForm) {
  // Recognised spellings collapse to one lower-case name: all capitals, a leading blank, a plural,
  // or a suffix after the name ("Glacier_2", " glacier x"). Mixed case such as "GlacieR" or
  // "wATER", two leading blanks, and unknown names such as "forest" are left exactly as given.
  const std::pair<const char*, const char*> cases[] = {
      {"GLACIER", "glacier"},     {" Glacier", "glacier"},    {"glaciers", "glacier"},
      {"Glacier_2", "glacier"},   {" GLACIER", "glacier"},    {" glacier x", "glacier"},
      {"Watershed", "water"},     {"WATERBODY", "water"},     {" water", "water"},
      {" Water", "water"},        {" WATER", "water"},        {"wetlands", "wetland"},
      {" WETLAND", "wetland"},    {" Wetland", "wetland"},    {"WETLAND_1", "wetland"},
      {"GlacieR", "GlacieR"},     {"WetLand", "WetLand"},     {"  water", "  water"},
      {"forest", "forest"},       {"wATER", "wATER"},
  };
  for (const auto& [name, expected] : cases) {
    CheckRun run;
    assign(run.rs.NCLASS(1), name);
    check_class_names_and_roles(run.rs);
    // Names are held as 10-character fixed fields, so the expected name is padded the same way,
    // e.g. "glacier" to 10 characters.
    EXPECT_EQ(run.rs.NCLASS(1), fixed(expected, 10)) << name;
  }
}

// glacierclass ends as the last class that reads as glacier. With classes 2 and 4 both named that
// way it is 4, not 2.
TEST(ClassNameChecks, LastGlacierClassIsRecorded) {
  CheckRun run(6);
  assign(run.rs.NCLASS(2), "Glacier");
  assign(run.rs.NCLASS(4), " GLACIER");
  check_class_names_and_roles(run.rs);
  EXPECT_EQ(run.rs.glacierclass, 4);

  CheckRun none(6);
  // A value left from before is cleared to 0 when no class reads as glacier, so the field never
  // keeps a stale class.
  none.rs.glacierclass = 3;
  check_class_names_and_roles(none.rs);
  EXPECT_EQ(none.rs.glacierclass, 0);
}

TEST(ClassNameChecks, TracingWithoutGlacierClassIsSwitchedOffAfterAPause) {
  CheckRun run;
  run.rs.itrace = 1;
  run.rs.trcflg = 'y';
  // Queues one line of input so the pause after the message can read it; lines_read confirms
  // exactly one line was taken.
  run.answer(1);
  check_class_names_and_roles(run.rs);
  EXPECT_EQ(run.rs.trcflg, 'n');
  EXPECT_EQ(run.console.output,
            " Tracer is set to track glacier melt\n"
            " and the tracer flag (trcflg) is set to \"y\"\n"
            " but there is no glacier class\n"
            " trcflg is set to \"n\" \n"
            "\n"
            "paused, type [enter] to continue\n");
  EXPECT_EQ(run.console.lines_read, 1);
  // The message goes to the console only; nothing is written to the log.
  EXPECT_EQ(run.log(), "");
}

TEST(ClassNameChecks, TracingStaysWhenNotAskedOrGlacierPresent) {
  struct Case {
    std::int32_t itrace;
    char trcflg;
    bool glacier;
  } cases[] = {{0, 'y', false}, {2, 'y', false}, {1, 'n', false}, {1, 'Y', false}, {1, 'y', true}};
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.itrace = c.itrace;
    run.rs.trcflg = c.trcflg;
    if (c.glacier) assign(run.rs.NCLASS(4), "glacier");
    check_class_names_and_roles(run.rs);
    EXPECT_EQ(run.rs.trcflg, c.trcflg);
    EXPECT_EQ(run.console.output, "");
  }
}

TEST(ClassNameChecks, WetlandClassMustStandAtItsPosition) {
  {
    CheckRun run;
    run.rs.wetflg = 'y';
    assign(run.rs.NCLASS(2), "Wetland");
    check_class_names_and_roles(run.rs);
    // With wetflg 'y', class 2 (the class count minus 2 for four classes) must read as wetland,
    // and a matching spelling is rewritten to the lower-case form.
    EXPECT_EQ(run.rs.NCLASS(2), fixed("wetland", 10));
  }
  // The wetland position is checked only for lower-case 'y', so 'n' and 'Y' accept any name there.
  for (char wetflg : {'n', 'Y'}) {
    CheckRun run;
    run.rs.wetflg = wetflg;
    assign(run.rs.NCLASS(2), "bog");
    EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }), "");
  }
  CheckRun run;
  run.rs.wetflg = 'y';
  assign(run.rs.NCLASS(2), "bog");
  // The listing prints every class name as its 10-character field, which is why "bog" appears
  // padded inside the asterisks.
  EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }), "Program aborted in read_par_parser at line ~217");
  EXPECT_EQ(run.console.output,
            "\n"
            " Class no.            2  is expected to be\n"
            " the wetland class and be labelled as such\n"
            " Name found ***bog       ***\n"
            " It should be ***wetland   ***\n"
            " Check the tpl file also\n"
            "            1 class1    \n"
            "            2 bog       \n"
            "            3 water     \n"
            "            4 class4    \n"
            " Please be sure that the order of the parameters\n"
            " and the land cover data are in the same order\n"
            " Also: no  /  allowed in par file\n"
            " Please fix the parameter file and try again\n"
            "\n");
}

TEST(ClassNameChecks, NegativeRecStopsAtTheFirstClass) {
  {
    CheckRun run;
    // Zero passes, and NaN passes because it does not compare as below 0.
    run.rs.REC(1) = 0.0f;
    run.rs.REC(2) = kNaN;
    EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }), "");
  }
  CheckRun run;
  run.rs.REC(2) = -0.001f;
  run.rs.REC(4) = -5.0f;
  // Only the first negative class is reported: class 2 at -0.001 stops the run, so class 4 at -5.0
  // is never named.
  EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }), "Program aborted in read_par_parser @ 1040");
  EXPECT_EQ(run.console.output,
            " the value for rec can not be less than 0.00\n"
            " class=           2  value= -0.001\n"
            " Please change the value in the par file\n"
            "\n");
}

TEST(ClassNameChecks, WaterClassNeedsNegativeConductivities) {
  struct Case {
    float ak, akfs;
    std::string stop;
  } cases[] = {
      {-0.5f, -0.5f, ""},
      {kNaN, -1.0f, ""},
      {-1.0f, 0.0f, "Program aborted in read_par_parser @ 1514"},
      {0.0f, -1.0f, "Program aborted in read_par_parser @ 1514"},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.AK(3) = c.ak;
    run.rs.AKFS(3) = c.akfs;
    EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }), c.stop) << c.ak << " " << c.akfs;
  }
  CheckRun run;
  run.rs.AKFS(3) = 0.0f;
  // Only AKFS(3) is changed, so the message shows the fixture's default AK(3) of -1.0 beside the
  // 0.0 found.
  stop_text([&] { check_class_names_and_roles(run.rs); });
  EXPECT_EQ(run.console.output,
            "\n"
            " Error:\n"
            " Water class not specified\n"
            " ak and akfs NOT given a -ve value\n"
            " ak(           3 ) value found = -1.0\n"
            " akfs(           3 ) value found = 0.0\n"
            " Please correct the par file\n"
            " No of classed expected =           4\n"
            "\n");
}

TEST(ClassNameChecks, TooFewClassesForTheirRolesStopNamingBothFiles) {
  struct Case {
    std::int32_t classes;
    char wetflg;
    std::string roles;
  } cases[] = {
      {1, 'n', " the water class is class classcount-1\n"},
      {0, 'n', " the water class is class classcount-1\n"},
      {2, 'y', " with wetflg = y the wetland class is class classcount-2\n"},
  };
  for (const Case& c : cases) {
    CheckRun run(c.classes);
    run.rs.wetflg = c.wetflg;
    EXPECT_EQ(stop_text([&] { check_class_names_and_roles(run.rs); }),
              "Program aborted in read_par_parser: too few land cover classes in basin/bow_shd.r2c for "
              "basin/bow_par.csv");
    // Only the role line is searched for, so the rest of the console text may vary between cases.
    EXPECT_NE(run.console.output.find(c.roles), std::string::npos) << run.console.output;
  }
}

}  // namespace
}  // namespace kv
