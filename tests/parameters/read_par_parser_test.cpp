/*
 * Reads a whole basin parameter file through READ_PAR_PARSER into a fixture run state, then
 * spot-checks scalars, class arrays, limit sets, comments and per-grid river-class values.
 */
#include "parameters/read_par_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "parameters/basin_par_file.h"
#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::kBasinPar;
using testing::ParRun;

TEST(ReadParParser, ReadsAWholeParameterFileIntoTheStore) {
  ParRun run(4, 2);
  RunState& st = run.st;
  st.totalnumofgrids = 3;
  st.numgridsinbasin = 3;
  st.IBN.allocate(3);
  st.YYY.allocate(3);
  // The per-grid river-class arrays are sized to the three grids so the copy from the river
  // classes has somewhere to go.
  for (Array1<float>* a : {&st.FLZ, &st.PWR, &st.R1N, &st.R2N, &st.MNDR, &st.AA2, &st.AA3, &st.AA4, &st.THETA,
                           &st.WIDEP, &st.KCOND, &st.POOL, &st.RLAKE, &st.FPFACTOR})
    a->allocate(3);
  // Grids 1 and 3 lie in river class 2, and grid 2 lies in river class 1.
  st.IBN(1) = 2;
  st.IBN(2) = 1;
  st.IBN(3) = 2;
  run.fs.files[testing::kParName] = kBasinPar;

  // An empty stop text means the read finished without stopping; unit 50 is closed afterwards, and
  // no pause read a line.
  EXPECT_EQ(run.stop_of([&] { READ_PAR_PARSER(st, 50, 2); }), "");
  EXPECT_FALSE(st.units.is_open(50));
  EXPECT_EQ(run.console.lines_read, 0);
  EXPECT_EQ(st.ncomment, 2);
  EXPECT_EQ(st.PARFILECOMMENT(2), fixed("# calibrated for the test run", 72));

  EXPECT_EQ(st.a5, 0.985f);
  EXPECT_EQ(st.a5dlt, 0.1f);
  EXPECT_EQ(st.rainsnowtemp, 1.5f);  // raised to the largest base
  EXPECT_EQ(st.rlapsedlt, 0.1f);
  EXPECT_EQ(st.tlapsedlt, 0.0f);
  EXPECT_EQ(st.gladjustdlt, 0.1f);
  EXPECT_EQ(st.RIVTYPE(2), fixed("mountain", 10));
  EXPECT_EQ(st.NCLASS(4), "impervious");
  EXPECT_EQ(st.FLZDLT(1), 0.1f);
  EXPECT_EQ(st.FLZHGH(2), 1.0e-04f);
  EXPECT_EQ(st.FPFACTOR_O(2), 100.0f);
  EXPECT_EQ(st.AKLOW(4), 0.036f);
  EXPECT_EQ(st.FRATIODLT(1), -1.0f);
  EXPECT_EQ(st.FMDLT(2), 0.1f);
  EXPECT_EQ(st.SDCD(2, 1), 100.0f);
  EXPECT_EQ(st.SDCDHGH(3), 200.0f);
  EXPECT_EQ(st.sublimflg, 1);
  EXPECT_EQ(st.EVAP(3, 7), 5.0f);
  EXPECT_EQ(st.ddsflg, 1);
  EXPECT_EQ(st.H(7, 1), 2.0f);
  EXPECT_EQ(st.H(2, 1), 0.02f);  // a month without a line, raised to a11
  EXPECT_FLOAT_EQ(st.POT(1), 850.0f);
  EXPECT_EQ(run.console.output, " F\n");
  // The river-class values reach the grids of each river class.
  EXPECT_EQ(st.FLZ(1), 2.0e-05f);
  EXPECT_EQ(st.FLZ(2), 1.0e-05f);
}

}  // namespace
}  // namespace kv
