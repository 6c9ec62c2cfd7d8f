/*
 * Runs correct_river_classes, which lowers unstable rlake values, prints a close notice for unit
 * 50, checks each basin grid's river class and copies each river class's values onto the grids
 * that carry it. The default fixture has three grids and two river classes. A grid's class comes
 * from IBN. The _O arrays hold the per-class values, and the arrays without the suffix hold the
 * per-grid copies.
 */
#include "parameters/parameter_checks.h"

#include <gtest/gtest.h>

#include "parameters/check_fixture.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::kNaN;
using testing::stop_text;

// Only a positive iopt prints the close notice; -1 and 0 print nothing.
TEST(RiverClassCorrections, CloseNoticeOnlyWhenIoptPositive) {
  for (std::int32_t iopt : {-1, 0, 1, 2}) {
    CheckRun run;
    run.rs.iopt = iopt;
    correct_river_classes(run.rs, 50, 2);
    const std::string notice = " Closed unit=          50\n basin/bow_par.csv" + std::string(33, ' ') + "read\n";
    EXPECT_EQ(run.console.output, iopt > 0 ? notice : "") << "iopt " << iopt;
  }
}

// An RLAKE_O of 0.05 lies strictly between 1.0e-8 and 0.1, so it is set to 1.0e-8 and messages go
// to both the log and the console.
TEST(RiverClassCorrections, RlakeBetweenTinyAndPointOneIsLoweredWithMessages) {
  CheckRun run(4, 3);
  run.rs.RLAKE_O(3) = 0.05f;
  correct_river_classes(run.rs, 50, 2);
  EXPECT_EQ(run.rs.RLAKE_O(3), 1.0e-8f);
  EXPECT_EQ(run.log(),
            " Error: rlake for basin #            3 = 0.05  >1.0E-08 \n"
            " Error: rlake lowered to 1.0E-08 to avoid instability\n");
  EXPECT_EQ(run.console.output,
            " Error: rlake for basin #            3 = 0.05  >1.0E-08 \n"
            " rlake raised to 1.0E-08 to avoid instability\n"
            " Please change the par file to avoid this message\n");
}

// Both ends of the range, zero, a negative value and not-a-number all fall outside the open range,
// so they are left as they are with no messages.
TEST(RiverClassCorrections, RlakeOutsideTheOpenRangeIsLeftAlone) {
  for (float value : {0.1f, 1.0e-8f, 0.0f, -1.0f, kNaN}) {
    CheckRun run;
    run.rs.RLAKE_O(1) = value;
    correct_river_classes(run.rs, 50, 2);
    EXPECT_TRUE(run.rs.RLAKE_O(1) == value || (std::isnan(value) && std::isnan(run.rs.RLAKE_O(1))));
    EXPECT_EQ(run.console.output, "") << value;
    EXPECT_EQ(run.log(), "") << value;
  }
}

// A limit equal to 1.0e-8 stays as it is, while 5.0 is lowered to 1.0e-8, with a message on the
// console only.
TEST(RiverClassCorrections, RlakeUpperLimitAboveTinyIsLowered) {
  CheckRun run;
  run.rs.RLAKEHGH(1) = 1.0e-8f;
  run.rs.RLAKEHGH(2) = 5.0f;
  correct_river_classes(run.rs, 50, 2);
  EXPECT_EQ(run.rs.RLAKEHGH(1), 1.0e-8f);
  EXPECT_EQ(run.rs.RLAKEHGH(2), 1.0e-8f);
  EXPECT_EQ(run.console.output,
            " Error:\n"
            " rlakehgh for basin #            2  = 5.0  >1.0E-08 \n"
            " rlakehgh lowered to 1.0E-08 to avoid instability\n"
            " Please change the par file to \n"
            " switch to pond routing and avoid this message\n");
  EXPECT_EQ(run.log(), "");
}

// Not-a-number fails neither the rlakehgh test nor the aa2 test, so theta, kcond and rlake reach
// grid 1 unchanged.
TEST(RiverClassCorrections, NotANumberPassesTheLimitAndAa2Tests) {
  CheckRun run;
  run.rs.RLAKEHGH(1) = kNaN;
  run.rs.AA2_O(1) = kNaN;
  run.rs.THETA_O(1) = 0.1f;
  run.rs.KCOND_O(1) = 0.2f;
  run.rs.RLAKE_O(1) = 0.3f;
  correct_river_classes(run.rs, 50, 2);
  EXPECT_TRUE(std::isnan(run.rs.RLAKEHGH(1)));
  EXPECT_EQ(run.console.output, "");
  EXPECT_EQ(run.rs.THETA(1), 0.1f);
  EXPECT_EQ(run.rs.KCOND(1), 0.2f);
  EXPECT_EQ(run.rs.RLAKE(1), 0.3f);
}

