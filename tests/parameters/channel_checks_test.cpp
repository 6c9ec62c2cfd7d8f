/*
 * Tests check_channel_parameters on a CheckRun fixture whose river-class values all pass. Each
 * test changes a few per-class values or switches on the run state, runs the check, and compares
 * the console text, the count of Enter lines read, the fort.98 log and the stop text from
 * stop_text. The expected behaviour is this: negative flz is replaced silently, an out-of-range
 * pwr prints a notice and may pause, a zero width/depth ratio with iopt 2 stops, and the wetland
 * closeness-to-zero tests run only when wetflg is lower-case 'y'.
 */
#include "parameters/parameter_checks.h"

#include <gtest/gtest.h>

#include "parameters/check_fixture.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::kNaN;
using testing::stop_text;

// Only a negative flz is replaced, by 1.0e-31. A flz of exactly zero is kept, and neither case
// writes to the console.
TEST(ChannelChecks, NegativeFlzBecomesTinyWithoutMessage) {
  CheckRun run;
  run.rs.FLZ_O(1) = -0.5f;
  run.rs.FLZ_O(2) = 0.0f;
  check_channel_parameters(run.rs);
  EXPECT_EQ(run.rs.FLZ_O(1), 1.0e-31f);
  EXPECT_EQ(run.rs.FLZ_O(2), 0.0f);
  EXPECT_EQ(run.console.output, "");
}

// Pauses counts the Enter lines consumed. A pwr of 5.0 pauses once only when ddsflg and numa are
// both 0. The values 0.1 and 4.0 are accepted, so both bounds are inclusive, and NaN is not
// reported. With 0.05 and 4.5 both classes are outside, which gives two pauses.
TEST(ChannelChecks, PwrOutOfRangeNoticesAndPausesOnlyWithoutDdsAndNuma) {
  struct Case {
    std::int32_t ddsflg, numa;
    float pwr1, pwr2;
    int pauses;
  } cases[] = {
      {0, 0, 2.0f, 5.0f, 1}, {1, 0, 2.0f, 5.0f, 0}, {0, 1, 2.0f, 5.0f, 0},
      {0, 0, 0.1f, 4.0f, 0}, {0, 0, kNaN, 2.0f, 0}, {0, 0, 0.05f, 4.5f, 2},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.ddsflg = c.ddsflg;
    run.rs.numa = c.numa;
    run.rs.PWR_O(1) = c.pwr1;
    run.rs.PWR_O(2) = c.pwr2;
    // Two answers are queued so that even the two-pause case finds input. lines_read then shows
    // how many were actually taken.
    run.answer(2);
    check_channel_parameters(run.rs);
    EXPECT_EQ(run.console.lines_read, c.pauses) << c.pwr1 << " " << c.pwr2;
    // The notice never changes the offending pwr value.
    EXPECT_EQ(run.rs.PWR_O(2), c.pwr2);
  }
  // This run uses the fixture's own switches, and the expected text shows the class number
  // right-aligned in a wide field and the value printed with one decimal.
  CheckRun run;
  run.rs.PWR_O(2) = 5.0f;
  run.answer(1);
  check_channel_parameters(run.rs);
  EXPECT_EQ(run.console.output,
            "\n"
            " The value of pwr for river class            2\n"
            " is  5.0  which\n"
            " is not in the range of 0.1 - 4.0\n"
            " Please check all values\n"
            " This msg not printed for DDS & PS runs\n"
            "\n"
            "paused, type [enter] to continue\n");
  // The pause leaves pauseflag at "n".
  EXPECT_EQ(run.rs.pauseflag, "n");
}

// With iopt 2 a zero widep on class 1 stops for both wetflg values. The console text ends with a
// blank line, and the log repeats each line with an " Error:" prefix and then adds an abort line.
TEST(ChannelChecks, WidthDepthRatioNotPositiveStopsWhateverTheWetlandSwitch) {
  for (char wetflg : {'n', 'y'}) {
    CheckRun run;
    run.rs.wetflg = wetflg;
    run.rs.iopt = 2;
    run.rs.WIDEP_O(1) = 0.0f;
    run.rs.THETA_O(2) = 0.0f;  // never reached
    EXPECT_EQ(stop_text([&] { check_channel_parameters(run.rs); }), "Program aborted in rdpar @ 1543");
    EXPECT_EQ(run.console.output,
              " in rdpar @ 712\n"
              " Width/depth ratio must be specified when using\n"
              " Manning n as the roughness parameter.\n"
              " Please fix the par file\n"
              "\n");
    EXPECT_EQ(run.log(),
              " Error: Width/depth ratio must be specified when using\n"
              " Error: Manning n as the roughness parameter.\n"
              " Error: Please fix the par file\n"
              " Error: program aborted in read_par_parser @ 1543\n");
  }
}

