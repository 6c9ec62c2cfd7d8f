/*
 * Tests allocate_parameter_store and report_allocation_failure. The tests cover the extents of the
 * arrays sized from ParRun's class and river counts, the defaults written into them, and what a
 * second call changes. They also cover the exact console, log and stop texts written for a failed
 * allocation in each AllocationGroup.
 */
#include "parameters/parameter_allocation.h"

#include <gtest/gtest.h>

#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

TEST(ParameterAllocation, CreatesEveryArrayWithItsExtentAndDefaults) {
  ParRun run(3, 2);
  allocate_parameter_store(run.st);
  const RunState& st = run.st;
  EXPECT_EQ(run.console.output, " F\n");
  EXPECT_EQ(st.rainsnowtemp, -999.0f);
  EXPECT_EQ(st.CHNL.extent(), 5);
  EXPECT_EQ(st.NCLASS.extent(), 3);
  EXPECT_EQ(st.NCLASS(3), std::string(10, ' '));
  EXPECT_EQ(st.RIVTYPE.extent(), 2);
  // H holds 12 rows per land-cover class, while EVAP holds the classes as rows and 12 columns.
  EXPECT_EQ(st.H.rows(), 12);
  EXPECT_EQ(st.H.cols(), 3);
  EXPECT_EQ(st.EVAP.rows(), 3);
  EXPECT_EQ(st.EVAP.cols(), 12);
  // SDCD has 2 rows here, matching the two river classes ParRun(3, 2) sets.
  EXPECT_EQ(st.SDCD.rows(), 2);
  for (std::int64_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(st.FRATIO(i), 1.0f);
    EXPECT_EQ(st.FRATIODLT(i), -1.0f);
    EXPECT_EQ(st.FRATIOLOW(i), 0.1f);
    EXPECT_EQ(st.FRATIOHGH(i), 10.0f);
    EXPECT_EQ(st.SDCDDLT(i), -1.0f);
    EXPECT_EQ(st.SDCDLOW(i), 0.0f);
    EXPECT_EQ(st.SDCDHGH(i), 100.0f);
    EXPECT_EQ(st.AKDLT(i), 0.0f);  // zero-filled: not calibrated
  }
  for (std::int64_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(st.FPFACTOR_O(i), 100.0f);
    EXPECT_EQ(st.R1NDLT(i), -1.0f);
    EXPECT_EQ(st.R1NLOW(i), 0.013f);
    EXPECT_EQ(st.R1NHGH(i), 1.0f);
    EXPECT_EQ(st.AA2LOW(i), 1.0f);
    EXPECT_EQ(st.AA2HGH(i), 2.0f);
    EXPECT_EQ(st.AA3LOW(i), 0.0f);
    EXPECT_EQ(st.AA3HGH(i), 0.1f);
    EXPECT_EQ(st.WIDEPLOW(i), 1.0f);
    EXPECT_EQ(st.WIDEPHGH(i), 100.0f);
    EXPECT_EQ(st.POOLDLT(i), -1.0f);
    EXPECT_EQ(st.POOLHGH(i), 1.0f);
    EXPECT_EQ(st.R1N_O(i), 0.0f);  // the values themselves get no default
    EXPECT_EQ(st.FLZDLT(i), 0.0f);
  }
}

TEST(ParameterAllocation, SecondCallCreatesNothingAndWritesTheDefaultsAgain) {
  ParRun run(3, 2);
  allocate_parameter_store(run.st);
  run.st.FRATIO(2) = 5.0f;
  run.st.ncomment = 7;
  run.st.AK(1) = 2.0f;
  // The second call resets FRATIO to its default of 1.0 but leaves AK and ncomment as they were
  // set.
  allocate_parameter_store(run.st);
  EXPECT_EQ(run.console.output, " F\n T\n");
  EXPECT_EQ(run.st.FRATIO(2), 1.0f);
  EXPECT_EQ(run.st.ncomment, 7);
  EXPECT_EQ(run.st.AK(1), 2.0f);
}

TEST(ParameterAllocation, ZeroOrNegativeCountsGiveEmptyArrays) {
  // Zero classes and a negative river count give empty arrays without a stop.
  ParRun run(0, -1);
  allocate_parameter_store(run.st);
  EXPECT_EQ(run.st.FRATIO.extent(), 0);
  EXPECT_EQ(run.st.FLZ_O.extent(), 0);
  EXPECT_EQ(run.st.H.cols(), 0);
  EXPECT_EQ(run.st.CHNL.extent(), 5);
}

TEST(ParameterAllocation, FailedCreationWritesTheGroupLinesAndStops) {
  struct Case {
    AllocationGroup group;
    const char* console;
    const char* log;
    const char* stop;
  };
  // The cases differ in which of the console and log each group writes to. Hydrological writes
  // only a console line, and its empty stop text means report_allocation_failure returns without
  // throwing for that group.
  const Case cases[] = {
      {AllocationGroup::RiverNames, "",
       " Error: with allocation of rivtype in rdpar\n Error: program aborted in read_par_parser @ 122\n",
       "Error with allocation of rivtype in rdpar"},
      {AllocationGroup::Hydrological, " Error with allocation hydrological arrays @ 145\n", "", ""},
      {AllocationGroup::HydrologicalSecond, " Error with allocation hydrological arrays @ 159\n",
       " Error: with allocation of hydrological arrays @ 157\n"
       " Error: program aborted in read_par_parser @ 158\n",
       "Error: program aborted in read_par_parser @ 159"},
      {AllocationGroup::SnowLimits, "",
       " Error:with allocation of areaoptsa arrays @ 174\n Error: program aborted in read_par_parser @ 175\n",
       "error with allocation of areaoptsa arrays @ 196"},
      {AllocationGroup::Melt, "",
       " Error: with allocation of areamelta arrays in read_par\n"
       " Error: program aborted in read_par_parser @ 191\n",
       "Warning: error with allocation of areamelta arrays in read_par"},
      {AllocationGroup::Evaporation, "",
       " Error: error with allocation of evap arrays in read_par\n"
       " Error: program aborted in read_par_parser @ 209\n",
       "Warning: error with allocation of evap arrays in read_par"},
      {AllocationGroup::RiverLimits,
       " Error with allocation of area4 arrays in rdpar @ 524\n Try setting numa = 0 in the par file\n\n",
       " Error: with allocation of area4 arrays in rdpar @ 524\n Error: Try setting numa = 0 in the par file\n"
       " Error: program aborted in rdpar @ 626\n Error: program aborted in rdpar @ 626\n"
       " Error: program aborted in read_par_parser @ 240\n",
       "program aborted in rdpar @ 626"},
      {AllocationGroup::RiverValues, "",
       " Error: with allocation of area4 arrays in rdpar -2\n Error: program aborted in read_par_parser @ 255\n",
       "Error with allocation of area4 arrays in rdpar -2"},
      {AllocationGroup::SnowCover, "",
       " Error: with allocation of areamelta arrays in read_par\n"
       " Error: program aborted in read_par_parser @ 266\n",
       "Error with allocation of areamelta arrays in read_par"},
  };
  for (const Case& c : cases) {
    ParRun run;
    // stop_of returns "" when the step throws no RunStop.
    EXPECT_EQ(run.stop_of([&] { report_allocation_failure(run.st, c.group); }), c.stop);
    EXPECT_EQ(run.console.output, c.console) << static_cast<int>(c.group);
    EXPECT_EQ(run.log(), c.log) << static_cast<int>(c.group);
  }
}

}  // namespace
}  // namespace kv
