/*
 * Checks derive_interception_and_potentials on stores built by the Derivation fixture. It floors
 * interception capacities, derives monthly evaporation weights and soil potentials, and warns on
 * the console and in the fort.98 log about an unsound water-class ftall. When wetflg is on and the
 * two classes are named alike, it copies the first class of a wetland pair into the second. Each
 * test builds a store, sets the fields it needs, calls the derivation once and inspects the
 * result. The comments place the water class second to last: 2 of 3, 3 of 4, 4 of 5.
 */
#include "parameters/parameter_derivations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

// A store of `classes` classes, every water-class FTALL sound, created as
// the reader creates it.
struct Derivation : ParRun {
  // Loads an empty par file so every field starts as the reader leaves it, then gives each class
  // an FTALL of 0.8, inside the water-class band, so no ftall warning fires unless a test asks for
  // one.
  explicit Derivation(std::int32_t classes) : ParRun(classes, 1) {
    load("");
    for (std::int64_t c = 1; c <= classes; ++c) st.FTALL(c) = 0.8f;
    // With unit 98 closed and fort.98 dropped, the file exists afterwards only if the derivation
    // writes to the log itself, which WaterClassFtallWarning counts on.
    st.units.close(98);
    fs.files.erase("fort.98");  // only the derivations' own log lines remain
  }
};

TEST(ParameterDerivations, CapFloorAndEvaporationWeightsOnWorkedNumbers) {
  Derivation run(3);  // class 2 is the water class
  RunState& st = run.st;
  for (std::int64_t m = 1; m <= 12; ++m) {
    // Class 1 peaks at 2.0, so the expected weights fit FTALL times the month's capacity over the
    // largest: 0.8·1/2 = 0.4 in January, 0.8·2/2 = 0.8 in July.
    st.H(m, 1) = m == 1 ? 1.0f : 2.0f;
    st.H(m, 2) = 0.3f;
    st.H(m, 3) = 0.0f;
  }
  st.a11 = 0.0f;
  derive_interception_and_potentials(st);
  // With a11 at 0.0 the water class's capacity of 0.3 comes back as 1.0e-06.
  EXPECT_EQ(st.H(5, 2), 1.0e-06f);
  EXPECT_EQ(st.FPETMO(1, 1), 0.4f);
  EXPECT_EQ(st.FPETMO(7, 1), 0.8f);
  // A class whose capacities are all 0.0 gets its FTALL, not a division by zero.
  EXPECT_EQ(st.FPETMO(4, 3), 0.8f);

  // In a fresh store, an a11 of 0.5 lifts the water class's 0.3 and the empty class 3 to 0.5, and
  // class 3's flat capacities give its weight as FTALL again.
  Derivation floored(3);
  for (std::int64_t m = 1; m <= 12; ++m) floored.st.H(m, 2) = 0.3f;
  floored.st.a11 = 0.5f;
  derive_interception_and_potentials(floored.st);
  EXPECT_EQ(floored.st.H(3, 2), 0.5f);
  EXPECT_EQ(floored.st.H(3, 3), 0.5f);
  EXPECT_EQ(floored.st.FPETMO(3, 3), 0.8f);
  // The sound FTALL of 0.8 in every class keeps the console empty through both runs.
  EXPECT_EQ(run.console.output, "");
}

TEST(ParameterDerivations, SoilPotentialsFromConductivities) {
  Derivation run(4);
  RunState& st = run.st;
  // Each hundredfold drop in conductivity (3600, then 36, then 0.36 for AKFS) adds 500 to the
  // expected potential: 100, 600, 1100.
  st.AK(1) = 3600.0f;
  st.AK(2) = 36.0f;
  // A negative conductivity, a zero one and one that underflows to 0.0 leave their preset
  // potentials untouched.
  st.AK(3) = -1.0f;  // the water class
  st.AK(4) = 0.0f;
  st.AKFS(1) = 0.36f;
  st.AKFS(2) = 1.0e-42f;  // divided by 3600 it rounds to 0.0
  st.POT(3) = 7.0f;
  st.POT(4) = 8.0f;
  st.POTFS(2) = 9.0f;
  derive_interception_and_potentials(st);
  EXPECT_EQ(st.POT(1), 100.0f);
  EXPECT_FLOAT_EQ(st.POT(2), 600.0f);
  EXPECT_FLOAT_EQ(st.POTFS(1), 1100.0f);
  EXPECT_EQ(st.POT(3), 7.0f);
  EXPECT_EQ(st.POT(4), 8.0f);
  EXPECT_EQ(st.POTFS(2), 9.0f);
}

