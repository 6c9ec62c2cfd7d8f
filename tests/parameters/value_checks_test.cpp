/*
 * Tests check_values_and_derive_again. The function checks the parameters in a CheckRun's rs rule
 * by rule: it raises or caps some values, prints warnings, pauses for an answer or stops the run,
 * and derives some values again from the checked ones. Each test changes a few values of the
 * fixture's default run, calls the function once, and compares the console text, the changed
 * values or the stop message from stop_text. The defaults pass with no output, so any text seen
 * comes from the values each test sets.
 */
#include <gtest/gtest.h>

#include "parameters/check_fixture.h"
#include "parameters/parameter_checks.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::kNaN;
using testing::stop_text;

TEST(ValueChecks, SoundValuesPassWithOnlyTheTraceLines) {
  CheckRun run;
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.console.output, "");
  CheckRun traced;
  // With iopt 2, trace lines are printed at two points of the checks, and no other text appears.
  traced.rs.iopt = 2;
  check_values_and_derive_again(traced.rs);
  EXPECT_EQ(traced.console.output, " param 9\n param 10a\n");
}

TEST(ValueChecks, FmadjustWithoutLimitsIsResetAfterAPause) {
  struct Case {
    float fmadjust, fmalow, fmahigh;
    bool reset;
  } cases[] = {
      {0.5f, 0.0f, 1.0f, true}, {0.5f, 0.2f, 0.0f, true}, {0.5f, 0.2f, 1.0f, false},
      {0.0f, 0.0f, 0.0f, false}, {-1.0f, 0.0f, 0.0f, false}, {kNaN, 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.fmadjust = c.fmadjust;
    run.rs.fmalow = c.fmalow;
    run.rs.fmahigh = c.fmahigh;
    // This queues one line of input for the pause, and lines_read then shows whether the pause
    // consumed it.
    run.answer(1);
    check_values_and_derive_again(run.rs);
    EXPECT_EQ(run.console.lines_read, c.reset ? 1 : 0) << c.fmadjust << " " << c.fmalow << " " << c.fmahigh;
    if (c.reset) {
      EXPECT_EQ(run.rs.fmadjust, 0.0f);
    }
  }
  CheckRun run;
  run.rs.fmadjust = 0.5f;
  run.rs.fmahigh = 1.0f;
  run.answer(1);
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.console.output,
            " fmadjust,fmalow,fmahigh/ 0.5 0.0 1.0\n"
            " fmadjust is set to 0.0\n"
            "  because there are no limits set in tqvm.par\n"
            " hit enter to continue");
}

TEST(ValueChecks, WaterClassWithoutEvaporationOnlyWarns) {
  CheckRun low;
  low.rs.FPET(3) = 0.3f;  // below the range the message names, still no warning
  check_values_and_derive_again(low.rs);
  EXPECT_EQ(low.console.output, "");

  CheckRun run;
  // Only exactly 0.0 warns. The value is kept, and the warning goes to the console but not to the
  // log.
  run.rs.FPET(3) = 0.0f;
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.rs.FPET(3), 0.0f);
  EXPECT_EQ(run.console.output,
            "\n"
            " WARNING\n"
            " Value for fpet for water class = 0.0\n"
            " This value is multiplied by the pet for water\n"
            " so for this value there will be no evaporation\n"
            " from water bodies\n"
            " Reasonable values are 0.5-1.0\n"
            " Please change the par file accordingly\n"
            "\n");
  EXPECT_EQ(run.log(), "");
}

TEST(ValueChecks, WiltingPointNotPositiveIsRaised) {
  CheckRun run;
  run.rs.FFCAP(1) = 0.0f;
  run.rs.FFCAP(2) = -1.0f;
  // 0.001 is small but positive, so it stands; each class at or below zero gets its own block and
  // is raised to 0.01.
  run.rs.FFCAP(4) = 0.001f;
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.rs.FFCAP(1), 0.01f);
  EXPECT_EQ(run.rs.FFCAP(2), 0.01f);
  EXPECT_EQ(run.rs.FFCAP(4), 0.001f);
  EXPECT_EQ(run.console.output,
            " pwp(           1 ) Permanent Wilting Point set too low.\n"
            " pwp(           1 )  Must be > 0.0\n"
            " pwp(           1 ) set to 0.01\n"
            "\n"
            " pwp(           2 ) Permanent Wilting Point set too low.\n"
            " pwp(           2 )  Must be > 0.0\n"
            " pwp(           2 ) set to 0.01\n"
            "\n");
}