// Three river classes are used so that class 3 exists. Both bad values appear in the output before
// the single stop, so every class is checked before the run ends.
TEST(ChannelChecks, WetlandValuesTooCloseToZeroAreAllReportedThenStop) {
  CheckRun run(4, 3);
  run.rs.wetflg = 'y';
  run.rs.THETA_O(1) = 0.0f;
  run.rs.KCOND_O(3) = 0.0f;
  EXPECT_EQ(stop_text([&] { check_channel_parameters(run.rs); }), "Program aborted in rdpar @ 1581");
  EXPECT_EQ(run.console.output,
            "  Value for theta for river class            1\n"
            "  too close to zero. Please provide reasonable\n"
            "  value  (0.01 to 0.5)\n"
            "  Value for kcond for river class            3\n"
            "  too close to zero. Please provide reasonable\n"
            "  value  (1.0e-09 to 1.00)\n");
  EXPECT_EQ(run.log(),
            " Error:  Value for theta for river class            1\n"
            " Error:  too close to zero. Please provide reasonable\n"
            " Error:  value  (0.01 to 0.5)\n"
            " Error:  Value for kcond for river class            3\n"
            " Error:  too close to zero. Please provide reasonable\n"
            " Error:  value  (1.0e-09 to 1.00)\n"
            " Error: program aborted in read_par_parser @ 1580\n");
}

// A theta of -0.3 and a kcond of exactly 1.0e-9 both pass, as do all-NaN values. A widep of 0.5, a
// theta of 9.0e-6 or a kcond of -9.0e-10 each stop the run.
TEST(ChannelChecks, WetlandTestBounds) {
  struct Case {
    float theta, widep, kcond;
    std::string stop;
  } cases[] = {
      {-0.3f, 1.0f, 1.0e-9f, ""},
      {kNaN, kNaN, kNaN, ""},
      {0.1f, 0.5f, 0.1f, "Program aborted in rdpar @ 1581"},
      {9.0e-6f, 20.0f, 0.1f, "Program aborted in rdpar @ 1581"},
      {0.1f, 20.0f, -9.0e-10f, "Program aborted in rdpar @ 1581"},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.wetflg = 'y';
    run.rs.THETA_O(2) = c.theta;
    run.rs.WIDEP_O(2) = c.widep;
    run.rs.KCOND_O(2) = c.kcond;
    EXPECT_EQ(stop_text([&] { check_channel_parameters(run.rs); }), c.stop) << c.theta << " " << c.widep;
  }
  // Only the console text matters here, so the stop text is discarded. A widep of 0.5 produces the
  // width/depth message with its suggested range of 1 to 100.
  CheckRun run;
  run.rs.wetflg = 'y';
  run.rs.WIDEP_O(1) = 0.5f;
  stop_text([&] { check_channel_parameters(run.rs); });
  EXPECT_EQ(run.console.output,
            "  Value for width/depth ratio for river class           1\n"
            "  too close to zero. Please provide reasonable\n"
            "  value say (1 to 100)\n");
}

// Upper-case 'Y' skips the wetland tests exactly as 'n' does, even with zero theta and kcond.
TEST(ChannelChecks, WetlandTestsOnlyWithLowerCaseY) {
  for (char wetflg : {'n', 'Y'}) {
    CheckRun run;
    run.rs.wetflg = wetflg;
    run.rs.THETA_O(1) = 0.0f;
    run.rs.KCOND_O(2) = 0.0f;
    check_channel_parameters(run.rs);
    EXPECT_EQ(run.console.output, "");
  }
}

TEST(ChannelChecks, EarlierPauseDoesNotTripTheWetlandStop) {
  // The coefficient checks leave pauseflag "n" after their pauses.
  CheckRun run;
  run.rs.wetflg = 'y';
  // The pauseflag is set explicitly to the value a pause leaves behind, and the wetland step must
  // still pass silently.
  assign(run.rs.pauseflag, "n");
  check_channel_parameters(run.rs);
  EXPECT_EQ(run.console.output, "");
}

}  // namespace
}  // namespace kv