TEST(ParameterDerivations, WaterClassFtallWarning) {
  // 0.1 sits on the lower edge and warns, 1.5 on the upper edge does not; 1.6 and -1.0 lie outside
  // the band, 0.5 inside it.
  for (float ftall : {0.1f, 1.5f, 1.6f, 0.5f, -1.0f}) {
    Derivation run(3);
    run.st.FTALL(2) = ftall;
    derive_interception_and_potentials(run.st);
    const bool warns = ftall <= 0.1f || ftall > 1.5f;
    EXPECT_EQ(!run.console.output.empty(), warns) << ftall;
    // fort.98 exists again only when the warning writes its log lines.
    EXPECT_EQ(run.fs.files.count("fort.98") == 1, warns) << ftall;
  }
  Derivation run(3);
  run.st.FTALL(2) = 1.6f;
  derive_interception_and_potentials(run.st);
  // The console spreads the message over blank lines; the log prefixes each line with Warning: and
  // adds a fourth line suggesting 1.0.
  EXPECT_EQ(run.console.output,
            "\n Warning:\n ftall for the water class has an inappropriate value\n"
            " It should be 0.1 < ftall(water) < 1.5\n\n Your value = 1.6\n");
  EXPECT_EQ(run.log(),
            " Warning: ftall for the water class has an inappropriate value\n"
            " Warning: It should be 0.1 < ftall(water) < 1.5\n Warning: Your value = 1.6\n"
            " Warning: A good initial value is fpet for water = 1.0\n");
}

TEST(ParameterDerivations, WetlandPairCopiesTheFirstClassWhenNamedAlike) {
  Derivation run(5);  // wetland pair 2 and 3, water class 4
  RunState& st = run.st;
  // The flag must be a lowercase 'y' and both names must match exactly, as the next test shows.
  st.wetflg = 'y';
  assign(st.NCLASS(2), "wetland");
  assign(st.NCLASS(3), "wetland");
  for (std::int64_t m = 1; m <= 12; ++m) st.H(m, 2) = st.H(m, 3) = 1.0f;
  // Only the months where the pair differ (2, 5 and 11) are logged, in month order, with class and
  // month numbers in fixed-width fields.
  for (std::int64_t m : {2, 5, 11}) st.H(m, 2) = 3.0f;
  st.AK(2) = 3.6f;
  st.FRATIO(2) = 2.0f;
  st.SUBLIM_RATE(2) = 0.5f;
  st.NSDC(2) = 4;
  st.SDCD(2, 2) = 11.0f;
  st.AKDLT(2) = 1.0f;
  derive_interception_and_potentials(st);
  EXPECT_EQ(run.log(),
            "WARNING: Int. values for classes    3and    2for month    2are set equal\n"
            "WARNING: Int. values for classes    3and    2for month    5are set equal\n"
            "WARNING: Int. values for classes    3and    2for month   11are set equal\n");
  EXPECT_EQ(st.H(11, 3), 3.0f);
  EXPECT_EQ(st.AK(3), 3.6f);
  EXPECT_EQ(st.FRATIO(3), 2.0f);
  EXPECT_EQ(st.SUBLIM_RATE(3), 0.5f);
  EXPECT_EQ(st.NSDC(3), 4);
  EXPECT_EQ(st.SDCD(2, 3), 11.0f);
  EXPECT_EQ(st.AKDLT(3), 0.0f);  // limits are not copied
  // Once the conductivity is copied, the pair ends with equal potentials.
  EXPECT_EQ(st.POT(3), st.POT(2));
}

TEST(ParameterDerivations, WetlandPairIsLeftAloneUnlessSwitchedOnAndNamedAlike) {
  struct Case {
    char wetflg;
    const char* second;
  };
  // Each case breaks one condition: an uppercase flag, a flag of 'n', and a second name that
  // differs only in case.
  for (const Case& c : {Case{'Y', "wetland"}, Case{'n', "wetland"}, Case{'y', "Wetland"}}) {
    Derivation run(5);
    run.st.wetflg = c.wetflg;
    assign(run.st.NCLASS(2), "wetland");
    assign(run.st.NCLASS(3), c.second);
    run.st.H(1, 2) = 3.0f;
    run.st.AK(2) = 3.6f;
    derive_interception_and_potentials(run.st);
    EXPECT_EQ(run.st.AK(3), 0.0f) << c.wetflg << c.second;
    EXPECT_EQ(run.log(), "") << c.wetflg << c.second;
  }
}

TEST(ParameterDerivations, TooFewClassesForTheClassRolesStop) {
  // One class is too few for the class roles: the stop text starts with the abort message naming
  // both files, and the console names them too.
  Derivation one(1);
  EXPECT_EQ(one.stop_of([&] { derive_interception_and_potentials(one.st); }).rfind(
                "Program aborted in read_par_parser: too few land cover classes in basin/test_shd.r2c for basin/test.par", 0),
            0u);
  EXPECT_NE(one.console.output.find("basin/test_shd.r2c"), std::string::npos);
  EXPECT_NE(one.console.output.find("basin/test.par"), std::string::npos);

  // With wetflg on, three classes stop the run and four do not.
  Derivation three(3);
  three.st.wetflg = 'y';
  EXPECT_NE(three.stop_of([&] { derive_interception_and_potentials(three.st); }), "");
  Derivation four(4);
  four.st.wetflg = 'y';
  EXPECT_EQ(four.stop_of([&] { derive_interception_and_potentials(four.st); }), "");
}

TEST(ParameterDerivations, TraceLineWhenIoptIsTwo) {
  Derivation run(3);
  // An iopt of 2 prints a single trace line and nothing else.
  run.st.iopt = 2;
  derive_interception_and_potentials(run.st);
  EXPECT_EQ(run.console.output, " param 10a\n");
}

}  // namespace
}  // namespace kv
