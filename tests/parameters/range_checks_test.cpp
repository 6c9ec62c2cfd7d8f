/*
 * Runs check_coefficient_ranges on a fixture run state and compares the console, the log, fort.63,
 * the stop text and the number of input lines read against exact expected text. Conductivity and
 * fratio faults stop the run, while an a7 fault only warns. a3, a4, a9 and a10 may be replaced by
 * defaults. The a12, a9 and a10 notices pause for one input line, so a test that reaches a pause
 * queues its answers with answer beforehand.
 */
#include "parameters/parameter_checks.h"

#include <gtest/gtest.h>

#include "parameters/check_fixture.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::kNaN;
using testing::stop_text;

// The fixture's default values lie inside every range, so nothing is printed or logged and
// pauseflag reads "n" afterwards.
TEST(ClassRangeChecks, SoundValuesPassSilently) {
  CheckRun run;
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.console.output, "");
  EXPECT_EQ(run.log(), "");
  EXPECT_EQ(run.rs.pauseflag, "n");
}

// Conductivities: the land classes 1..classcount-2 first, then the last class;
// the water class classcount-1 is never tested.
TEST(ClassRangeChecks, ConductivityNotPositiveStops) {
  struct Case {
    std::int32_t classes;
    bool fs;  // AKFS instead of AK
    std::int32_t cls;
    float value;
    std::string console;  // "" when the value passes
    std::string log;
    std::string stop;
  } cases[] = {
      {4, false, 1, 0.0f, " ak(           1 )<= 0.0 0.0\n",
       " Error: ak(           1 )<= 0.0 0.0\n Error: program aborted in read_par_parser @ 1347\n",
       "program aborted in read_par_parser @ 1348"},
      {4, false, 4, -1.0f, " ak(           4 )<= 0.0 -1.0\n",
       " Error: ak(           4 )<= 0.0 -1.0\n Error: program aborted in read_par_parser @ 1354\n",
       "program aborted in read_par_parser @ 1355"},
      {4, true, 2, -0.5f, " akfs(           2 )<= 0.0 -0.5\n",
       " Error: akfs(           2 )<= 0.0 -0.5\n Error: program aborted in read_par_parser @ 1361\n",
       "program aborted in read_par_parser @ 1361"},
      {4, true, 4, 0.0f, " akfs(           4 )<= 0.0 0.0\n",
       " Error: akfs(           4 )<= 0.0 0.0\n Error: program aborted in read_par_parser @ 1368\n",
       "program aborted in read_par_parser @ 1369"},
      {4, false, 3, -1.0f, "", "", ""},   // the water class
      {4, true, 1, kNaN, "", "", ""},     // not a number passes
      {2, false, 1, 0.0f, "", "", ""},    // two classes: class 1 is the water class
      {2, true, 2, 0.0f, " akfs(           2 )<= 0.0 0.0\n",
       " Error: akfs(           2 )<= 0.0 0.0\n Error: program aborted in read_par_parser @ 1368\n",
       "program aborted in read_par_parser @ 1369"},
      {1, false, 1, 0.0f, " ak(           1 )<= 0.0 0.0\n",
       " Error: ak(           1 )<= 0.0 0.0\n Error: program aborted in read_par_parser @ 1354\n",
       "program aborted in read_par_parser @ 1355"},
  };
  // With two classes the land range 1..0 is empty and class 1 is the water class, so only class 2
  // is tested, as the last class. With one class the water class is 0 and class 1 is tested as the
  // last class.
  for (const Case& c : cases) {
    CheckRun run(c.classes);
    // Both class-1 conductivities are set positive first, so only the array that the case then
    // writes can stop the run.
    if (c.classes == 1) run.rs.AK(1) = run.rs.AKFS(1) = 1.0f;
    (c.fs ? run.rs.AKFS : run.rs.AK)(c.cls) = c.value;
    // The streamed class count and class identify the failing case in the test output.
    EXPECT_EQ(stop_text([&] { check_coefficient_ranges(run.rs); }), c.stop) << c.classes << " " << c.cls;
    EXPECT_EQ(run.console.output, c.console);
    EXPECT_EQ(run.log(), c.log);
  }
}