TEST(ValueChecks, SporeNotPositiveStopsAtTheFirstClass) {
  CheckRun run;
  run.rs.SPORE(2) = 0.0f;
  run.rs.SPORE(3) = -1.0f;
  // Class 2's message is printed and the run stops there, so class 3's -1.0 is never reported.
  EXPECT_EQ(stop_text([&] { check_values_and_derive_again(run.rs); }), "Program aborted in rdpar at ~1254");
  EXPECT_EQ(run.console.output,
            " spore(           2 )= 0.0\n"
            "  This value can not be .le. 0.0\n"
            "  Please correct the parameter file\n"
            "\n");
}

TEST(ValueChecks, SublimationFactorIsCappedInFactorMode) {
  struct Case {
    std::int32_t sublimflg, numa, ddsflg;
    float factor, after;
    bool warns;
  } cases[] = {
      {1, 0, 0, 0.9f, 0.75f, true},  {1, 0, 1, 0.9f, 0.75f, false}, {1, 1, 0, 0.9f, 0.75f, false},
      {1, 0, 0, 0.75f, 0.75f, false}, {2, 0, 0, 0.9f, 0.9f, false},  {0, 0, 0, 0.9f, 0.9f, false},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.sublimflg = c.sublimflg;
    run.rs.numa = c.numa;
    run.rs.ddsflg = c.ddsflg;
    run.rs.SUBLIM_FACTOR(2) = c.factor;
    check_values_and_derive_again(run.rs);
    EXPECT_EQ(run.rs.SUBLIM_FACTOR(2), c.after);
    EXPECT_EQ(run.console.output, c.warns ? " Warning: sublimation factor for class           2\n"
                                            " and is given as  0.9\n"
                                            " is set too high. Sublim reduced to 0.75\n"
                                          : "");
  }
  CheckRun run;
  run.rs.sublimflg = 1;
  // A NaN factor passes through the cap unchanged.
  run.rs.SUBLIM_FACTOR(1) = kNaN;
  check_values_and_derive_again(run.rs);
  EXPECT_TRUE(std::isnan(run.rs.SUBLIM_FACTOR(1)));
}

TEST(ValueChecks, Tempa3Floor) {
  // Any tempa3 up to 0.0001 comes out as 0.0001, with no message.
  for (const auto& [before, after] : {std::pair{0.0f, 0.0001f}, {0.0001f, 0.0001f}, {-3.0f, 0.0001f}}) {
    CheckRun run;
    run.rs.tempa3 = before;
    check_values_and_derive_again(run.rs);
    EXPECT_EQ(run.rs.tempa3, after);
    EXPECT_EQ(run.console.output, "");
  }
}

TEST(ValueChecks, EvaporationWeightsDerivedBeforeTheSecondFloor) {
  CheckRun run;
  // Class 1: 1.0 in January, 2.0 otherwise, ftall 0.8.
  run.rs.H(1, 1) = 1.0f;
  for (int m = 2; m <= 12; ++m) run.rs.H(m, 1) = 2.0f;
  // Class 2: 0.005 in March; the weights use it, then H is raised to 0.01.
  run.rs.H(3, 2) = 0.005f;
  run.rs.FTALL(2) = 1.0f;
  // Class 4: every month below a11 0.5 is raised to it.
  run.rs.a11 = 0.0f;
  check_values_and_derive_again(run.rs);
  // With ftall 0.8, January's 1.0 gives 0.4 and the other months' 2.0 give 0.8, half of H in each
  // month.
  EXPECT_EQ(run.rs.FPETMO(1, 1), 0.4f);
  EXPECT_EQ(run.rs.FPETMO(2, 1), 0.8f);
  EXPECT_EQ(run.rs.H(3, 2), 0.01f);
  // The March weight keeps the 0.005 that H held before the floor raised it to 0.01, so the
  // weights are derived before that floor.
  EXPECT_EQ(run.rs.FPETMO(3, 2), 0.005f);

  CheckRun floored;
  floored.rs.a11 = 0.5f;
  // Every month of class 4 is zero, so a11 0.5 raises all twelve, and the equal months then get
  // equal weights of 0.8.
  for (int m = 1; m <= 12; ++m) floored.rs.H(m, 4) = 0.0f;
  check_values_and_derive_again(floored.rs);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(floored.rs.H(m, 4), 0.5f);
    EXPECT_EQ(floored.rs.FPETMO(m, 4), 0.8f);
  }
}