// Of the four grids, the first three are in the basin. River class 1 takes each listed value and
// class 2 takes twice that value, so grid 1 (class 2) gets FLZ 2.0 and grid 2 (class 1) gets PWR
// 2.0.
TEST(RiverClassCorrections, BasinGridsTakeTheirRiverClassValues) {
  CheckRun run(4, 2, 4);
  run.rs.numgridsinbasin = 3;
  run.rs.IBN(1) = 2;
  run.rs.IBN(2) = 1;
  run.rs.IBN(3) = 2;
  run.rs.IBN(4) = 1;
  // River class 1: aa2 exactly 1.0e-7, so its grids get negative theta,
  // kcond and rlake; river class 2: aa2 2.0e-7 keeps them as they are.
  const std::pair<Array1<float> ParameterStore::*, float> values[] = {
      {&ParameterStore::FLZ_O, 1.0f},   {&ParameterStore::PWR_O, 2.0f},   {&ParameterStore::R1N_O, 3.0f},
      {&ParameterStore::R2N_O, 4.0f},   {&ParameterStore::MNDR_O, 5.0f},  {&ParameterStore::AA2_O, 1.0e-7f},
      {&ParameterStore::AA3_O, 7.0f},   {&ParameterStore::AA4_O, 8.0f},   {&ParameterStore::THETA_O, 9.0f},
      {&ParameterStore::WIDEP_O, 10.0f}, {&ParameterStore::KCOND_O, -11.0f}, {&ParameterStore::POOL_O, 12.0f},
      {&ParameterStore::RLAKE_O, 13.0f}, {&ParameterStore::FPFACTOR_O, 14.0f}};
  for (const auto& [array, value] : values) {
    (run.rs.*array)(1) = value;
    (run.rs.*array)(2) = 2.0f * value;
  }
  // Sets class 2's aa2 to 2.0e-7, away from the exact 1.0e-7 that turns values negative.
  run.rs.AA2_O(2) = 2.0e-7f;
  // Grid 4 lies outside the basin, so this value has to survive the copy.
  run.rs.RLAKE(4) = 99.0f;
  correct_river_classes(run.rs, 50, 2);

  EXPECT_EQ(run.rs.FLZ(1), 2.0f);
  EXPECT_EQ(run.rs.PWR(2), 2.0f);
  EXPECT_EQ(run.rs.R1N(3), 6.0f);
  EXPECT_EQ(run.rs.R2N(2), 4.0f);
  EXPECT_EQ(run.rs.MNDR(1), 10.0f);
  EXPECT_EQ(run.rs.AA3(2), 7.0f);
  EXPECT_EQ(run.rs.AA4(3), 16.0f);
  EXPECT_EQ(run.rs.WIDEP(2), 10.0f);
  EXPECT_EQ(run.rs.POOL(1), 24.0f);
  EXPECT_EQ(run.rs.FPFACTOR(2), 14.0f);
  // Grid 2 (river class 1, aa2 1.0e-7): negative values.
  EXPECT_EQ(run.rs.AA2(2), 1.0e-7f);
  // Theta is made negative, kcond is already negative and stays -11, and rlake becomes -13.
  EXPECT_EQ(run.rs.THETA(2), -9.0f);
  EXPECT_EQ(run.rs.KCOND(2), -11.0f);
  EXPECT_EQ(run.rs.RLAKE(2), -13.0f);
  // Grids 1 and 3 (river class 2, aa2 2.0e-7): values as copied.
  EXPECT_EQ(run.rs.THETA(1), 18.0f);
  EXPECT_EQ(run.rs.KCOND(3), -22.0f);
  EXPECT_EQ(run.rs.RLAKE(3), 26.0f);
  // Grid 4 lies outside the basin and keeps its value.
  EXPECT_EQ(run.rs.RLAKE(4), 99.0f);
  EXPECT_EQ(run.rs.FLZ(4), 0.0f);
}

// The correction runs before the copy, so grid 1 gets 1.0e-8 rather than 0.05.
TEST(RiverClassCorrections, CopyTakesTheCorrectedRlake) {
  CheckRun run;
  run.rs.RLAKE_O(1) = 0.05f;
  correct_river_classes(run.rs, 50, 2);
  EXPECT_EQ(run.rs.RLAKE(1), 1.0e-8f);
}

// With no basin grids, no grid is copied and IBN is not checked.
TEST(RiverClassCorrections, NoBasinGridsLeavesGridsUnchanged) {
  CheckRun run;
  run.rs.numgridsinbasin = 0;
  run.rs.IBN(1) = 0;  // not looked at
  run.rs.FLZ(1) = 7.0f;
  correct_river_classes(run.rs, 50, 2);
  EXPECT_EQ(run.rs.FLZ(1), 7.0f);
}

// A river class of 0, or one above the river class count, stops the run. The stop names the grid,
// and the console names the watershed file.
TEST(RiverClassCorrections, GridOutsideTheRiverClassesStopsNamingTheGrid) {
  struct Case {
    std::int32_t ibn;
    std::string stop;
  } cases[] = {
      {0, "Program aborted in read_par_parser: grid 2 has river class (iak) 0 outside 1 to numriverclasses = 2"},
      {3, "Program aborted in read_par_parser: grid 2 has river class (iak) 3 outside 1 to numriverclasses = 2"},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.IBN(2) = c.ibn;
    EXPECT_EQ(stop_text([&] { correct_river_classes(run.rs, 50, 2); }), c.stop);
    EXPECT_NE(run.console.output.find("in the watershed file basin/bow_shd.r2c"), std::string::npos);
    EXPECT_NE(run.log().find("Error: grid 2 has river class (iak)"), std::string::npos);
  }
}

// A basin count larger than the grid total stops the run, and the message names both counts.
TEST(RiverClassCorrections, MoreBasinGridsThanGridsStops) {
  CheckRun run;
  run.rs.numgridsinbasin = 4;
  EXPECT_EQ(stop_text([&] { correct_river_classes(run.rs, 50, 2); }),
            "Program aborted in read_par_parser: numgridsinbasin = 4 exceeds totalnumofgrids = 3");
}

}  // namespace
}  // namespace kv