// Class 1 of AK fails first and stops the run at once, so neither AK(2) nor AKFS(1) is reported,
// although both are also zero.
TEST(ClassRangeChecks, FirstFailingLandClassStopsBeforeLaterChecks) {
  CheckRun run;
  run.rs.AK(2) = 0.0f;
  run.rs.AK(1) = -2.0f;
  run.rs.AKFS(1) = 0.0f;
  EXPECT_EQ(stop_text([&] { check_coefficient_ranges(run.rs); }), "program aborted in read_par_parser @ 1348");
  EXPECT_EQ(run.console.output, " ak(           1 )<= 0.0 -2.0\n");
}

// Every class out of range gets a warning before the single stop; 0.0009 lies below the tested
// range and 10.5 above it. The log gives the correction request first, while the console gives it
// last.
TEST(ClassRangeChecks, FratioOutOfRangeReportsEveryClassThenStops) {
  CheckRun run;
  run.rs.FRATIO(1) = 0.005f;  // inside the tested range although the message says 0.01
  run.rs.FRATIO(2) = 0.0009f;
  run.rs.FRATIO(4) = 10.5f;
  EXPECT_EQ(stop_text([&] { check_coefficient_ranges(run.rs); }), "Program aborted in read_par_parser @ 1386");
  EXPECT_EQ(run.console.output,
            " WARNING:\n"
            " fratio for class           2 = 9.0E-04  out of range 0.01 - 10.0\n"
            " WARNING:\n"
            " fratio for class           4 = 10.5  out of range 0.01 - 10.0\n"
            " Please correct h & fratio values\n");
  EXPECT_EQ(run.log(),
            " Error: Please correct h & fratio values\n"
            " Error: fratio for class           2 = 9.0E-04  out of range 0.01 - 10.0\n"
            " Error: fratio for class           4 = 10.5  out of range 0.01 - 10.0\n"
            " Error: program aborted in read_par_parser @ 1385\n");
}

TEST(ClassRangeChecks, FratioLimitsOutOfRangeStop) {
  {
    CheckRun run;
    run.rs.FRATIOHGH(1) = 10.0f;  // passes
    run.rs.FRATIOHGH(3) = 10.5f;
    run.rs.FRATIOLOW(2) = 0.005f;  // not reached
    EXPECT_EQ(stop_text([&] { check_coefficient_ranges(run.rs); }), "Program aborted in read_par_parser @ 1402");
    EXPECT_EQ(run.console.output,
              " WARNING:\n fratiohgh for class           3  above range 0.01 - 10.0\n"
              " Please correct fratiohgh values\n");
    EXPECT_EQ(run.log(),
              " Error: Please correct fratiohgh values\n"
              " Error: fratiohgh for class           3  above range 0.01 - 10.0\n"
              " Error: program aborted in read_par_parser @ 1401\n");
  }
  {
    CheckRun run;
    run.rs.FRATIOLOW(1) = 0.01f;  // passes
    run.rs.FRATIOLOW(2) = 0.005f;
    run.rs.FRATIOHGH(2) = 0.001f;  // a low limit above the high one is not looked at
    EXPECT_EQ(stop_text([&] { check_coefficient_ranges(run.rs); }), "Program aborted in read_par_parser @ 1418");
    EXPECT_EQ(run.console.output,
              " WARNING:\n fratiolow for class           2  below range 0.01 - 10.0Value = 0.005\n"
              " Please correct fratiolow values\n");
    EXPECT_EQ(run.log(),
              " Error: Please correct fratiolow values\n"
              " Error: fratiolow for class           2  below range 0.01 - 10.0Value = 0.005\n"
              " Error: program aborted in read_par_parser @ 1418\n");
  }
}