TEST(ValueChecks, Ak2AboveOneStops) {
  struct Case {
    float ak2_1, ak2fs_1, ak2_2;
    std::string line, stop;
  } cases[] = {
      {1.0f, 1.0f, 0.5f, "", ""},
      {kNaN, kNaN, kNaN, "", ""},
      {1.0001f, 0.5f, 0.5f, " AK2(    1) =   0.100E+01\n", " Please change value for AK2- must be lt 1"},
      {0.5f, 1.5f, 2.0f, " AK2fs(    1) =   0.150E+01\n", " Please change value for AK2fs - must be lt 1"},
      {0.5f, 0.5f, 1.5f, " AK2(    2) =   0.150E+01\n", " Please change value for AK2- must be lt 1"},
  };
  for (const Case& c : cases) {
    CheckRun run;
    run.rs.AK2(1) = c.ak2_1;
    run.rs.AK2FS(1) = c.ak2fs_1;
    run.rs.AK2(2) = c.ak2_2;
    EXPECT_EQ(stop_text([&] { check_values_and_derive_again(run.rs); }), c.stop);
    EXPECT_EQ(run.console.output, c.line);
  }
}

TEST(ValueChecks, FlzOfZeroWarnsAndTheRunGoesOn) {
  CheckRun run;
  // Unlike an AK2 above 1, a zero flz_o prints one line and does not stop the run.
  run.rs.FLZ_O(2) = 0.0f;
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.console.output,
            "In read_par,flz_o( 2)=   0.0000000 wrong parameter value - change flz(i) to +ve value\n");
}

TEST(ValueChecks, SoilPotentialsDerivedAgainForPositiveConductivities) {
  CheckRun run;
  // 3600 gives POT 100, 36 gives 600 and 0.36 gives 1100, so each hundredfold drop in conductivity
  // adds 500; AKFS gives POTFS the same way.
  run.rs.AK(1) = 3600.0f;
  run.rs.AK(2) = 36.0f;
  run.rs.AKFS(2) = 0.36f;
  run.rs.POT(3) = 7.0f;  // the water class: negative conductivities leave it
  // A zero conductivity is not positive, so POT(4) keeps its 9.0.
  run.rs.AK(4) = 0.0f;
  run.rs.POT(4) = 9.0f;
  check_values_and_derive_again(run.rs);
  EXPECT_EQ(run.rs.POT(1), 100.0f);
  EXPECT_EQ(run.rs.POT(2), 600.0f);
  EXPECT_EQ(run.rs.POTFS(2), 1100.0f);
  EXPECT_EQ(run.rs.POT(3), 7.0f);
  EXPECT_EQ(run.rs.POT(4), 9.0f);
}

TEST(ValueChecks, TooFewClassesForTheWaterClassStop) {
  // One class is too few for the checks on water class 3, so the run stops with the class-count
  // message.
  CheckRun run(1);
  EXPECT_EQ(stop_text([&] { check_values_and_derive_again(run.rs); }),
            "Program aborted in read_par_parser: too few land cover classes in basin/bow_shd.r2c for "
            "basin/bow_par.csv");
}

}  // namespace
}  // namespace kv
