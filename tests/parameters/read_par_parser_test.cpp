#include "parameters/read_par_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

// A complete parameter file for four land-cover classes (class 3 the water
// class) and two river classes, with every section and sound values.
const char* const kBasinPar = R"(# Bow basin test parameters
# calibrated for the test run
:GlobalParameters
:iopt 0
:itype 0
:a1, -999.0
:a2, 0.5
:a3, 0.1
:a4, 10.0
:a5, 0.985
:a6, 900.0
:a7, 0.7
:a8, 0.1
:a9, 1.0
:a10 1.0
:a11 0.02
:a12 0.001
:fmadjust 0.0
:rlapse 0.00005
:tlapse 0.0065
:elvref 1200.0
:rainsnowtemp 0.5
:radiusinflce 40.0
:smoothdist 10.0
:flgevp2 1.0
:tempa3 1.0
:EndGlobalParameters
:RoutingParameters
:RiverClasses 2
:RiverClassName   lowland  mountain
:flz       1.0E-05  2.0E-05
:pwr       2.0      2.5
:r1n       0.05     0.06
:r2n       0.04     0.05
:aa2       1.1      1.2
:theta     0.1      0.1
:widep     20.0     30.0
:kcond     0.1      0.1
:EndRoutingParameters
:HydrologicalParameters
:LandCoverClasses 4
:ClassName  forest  crop  water  impervious
:ak,        3.6     36.0  -1.0   0.36
:akfs       36.0    36.0  -1.0   3.6
:fpet       1.0     1.0   1.0    1.0
:ftall      0.8     0.7   1.0    0.5
:ffcap      0.1     0.1   0.1    0.1
:spore      0.3     0.3   0.3    0.3
:ak2,       0.5     0.5   0.5    0.5
:ak2fs      0.5     0.5   0.5    0.5
:EndHydrologicalParameters
:SnowParameters
:fm,        0.1     0.2   0.0    0.1
:base       -1.0    0.0   0.0    1.5
:sublim_factor 0.1  0.1   0.0    0.1
:sdcd       100.0   80.0  1.0    50.0
:EndSnowParameters
:InterceptionCapacity
:IntCap_Jan 1.0 0.5 0.0 0.1
:IntCap_Jul 2.0 1.5 0.0 0.1
:EndInterceptionCapacity
:MonthlyEvap
:Montly_ET_Jul 4.0 3.0 5.0 1.0
:EndMonthlyEvap
:OptimizationSwitches
:numa 0
:ddsflg 1
:EndOptimizationSwitches
:APILimits
:a5dlt 0.1
:a5low 0.9
:a5hgh 0.99
:EndAPILimits
:HydrologicalParLimits
:akdlt 1.0 0.0 -1.0 0.0
:aklow 0.36 3.6 -1.0 0.036
:akhgh 36.0 360.0 -1.0 3.6
:EndHydrologicalParLimits
:GlobalSnowParLimits
:gladjustdlt 0.1
:EndGlobalSnowParLimits
:SnowParLimits
:fmdlt 0.1 0.1 0.0 0.1
:sdcddhgh 200 200 200 200
:EndSnowParLimits
:RoutingParLimits
:flzdlt 0.1 0.0
:flzlow 1.0E-06 1.0E-06
:flzhgh 1.0E-04 1.0E-04
:EndRoutingParLimits
:GlobalParLimits
:rlapsedlt 0.1
:rlapselow 0.0
:rlapsehgh 0.0001
:EndGlobalParLimits
)";

TEST(ReadParParser, ReadsAWholeParameterFileIntoTheStore) {
  ParRun run(4, 2);
  RunState& st = run.st;
  st.totalnumofgrids = 3;
  st.numgridsinbasin = 3;
  st.IBN.allocate(3);
  st.YYY.allocate(3);
  for (Array1<float>* a : {&st.FLZ, &st.PWR, &st.R1N, &st.R2N, &st.MNDR, &st.AA2, &st.AA3, &st.AA4, &st.THETA,
                           &st.WIDEP, &st.KCOND, &st.POOL, &st.RLAKE, &st.FPFACTOR})
    a->allocate(3);
  st.IBN(1) = 2;
  st.IBN(2) = 1;
  st.IBN(3) = 2;
  run.fs.files[testing::kParName] = kBasinPar;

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