// An a7 from 0.5 to 0.99 inclusive, or not a number, gives no output; 0.4 warns on the console and
// in fort.63 but neither stops the run nor changes a7.
TEST(ClassRangeChecks, A7OutOfRangeOnlyWarns) {
  for (float a7 : {0.5f, 0.99f, kNaN}) {
    CheckRun run;
    run.rs.a7 = a7;
    check_coefficient_ranges(run.rs);
    EXPECT_EQ(run.console.output, "");
    EXPECT_EQ(run.file("fort.63"), "");
  }
  CheckRun run;
  run.rs.a7 = 0.4f;
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.rs.a7, 0.4f);
  EXPECT_EQ(run.console.output,
            "  Value for weighting factor - old vs. new sca value\n"
            "  a7 not between 0.5-0.99in the par file\n");
  EXPECT_EQ(run.file("fort.63"),
            "WARNING - in rdpar\n"
            "WARNING -Value for weighting factor - old vs. new sca value\n"
            "WARNING -a7 not between 0.5-0.99in the par file\n");
}

// Negative a3 and a4 are replaced only when ddsflg is 1; with 0 or 2 they stay at -1 and nothing
// is printed. With 1, a3 becomes 0.05 and a4 becomes 0.03, and no input line is read.
TEST(ClassRangeChecks, NegativeA3AndA4TakeDefaultsOnlyForDds) {
  for (std::int32_t ddsflg : {0, 2}) {
    CheckRun run;
    run.rs.ddsflg = ddsflg;
    run.rs.a3 = -1.0f;
    run.rs.a4 = -1.0f;
    check_coefficient_ranges(run.rs);
    EXPECT_EQ(run.rs.a3, -1.0f);
    EXPECT_EQ(run.rs.a4, -1.0f);
    EXPECT_EQ(run.console.output, "");
  }
  CheckRun run;
  run.rs.ddsflg = 1;
  run.rs.a3 = -1.0f;
  run.rs.a4 = -0.5f;
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.rs.a3, 0.05f);
  EXPECT_EQ(run.rs.a4, 0.03f);
  EXPECT_EQ(run.console.output,
            " a3 < 0   Must be = or > 0 to use DDS\n"
            " Please correct the par file\n"
            " a3=0.05 assumed\n"
            "\n"
            " a4 < 0   Must be = or > 0 to use DDS\n"
            " Please correct the par file\n"
            "\n");
  EXPECT_EQ(run.console.lines_read, 0);
}

// A zero a12 gives a notice and one pause only when smrflg is a lowercase 'y'; 'Y' and 'n' print
// nothing. a12 itself is left at zero.
TEST(ClassRangeChecks, MissingA12PausesOnceWhenSnowMeltRoutingIsOn) {
  for (char smrflg : {'Y', 'n'}) {
    CheckRun run;
    run.rs.smrflg = smrflg;
    run.rs.a12 = 0.0f;
    check_coefficient_ranges(run.rs);
    EXPECT_EQ(run.console.output, "");
  }
  CheckRun run;
  run.rs.smrflg = 'y';
  run.rs.a12 = 0.0f;
  // Queues one answer line for the pause; with none queued, the pause stops the run, as the
  // end-of-input test shows.
  run.answer(1);
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.rs.a12, 0.0f);
  EXPECT_EQ(run.console.output,
            "  Value for a12 not defined in the paramerter file\n"
            "  a12=0.001 assumed - matches previous results\n"
            "  Paused in rdpar after reading aNN values\n"
            "\n"
            "  Hit enter to accept default & continue\n"
            "paused, type [enter] to continue\n");
  EXPECT_EQ(run.console.lines_read, 1);
  EXPECT_EQ(run.rs.pauseflag, "n");
}

// With a9 at 0.2 and a10 at 4.0, both notices print and then share one pause, after which a9 is
// 0.333 and a10 is 1.0. With iopt 2, one trace line prints after the a9 notice and one after the
// pause.
TEST(ClassRangeChecks, A9AndA10OutOfRangeTakeDefaultsAndPauseOnce) {
  CheckRun run;
  run.rs.a9 = 0.2f;
  run.rs.a10 = 4.0f;
  run.rs.iopt = 2;
  run.answer(1);
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.rs.a9, 0.333f);
  EXPECT_EQ(run.rs.a10, 1.0f);
  EXPECT_EQ(run.console.output,
            "\n"
            "  a9 (heat deficit / swe ratio outside range 0.333 - 5.0\n"
            "  a9 = .333 assumed\n"
            "  If this default value is unsuitable, please\n"
            "  edit the tqvm.par file and enter proper value\n"
            "  between 0.333 and 5.0\n"
            "\n"
            " in rdpar @ 637\n"
            "\n"
            "  a10 uz discharge exponent outside range 0.5 - 3.0\n"
            "  a10 = 1.0 assumed\n"
            "  If this default value is unsuitable, please\n"
            "  edit the tqvm.par file and enter proper value\n"
            "  between 0.5 and 3.0\n"
            "\n"
            "\n"
            "  To continue with the default value(s) hit enter\n"
            "  To prevent this message from reoccurring, please enter\n"
            "  values for a9 and/or a10 in the parameter .par file\n"
            "\n"
            "paused, type [enter] to continue\n"
            " in rdpar @ 660\n");
  EXPECT_EQ(run.console.lines_read, 1);
  EXPECT_EQ(run.rs.pauseflag, "n");
}

// The tested lower bound of a9 lies below 0.333, so 0.31 passes; 5.0, 0.5 and 3.0 pass at the
// bounds, and not-a-number passes both tests. Each failing case takes its default and pauses once.
TEST(ClassRangeChecks, A9AndA10BoundsAreTheTestedOnes) {
  struct Case {
    float a9, a10;
    float a9_after, a10_after;
    int pauses;
  } cases[] = {
      {0.31f, 0.5f, 0.31f, 0.5f, 0},  // 0.31 passes although the message names 0.333
      {5.0f, 3.0f, 5.0f, 3.0f, 0},
      {kNaN, kNaN, kNaN, kNaN, 0},
      {5.5f, 1.0f, 0.333f, 1.0f, 1},
      {1.0f, 0.4f, 1.0f, 1.0f, 1},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.a9 = c.a9;
    run.rs.a10 = c.a10;
    run.answer(1);
    check_coefficient_ranges(run.rs);
    EXPECT_EQ(run.console.lines_read, c.pauses);
    // Not-a-number never equals itself, so those cases are checked with isnan instead.
    if (!std::isnan(c.a9)) {
      EXPECT_EQ(run.rs.a9, c.a9_after);
      EXPECT_EQ(run.rs.a10, c.a10_after);
    } else {
      EXPECT_TRUE(std::isnan(run.rs.a9) && std::isnan(run.rs.a10));
    }
  }
}

// The a12 notice and the a9 notice each pause, so two answer lines are queued and both are read.
TEST(ClassRangeChecks, A12AndA9NoticesPauseTwice) {
  CheckRun run;
  run.rs.smrflg = 'y';
  run.rs.a12 = -1.0f;
  run.rs.a9 = 6.0f;
  run.answer(2);
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.console.lines_read, 2);
}

// An a10 of zero needs a pause, but no answer is queued. Reading past the end gives stop text that
// starts with "runtime error: ", and rfind at position 0 tests for that prefix.
TEST(ClassRangeChecks, PauseAtTheEndOfInputIsARuntimeError) {
  CheckRun run;
  run.rs.a10 = 0.0f;
  const std::string stop = stop_text([&] { check_coefficient_ranges(run.rs); });
  EXPECT_EQ(stop.rfind("runtime error: ", 0), 0u) << stop;
}

// With iopt 2 both trace lines print even when every value passes and no pause happens.
TEST(ClassRangeChecks, TraceLinesWithIopt2) {
  CheckRun run;
  run.rs.iopt = 2;
  check_coefficient_ranges(run.rs);
  EXPECT_EQ(run.console.output, " in rdpar @ 637\n in rdpar @ 660\n");
}

}  // namespace
}  // namespace kv
