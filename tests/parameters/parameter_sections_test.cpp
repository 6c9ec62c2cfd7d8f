/*
 * Drives the par-file section readers one at a time and through run.sections(), loading a small
 * par text into a ParRun and checking RunState, console, log and any stop text. A section is read
 * between its start and end markers. Its keyword lines fill scalars, per-class or per-river-class
 * arrays and month rows. A failed last keyword line leaves a status that the section's end test
 * turns into a stop. A line that reads only in part gets one warning on both console and log and
 * changes nothing stored; with ParRun(3, 2) the warnings count 3 land classes and 2 river classes.
 */
#include "parameters/parameter_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

// The hydrological section that gives the water class (class 2 of 3) a
// sound ftall, so that the derivations after the interception section stay
// silent.
const std::string kQuietWater =
    ":HydrologicalParameters\n:ftall 0.8 1.0 0.9\n:EndHydrologicalParameters\n";

// The log without its first line (the "Info: Opened unit" line).
std::string log_after_opening(ParRun& run) {
  // If the log holds no newline, find gives npos and npos + 1 wraps to 0, so the whole log comes
  // back.
  const std::string log = run.log();
  return log.substr(log.find('\n') + 1);
}

TEST(ParSections, EveryGlobalKeywordReachesItsTarget) {
  ParRun run;
  // Every comma keyword keeps its comma; :a5,5.5 has no blank after it, :a7 carries a surplus 99.0
  // and :chnl(5) ends in a remark, and all of them still read.
  run.load(
      ":GlobalParameters\n:iopt 1\n:itype 2\n:itrace 3\n:a1, 1.5\n:a2, 2.5\n:a3, 3.5\n:a4, 4.5\n:a5,5.5\n"
      ":a6, 6.5\n:a7, 7.5 99.0\n:a8, 8.5\n:a9, 9.5\n:a10 10.5\n:a11 11.5\n:a12 12.5\n:fmadjust 13\n"
      ":fmalow 14\n:fmahigh 15\n:gladjust 16\n:rlapse 17\n:tlapse 18\n:elvref 19\n:rainsnowtemp 20\n"
      ":radiusinflce 21\n:smoothdist 22\n:flgevp2 23\n:albe 24\n:tempa2 25\n:tempa3 26\n:tton 27\n"
      ":latitude 28\n:chnl(1) 29\n:chnl(2) 30\n:chnl(3) 31\n:chnl(4) 32\n:chnl(5) 33 # remark\n"
      ":EndGlobalParameters\n");
  read_global_parameters(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.iopt, 1);
  EXPECT_EQ(s.itype, 2);
  EXPECT_EQ(s.itrace, 3);
  const float values[] = {s.a1,     s.a2,      s.a3,       s.a4,     s.a5,           s.a6,
                          s.a7,     s.a8,      s.a9,       s.a10,    s.a11,          s.a12};
  // a1 to a12 hold their index plus 0.5: 1.5 up to 12.5.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(values[i], static_cast<float>(i + 1) + 0.5f) << "a" << i + 1;
  const float rest[] = {s.fmadjust, s.fmalow, s.fmahigh, s.gladjust, s.rlapse, s.tlapse, s.elvref,
                        s.rainsnowtemp, s.radiusinflce, s.smoothdist, s.flgevp2, s.albe, s.tempa2,
                        s.tempa3, s.tton, s.lat, s.CHNL(1), s.CHNL(2), s.CHNL(3), s.CHNL(4), s.CHNL(5)};
  // The rest run from 13 for fmadjust to 33 for CHNL(5); lat is filled by :latitude.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(rest[i], static_cast<float>(i + 13)) << i;
}

TEST(ParSections, GlobalKeywordsKeepTheirCommasAndFirstMatch) {
  ParRun run;
  // The failed :iopt x is followed by a good :iopt line, so the section's last keyword line is
  // sound and no stop follows.
  run.load(":GlobalParameters\n:a5 3.0\n:a1, 1.0\n:a10 2.0\n:iopt x\n:iopt 2\n:EndGlobalParameters\n");
  read_global_parameters(run.st);
  EXPECT_EQ(run.st.a5, 0.0f);  // a blank where the comma belongs: not the keyword
  EXPECT_EQ(run.st.a1, 1.0f);  // ":a1," does not take the ":a10" line
  EXPECT_EQ(run.st.a10, 2.0f);
  EXPECT_EQ(run.st.iopt, 2);   // a failed ":iopt" followed by a good one
}

TEST(ParSections, GlobalValueReadWithoutStatusEndsTheRunNamingFileAndLine) {
  ParRun run;
  run.load(":GlobalParameters\n:iopt 0\n:a3, wet\n:EndGlobalParameters\n");
  const std::string stop = run.stop_of([&] { read_global_parameters(run.st); });
  EXPECT_EQ(stop.rfind("<runtime> basin/test.par:3: ", 0), 0u) << stop;
  EXPECT_EQ(run.console.output, "");
}

TEST(ParSections, RoutingKeywordsFillEveryRiverClassArray) {
  ParRun run(3, 2);
  run.load(
      ":RoutingParameters\n:RiverClassName lowland 'upper valley'\n:flz 1 2\n:pwr 3 4\n:r1n 5 6\n"
      ":r2n 7 8\n:mndr 9 10\n:aa2 11 12\n:aa3 13 14\n:aa4 15 16\n:theta 17 18\n:widep 19 20\n"
      ":kcond 21 22\n:pool 23 24\n:rlake 25 26\n:fpFactor 27 28 29\n:RiverClasses 2\n"
      ":EndRoutingParameters\n");
  read_routing_parameters(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.RIVTYPE(1), fixed("lowland", 10));
  // Names are kept in 10 characters: 'upper valley' is cut to 'upper vall', 'lowland' padded.
  EXPECT_EQ(s.RIVTYPE(2), "upper vall");
  const Array1<float>* arrays[] = {&s.FLZ_O,   &s.PWR_O,   &s.R1N_O,   &s.R2N_O, &s.MNDR_O,
                                   &s.AA2_O,   &s.AA3_O,   &s.AA4_O,   &s.THETA_O, &s.WIDEP_O,
                                   &s.KCOND_O, &s.POOL_O,  &s.RLAKE_O, &s.FPFACTOR_O};
  for (int i = 0; i < 14; ++i) {
    // Array i holds 2i+1 and 2i+2: FLZ_O 1 and 2, FPFACTOR_O 27 and 28.
    EXPECT_EQ((*arrays[i])(1), static_cast<float>(2 * i + 1)) << i;
    EXPECT_EQ((*arrays[i])(2), static_cast<float>(2 * i + 2)) << i;
  }
  EXPECT_EQ(s.parRiverClassCount, 2);
}

TEST(ParSections, RiverClassCountMismatchStopsWhereTheCountStands) {
  ParRun run(3, 2);
  // The count is checked where :RiverClasses stands. The :flz line above it is stored; the :pwr
  // line below it is never reached.
  run.load(":RoutingParameters\n:flz 1 2\n:RiverClasses 3\n:pwr 3 4\n:EndRoutingParameters\n");
  EXPECT_EQ(run.stop_of([&] { read_routing_parameters(run.st); }),
            "Fatal error: program aborted in read_par_parser @ 599");
  EXPECT_EQ(run.st.FLZ_O(2), 2.0f);
  EXPECT_EQ(run.st.PWR_O(1), 0.0f);
  // Console and log carry the same message with the counts right-aligned in 12-character fields.
  // The log's abort line and the stop text name different numbers.
  EXPECT_EQ(run.console.output,
            "\n No of river classes in the par file does not match\n the number in the shd file\n"
            " shd file number =           2\n par file number =           3\n\n");
  EXPECT_EQ(log_after_opening(run),
            " Error: No of river classes in the par file does not match\n Error: the number in the shd file\n"
            " Error: shd file number =           2\n Error: par file number =           3\n"
            " Error: program aborted in read_par_parser @ 598\n");

  ParRun bad(3, 2);
  bad.load(":RoutingParameters\n:RiverClasses 2.0\n:EndRoutingParameters\n");
  EXPECT_EQ(bad.stop_of([&] { read_routing_parameters(bad.st); }).rfind("<runtime> basin/test.par:2: ", 0), 0u);
}

TEST(ParSections, HydrologicalKeywordsFillEveryClassArray) {
  ParRun run(3, 2);
  run.load(
      ":HydrologicalParameters\n:LandCoverClasses 3\n:ClassName \"dense forest\" water crop\n"
      ":ds, 1 1 1\n:dsfs 2 2 2\n:rec 3 3 3\n:ak, 4 4 4\n:akfs 5 5 5\n:retn 6 6 6\n:ak2, 7 7 7\n"
      ":ak2fs 8 8 8\n:r3, 9 9 9\n:r3fs 10 10 10\n:r4 11 11 11\n:fpet 12 12 12\n:ftall 13 13 13\n"
      ":flint 14 14 14\n:fcap 15 15 15\n:ffcap 16 16 16\n:spore 17 17 17\n:fratio 18 18 18 18\n"
      ":ds 99 99 99\n:EndHydrologicalParameters\n");
  read_hydrological_parameters(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.NCLASS(1), "dense fore");
  EXPECT_EQ(s.NCLASS(2), fixed("water", 10));
  const Array1<float>* arrays[] = {&s.DS,   &s.DSFS, &s.REC,   &s.AK,    &s.AKFS, &s.RETN,
                                   &s.AK2,  &s.AK2FS, &s.R3,   &s.R3FS,  &s.R4,   &s.FPET,
                                   &s.FTALL, &s.FLINT, &s.FCAP, &s.FFCAP, &s.SPORE, &s.FRATIO};
  for (int i = 0; i < 18; ++i)
    for (std::int64_t c = 1; c <= 3; ++c) EXPECT_EQ((*arrays[i])(c), static_cast<float>(i + 1)) << i;
}

TEST(ParSections, LandClassCountMismatchStops) {
  ParRun run(3, 2);
  // :LandCoverClasses without a value keeps its earlier 0 and warns. The 0 set against the shd
  // count of 3 then stops the run.
  run.load(":HydrologicalParameters\n:LandCoverClasses\n:EndHydrologicalParameters\n");
  EXPECT_EQ(run.stop_of([&] { read_hydrological_parameters(run.st); }),
            "progran aborted in read_par_parser @ 662");
  const std::string warning =
      " Warning: basin/test.par:2: :LandCoverClasses has no value; it keeps its earlier value\n";
  EXPECT_EQ(run.console.output,
            warning + " WARNING:\n no of land cover classes in this par file\n classcount parfile=           0\n"
            " does not match\n the number in the shd file\n classcount shd file=           3\n"
            " please check\n\n");
  EXPECT_EQ(log_after_opening(run),
            warning + " Error: no of land cover classes in this par file\n Error: classcount parfile=           0\n"
            " Error: does not match\n Error: the number in the shd file\n"
            " Error: classcount shd file=           3\n Error: please check\n"
            " Error: program aborted in read_par_parser @ 661\n");
}

TEST(ParSections, PerClassLinesReadAsManyValuesAsThereAreClasses) {
  ParRun run(3, 2);
  run.load(
      ":HydrologicalParameters\n:fpet 1 2 3 4\n:ftall 5 6\n:r4 7 8 9 # trailing remark\n"
      ":EndHydrologicalParameters\n");
  // The preset shows that the short ftall line leaves class 3 as it was.
  run.st.FTALL(3) = -4.0f;
  read_hydrological_parameters(run.st);  // the short ftall line is not the last one: no stop
  EXPECT_EQ(run.st.FPET(3), 3.0f);
  EXPECT_EQ(run.st.FTALL(2), 6.0f);
  EXPECT_EQ(run.st.FTALL(3), -4.0f);
  EXPECT_EQ(run.st.R4(3), 9.0f);
  // The status follows only the section's last keyword line, the r4 line, which read whole.
  EXPECT_EQ(run.st.ioStatus, 0);
}

TEST(ParSections, MissingMarkersShapeTheLineRange) {
  ParRun noEnd(3, 2);
  // Without an end marker the section has no line range, so nothing is read.
  noEnd.load(":RoutingParameters\n:flz 1 2\n");
  read_routing_parameters(noEnd.st);
  EXPECT_EQ(noEnd.st.FLZ_O(1), 0.0f);

  // Without its start marker a section reads every line above its end marker.
  ParRun noStart(3, 2);
  // The range runs from the top of the file, so :flz inside the GlobalParameters block is read as
  // a routing keyword.
  noStart.load(":GlobalParameters\n:flz 1 2\n:EndGlobalParameters\n:pwr 3 4\n:EndRoutingParameters\n");
  read_routing_parameters(noStart.st);
  EXPECT_EQ(noStart.st.FLZ_O(2), 2.0f);
  EXPECT_EQ(noStart.st.PWR_O(1), 3.0f);
}

TEST(ParSections, SublimationRateModeDividesRatesAndClearsFactors) {
  ParRun run(2, 1);
  // Because sublim_rate comes after sublim_factor, the flag becomes 2, each rate is divided by 24
  // (24 to 1, 48 to 2) and the factors are cleared. The bases -1.0 and 0.5 lift rainsnowtemp to
  // 0.5, the larger of them. sdcd and sdcsca fill row 2 only, so row 1 stays 0.
  run.load(
      ":SnowParameters\n:sublim_factor 0.5 0.6\n:sublim_rate 24.0 48.0\n:base -1.0 0.5\n"
      ":sdcd 10 20\n:sdcsca 30 40\n:EndSnowParameters\n");
  read_snow_parameters(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.sublimflg, 2);
  EXPECT_EQ(s.SUBLIM_RATE(1), 1.0f);
  EXPECT_EQ(s.SUBLIM_RATE(2), 2.0f);
  EXPECT_EQ(s.SUBLIM_FACTOR(1), 0.0f);
  EXPECT_EQ(s.SUBLIM_FACTOR(2), 0.0f);
  EXPECT_EQ(s.rainsnowtemp, 0.5f);  // raised from its default -999.0
  EXPECT_EQ(s.SDCD(1, 2), 0.0f);
  EXPECT_EQ(s.SDCD(2, 2), 20.0f);
  EXPECT_EQ(s.SDCSCA(1, 1), 0.0f);
  EXPECT_EQ(s.SDCSCA(2, 1), 30.0f);

  ParRun factor(2, 1);
  // With the factor line last the flag is 1 and the factors stay, yet the rates are still divided:
  // 48 to 2.
  factor.load(":SnowParameters\n:sublim_rate 24.0 48.0\n:sublim_factor 0.5 0.6\n:EndSnowParameters\n");
  read_snow_parameters(factor.st);
  EXPECT_EQ(factor.st.sublimflg, 1);
  EXPECT_EQ(factor.st.SUBLIM_FACTOR(2), 0.6f);
  EXPECT_EQ(factor.st.SUBLIM_RATE(2), 2.0f);

  // Each rate line divides every class once, also the classes after the
  // value at which a second line's read failed: they are divided again.
  ParRun twice(3, 1);
  // The first rate line gives 1, 2 and 3. The second reads 48 for class 1 (48/24 = 2) and fails at
  // x, yet classes 2 and 3 are divided again to 2/24 and 3/24. The good :fm, line last keeps the
  // section from stopping.
  twice.load(":SnowParameters\n:sublim_rate 24 48 72\n:sublim_rate 48 x\n:fm, 1 1 1\n:EndSnowParameters\n");
  read_snow_parameters(twice.st);
  EXPECT_EQ(twice.st.SUBLIM_RATE(1), 2.0f);
  EXPECT_EQ(twice.st.SUBLIM_RATE(2), 2.0f / 24.0f);
  EXPECT_EQ(twice.st.SUBLIM_RATE(3), 3.0f / 24.0f);
  EXPECT_EQ(twice.st.sublimflg, 2);
}

TEST(ParSections, SnowKeywordsFillTheirArraysAndRainSnowTempIsNeverLowered) {
  ParRun run(2, 1);
  run.load(
      ":GlobalParameters\n:rainsnowtemp 2.0\n:EndGlobalParameters\n:SnowParameters\n:fm, 1 1\n"
      ":base 0.5 1.5\n:fmn 3 3\n:uadj 4 4\n:tipm 5 5\n:rho 6 6\n:whcl 7 7\n:alb 8 8\n:idump 9 9\n"
      ":snocap 10 10\n:nsdc 11 11\n:fm 99 99\n:EndSnowParameters\n");
  read_global_parameters(run.st);
  read_snow_parameters(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.rainsnowtemp, 2.0f);
  EXPECT_EQ(s.sublimflg, 0);
  const float values[] = {s.FM(2), s.BASE(2), s.FMN(2), s.UADJ(2), s.TIPM(2), s.RHO(2), s.WHCL(2), s.ALB(2)};
  const float expected[] = {1.0f, 1.5f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(values[i], expected[i]) << i;
  EXPECT_EQ(s.IDUMP(2), 9);
  EXPECT_EQ(s.SNOCAP(2), 10.0f);
  EXPECT_EQ(s.NSDC(2), 11);
}

TEST(ParSections, InterceptionMonthsFillTheirRows) {
  ParRun run(2, 1);
  // Months map to rows by their three-letter name. :intcap_Feb differs in case and matches
  // nothing, so row 2 stays 0; H takes the month first, the class second.
  run.load(":InterceptionCapacity\n:IntCap_Mar 3.0 3.5\n:IntCap_Jan 1.0 1.5\n:intcap_Feb 9 9\n"
           ":IntCap_Dec 12.0 12.5\n:EndInterceptionCapacity\n");
  read_interception_capacity(run.st);
  EXPECT_EQ(run.st.H(1, 2), 1.5f);
  EXPECT_EQ(run.st.H(2, 1), 0.0f);
  EXPECT_EQ(run.st.H(3, 1), 3.0f);
  EXPECT_EQ(run.st.H(12, 2), 12.5f);
}

TEST(ParSections, EvaporationSwitchesAndApiLimits) {
  ParRun run(2, 1);
  // The evaporation keyword is spelled :Montly_ET_, so the :Monthly_ET_Jan line matches nothing;
  // :kcx shows :kc matching as a prefix.
  run.load(":MonthlyEvap\n:Montly_ET_Mar 1.0 2.0\n:Monthly_ET_Jan 5 5\n:EndMonthlyEvap\n"
           ":OptimizationSwitches\n:numa 1\n:nper 2\n:kcx 4\n:maxn 5\n:ddsflg 1\n:errflg 6\n"
           ":EndOptimizationSwitches\n:APILimits\n:a5dlt 0.1\n:a5low 0.5\n:a5hgh 2.0\n:EndAPILimits\n");
  // A preset value in the table shows the section clears it before reading.
  run.st.EVAP(1, 1) = 7.0f;
  read_monthly_evaporation(run.st);
  read_optimization_switches(run.st);
  read_api_limits(run.st);
  const RunState& s = run.st;
  EXPECT_EQ(s.EVAP(1, 1), 0.0f);  // cleared, and "Monthly" is no keyword
  // EVAP takes the class first and the month second, the reverse of H.
  EXPECT_EQ(s.EVAP(1, 3), 1.0f);
  EXPECT_EQ(s.EVAP(2, 3), 2.0f);
  EXPECT_EQ(s.numa, 1);
  EXPECT_EQ(s.nper, 2);
  EXPECT_EQ(s.kc, 4);  // ":kc" takes any word that begins with it
  EXPECT_EQ(s.maxn, 5);
  EXPECT_EQ(s.ddsflg, 1);
  EXPECT_EQ(s.errflg, 6);
  EXPECT_EQ(s.a5dlt, 0.1f);
  EXPECT_EQ(s.a5low, 0.5f);
  EXPECT_EQ(s.a5hgh, 2.0f);
}

// Each section's end test: the par file, the warning that names its failed
// last keyword line (after "Warning: basin/test.par:"), and the console
// lines, log lines and stop text of the end test that follow it.
TEST(ParSections, FailedLastKeywordLineStopsWithTheSectionsTexts) {
  struct Case {
    std::string file;
    std::string warning;
    std::string console;
    std::string log;
    std::string stop;
    // pauses is how many console lines the run reads; only the evaporation case waits for enter.
    int pauses = 0;
  };
  // Each file ends its section with one failed keyword line, so that line's status reaches the end
  // test. The warning names the failed item and which classes keep their values. The stop text and
  // the log's abort line do not always carry the same number.
  const Case cases[] = {
      {":GlobalParameters\n:iopt 1.5\n:EndGlobalParameters\n",
       "2: the value of :iopt is not a whole number: 1.5; it keeps its earlier value",
       " error in :GlobalParameters\n",
       " Error: in :GlobalParameters\n Error: program aborted in read_par_parser @ 572\n",
       "Program aborted in read_par_parser @ 322"},
      {":RoutingParameters\n:flz 1 2\n:pwr 1 x\n:EndRoutingParameters\n",
       "3: value 2 of :pwr is not a number: x; river class 2 keeps its earlier value",
       " read error in :RoutingParameters\n",
       " Error: read error in :RoutingParameters\n Error: program aborted in read_par_parser @ 636\n",
       "Program aborted in read_par_parser @ 637"},
      {":HydrologicalParameters\n:fpet 1 2\n:EndHydrologicalParameters\n",
       "2: :fpet has 2 values for 3 classes; class 3 keeps its earlier value",
       " read error in :HydrologicalParameters\n\n",
       " Error: read error in :HydrologicalParameters\n Error: program aborted in read_par_parser @ 711\n",
       "Program aborted in read_par_parser @ 711"},
      {":SnowParameters\n:idump 1 1.5 2\n:EndSnowParameters\n",
       "2: value 2 of :idump is not a whole number: 1.5; classes 2 to 3 keep their earlier values",
       " error in :SnowParameters\n\n",
       " Error: read error in :SnowParameters\n Error: program aborted in read_par_parser @ 763\n",
       "Program aborted in read_par_parser @ 764"},
      {":InterceptionCapacity\n:IntCap_Jul 1\n:EndInterceptionCapacity\n",
       "2: :IntCap_Jul has 1 value for 3 classes; classes 2 to 3 keep their earlier values",
       " error in :Interception table\n\n",
       " Error: read error in Interception table\n Error: program aborted in read_par_parser @ 803\n",
       "Program aborted in read_par_parser @ 803"},
      {kQuietWater + ":MonthlyEvap\n:Montly_ET_Jul 1 2\n:EndMonthlyEvap\n",
       "5: :Montly_ET_Jul has 2 values for 3 classes; class 3 keeps its earlier value",
       " error in :MonthlyEvaporatioTabble\n\npaused, type [enter] to abort\n", "", "Program aborted in read_par_parser @ 593", 1},
      {kQuietWater + ":OptimizationSwitches\n:numa one\n:EndOptimizationSwitches\n",
       "5: the value of :numa is not a whole number: one; it keeps its earlier value",
       " error in :OptimizationSwitches\n\n",
       " Error: red error in :OptimizationSwitches\n Error: program aborted in read_par_parser @ 1007\n",
       "Program aborted in read_par_parser @ 1008"},
      {kQuietWater + ":APILimits\n:a5low high\n:EndAPILimits\n",
       "5: the value of :a5low is not a number: high; it keeps its earlier value",
       " error in HydrologicalParLimits\n\n",
       " Error: read error in HydrologicalParLimits\n Error: program aborted in read_par_parser @ 1100\n",
       "Program aborted in read_par_parser @ 1101"},
      {kQuietWater + ":HydrologicalParLimits\n:akdlt 1.0\n:EndHydrologicalParLimits\n",
       "5: :akdlt has 1 value for 3 classes; classes 2 to 3 keep their earlier values",
       " error in HydrologicalParLimits\n\n",
       " Error: read error in HydrologicalParLimits\n Error: program aborted in read_par_parser @ 1100\n",
       "Program aborted in read_par_parser @ 1101"},
      {kQuietWater + ":GlobalSnowParLimits\n:fmadjustdlt\n:EndGlobalSnowParLimits\n",
       "5: :fmadjustdlt has no value; it keeps its earlier value",
       " error in GlobalSnowParLinmits\n",
       " Error: read error in GlobalSnowParLinmits\n Error: program aborted in read_par_parser @ 1137\n",
       "Program aborted in read_par_parser @ 1138"},
      {kQuietWater + ":SnowParLimits\n:basedlt 1.0\n:EndSnowParLimits\n",
       "5: :basedlt has 1 value for 3 classes; classes 2 to 3 keep their earlier values",
       " error in error in SnowParLimits\n",
       " Error: read error in error in SnowParLimits\n Error: program aborted in read_par_parser @ 1173\n",
       "Program aborted in read_par_parser @ 1173"},
      {kQuietWater + ":RoutingParLimits\n:flzdlt 1.0\n:EndRoutingParLimits\n",
       "5: :flzdlt has 1 value for 2 river classes; river class 2 keeps its earlier value",
       " error in error in RoutingParLimits\n",
       " Error: read error in error in RoutingParLimits\n Error: program aborted in read_par_parser @ 1228\n",
       "Program aborted in read_par_parser @ 1229"},
      {kQuietWater + ":GlobalParLimits\n:rlapsedlt\n:EndGlobalParLimits\n",
       "5: :rlapsedlt has no value; it keeps its earlier value",
       " read error in GlobalParLimits\n",
       " Error: read error in error in GlobalParLimits\n Error: program aborted in read_par_parser @ 1258\n",
       "Program aborted in read_par_parser @ 1259"},
  };
  for (const Case& c : cases) {
    ParRun run(3, 2);
    // One empty input line answers the evaporation case's pause; the other cases never read it.
    run.console.input = {""};
    run.load(c.file);
    EXPECT_EQ(run.stop_of([&] { run.sections(); }), c.stop) << c.file;
    // The line's warning comes first on console and log, ahead of the section's error lines.
    const std::string warning = " Warning: basin/test.par:" + c.warning + "\n";
    EXPECT_EQ(run.console.output, warning + c.console) << c.file;
    EXPECT_EQ(log_after_opening(run), warning + c.log) << c.file;
    EXPECT_EQ(run.console.lines_read, c.pauses) << c.file;
  }
}

TEST(ParSections, ApiLimitsFailureIsForgottenAfterAGoodHydrologicalLimitsLine) {
  ParRun run(3, 2);
  // The API limits section ends with a failed line, and the hydrological limits section after it
  // uses the same error text. Its good :aklow line sets the status that later end test sees, so no
  // stop follows.
  run.load(kQuietWater + ":APILimits\n:a5low high\n:EndAPILimits\n:HydrologicalParLimits\n:aklow 1 2 3\n"
           ":EndHydrologicalParLimits\n:GlobalParLimits\n:EndGlobalParLimits\n");
  EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
  EXPECT_EQ(run.st.AKLOW(3), 3.0f);
}

// The warning lines (" Warning: basin/test.par:...") that a run wrote, from
// the console; the log must hold the same lines.
std::string line_warnings(ParRun& run) {
  // Collects each line that starts with the warning prefix, newline included, and skips other
  // console text between them.
  const auto pick = [](const std::string& text) {
    std::string picked;
    std::size_t at = 0;
    while ((at = text.find(" Warning: basin/test.par:", at)) != std::string::npos) {
      const std::size_t end = text.find('\n', at) + 1;
      picked += text.substr(at, end - at);
      at = end;
    }
    return picked;
  };
  const std::string fromConsole = pick(run.console.output);
  // Console and log must hold the same warnings in the same order.
  EXPECT_EQ(pick(run.log()), fromConsole);
  return fromConsole;
}

// A line that does not read whole is named, with its file and line, while
// what is stored and the section's end test stay as they were: each case's
// section ends with a sound keyword line, so no case stops the run.
TEST(ParSections, LinesThatDoNotReadWholeAreNamed) {
  struct Case {
    const char* what;
    std::string file;
    std::string warnings;  // after "Warning: basin/test.par:", one per line
  };
  const std::string hydro = ":HydrologicalParameters\n";
  // Both blocks close their section with a sound line (ftall, aklow), so a warned line inside
  // never becomes a failing last line.
  const std::string endHydro = ":ftall 0.8 1.0 0.9\n:EndHydrologicalParameters\n";
  const std::string limits = kQuietWater + ":HydrologicalParLimits\n";
  const std::string endLimits = ":aklow 1 2 3\n:EndHydrologicalParLimits\n";
  // Quote columns count from 1: ':ClassName ' is 11 characters, so a quote right after it is
  // column 12, and after 'forest ' it is column 19. A repeat counts per name, so 'a b c d e 2*f g'
  // is 8 names; d, e and f are listed and the second f and g counted as 2 more. In '1 1,,, 4*2 , 3
  // mm 5' the values are 1, 1, four 2s and 3, seven in all, and the search stops at 'mm'.
  const Case cases[] = {
      {"malformed value early in a section", limits + ":recdlt 1 1E 1\n" + endLimits,
       "5: value 2 of :recdlt is not a number: 1E; classes 2 to 3 keep their earlier values\n"},
      {"malformed last value late in a section",
       limits + ":akdlt 1 1 1\n:akhgh 1 1 1\n:recdlt 1 1 0..5\n" + endLimits,
       "7: value 3 of :recdlt is not a number: 0..5; class 3 keeps its earlier value\n"},
      {"value beyond the real range", limits + ":reclow 1E39 1 1\n" + endLimits,
       "5: value 1 of :reclow is out of range: 1E39; classes 1 to 3 keep their earlier values\n"},
      {"decimal point in a whole number", kQuietWater + ":SnowParameters\n:nsdc 1 2.0 3\n:fm, 1 1 1\n"
                                          ":EndSnowParameters\n",
       "5: value 2 of :nsdc is not a whole number: 2.0; classes 2 to 3 keep their earlier values\n"},
      {"short line", limits + ":recdlt 1 1\n" + endLimits,
       "5: :recdlt has 2 values for 3 classes; class 3 keeps its earlier value\n"},
      {"short river-class line", ":RoutingParameters\n:flz 1\n:pwr 1 1\n:EndRoutingParameters\n",
       "2: :flz has 1 value for 2 river classes; river class 2 keeps its earlier value\n"},
      {"short names line", hydro + ":ClassName forest water\n" + endHydro,
       "2: :ClassName has 2 names for 3 classes; class 3 keeps its earlier value\n"},
      {"too many class names", hydro + ":ClassName forest Mixed Forest water\n" + endHydro,
       "2: :ClassName has 4 names for 3 classes: water is not read; quote a name that holds a blank\n"},
      {"too many river-class names", ":RoutingParameters\n:RiverClassName low upper land\n:EndRoutingParameters\n",
       "2: :RiverClassName has 3 names for 2 river classes: land is not read; quote a name that holds a blank\n"},
      {"names not read, the first few named", hydro + ":ClassName a b c d e 2*f g\n" + endHydro,
       "2: :ClassName has 8 names for 3 classes: d, e, f and 2 more are not read; quote a name that holds a "
       "blank\n"},
      {"names not read, all named", hydro + ":ClassName a b c d e 'f g' h\n" + endHydro,
       "2: :ClassName has 7 names for 3 classes: d, e, f g and h are not read; quote a name that holds a blank\n"},
      // Empty cells of a spreadsheet and a remark after the names are no
      // names; a two-word name is still found among them.
      {"names line padded with empty cells", hydro + ":ClassName forest water crop,,,,\n" + endHydro, ""},
      {"river-class names line padded with empty cells",
       ":RoutingParameters\n:RiverClassName low high , , ,,\n:EndRoutingParameters\n", ""},
      {"remark after the names", hydro + ":ClassName forest water crop   # land cover, of the map\n" + endHydro, ""},
      {"remark after padded river-class names",
       ":RoutingParameters\n:RiverClassName low 'high'\t,,,#IAK 1 and 2\n:EndRoutingParameters\n", ""},
      {"remark after ! behind the names", hydro + ":ClassName forest water crop   ! three classes\n" + endHydro, ""},
      {"note in a cell after the empty cells of a row",
       ":RoutingParameters\n:RiverClassName,low,high,,,,,IAK 1 and 2,\"note\"\n:EndRoutingParameters\n", ""},
      {"two-word name before a remark", hydro + ":ClassName forest Mixed Forest water # three classes\n" + endHydro,
       "2: :ClassName has 4 names for 3 classes: water is not read; quote a name that holds a blank\n"},
      {"two-word river-class name before empty cells",
       ":RoutingParameters\n:RiverClassName low upper land,,,,\n:EndRoutingParameters\n",
       "2: :RiverClassName has 3 names for 2 river classes: land is not read; quote a name that holds a blank\n"},
      // A quote that is not closed takes the rest of the line: no name from it
      // on is read.
      {"open quote before the names", hydro + ":ClassName 'forest water crop\n" + endHydro,
       "2: :ClassName: the quote that opens in column 12 is not closed, so no name of the line is read; classes "
       "1 to 3 keep their earlier values\n"},
      {"open quote among the names", hydro + ":ClassName forest \"water crop\n" + endHydro,
       "2: :ClassName: the quote that opens in column 19 is not closed, so no name from there on is read; classes "
       "2 to 3 keep their earlier values\n"},
      // "#" inside a name, quoted or not, is part of the name; a quoted value
      // after the names is a name, whatever it holds; a word before the "#"
      // of a remark is a name.
      {"names holding #", hydro + ":ClassName 'lake #2' pond#3 crop#\n" + endHydro, ""},
      {"quoted # after the names", hydro + ":ClassName forest water crop '# not a remark'\n" + endHydro,
       "2: :ClassName has 4 names for 3 classes: # not a remark is not read; quote a name that holds a blank\n"},
      {"word joined to a remark", hydro + ":ClassName forest water crop land#cover\n" + endHydro,
       "2: :ClassName has 4 names for 3 classes: land#cover is not read; quote a name that holds a blank\n"},
      {"global comma keywords without their comma",
       ":GlobalParameters\n:a1 1\n:a2 1\n:a3\t1\n:a4 1\n:a5 0.985\n:a6 1\n:a7 1\n:a8 1\n:a9 1\n:a10 1\n"
       ":EndGlobalParameters\n",
       "2: :a1 needs its comma (:a1,); the line is not read\n"
       "3: :a2 needs its comma (:a2,); the line is not read\n"
       "4: :a3 needs its comma (:a3,); the line is not read\n"
       "5: :a4 needs its comma (:a4,); the line is not read\n"
       "6: :a5 needs its comma (:a5,); the line is not read\n"
       "7: :a6 needs its comma (:a6,); the line is not read\n"
       "8: :a7 needs its comma (:a7,); the line is not read\n"
       "9: :a8 needs its comma (:a8,); the line is not read\n"
       "10: :a9 needs its comma (:a9,); the line is not read\n"},
      {"class comma keywords without their comma",
       hydro + ":ds 1 1 1\n:ak 1 1 1\n:ak2 0.05 0.05 0.05\n:r3 1 1 1\n" + endHydro +
           ":SnowParameters\n:fm 1 1 1\n:base 0 0 0\n:EndSnowParameters\n",
       "2: :ds needs its comma (:ds,); the line is not read\n"
       "3: :ak needs its comma (:ak,); the line is not read\n"
       "4: :ak2 needs its comma (:ak2,); the line is not read\n"
       "5: :r3 needs its comma (:r3,); the line is not read\n"
       "9: :fm needs its comma (:fm,); the line is not read\n"},
      // Empty cells where a class needs a value or a name: a null (",," or
      // "r*") leaves the class as it was, empty quotes blank a name. The
      // line's one warning names every class the line did not give a value.
      {"padded short values row", limits + ":recdlt,1,1,,,,,\n" + endLimits,
       "5: :recdlt has 2 values and 1 empty cell for 3 classes; class 3 keeps its earlier value\n"},
      {"empty cell inside a full row", limits + ":recdlt 1, ,1\n" + endLimits,
       "5: :recdlt has 2 values and 1 empty cell for 3 classes; class 2 keeps its earlier value\n"},
      {"empty cell, then too few values", ":RoutingParameters\n:flz,,\n:pwr 1 1\n:EndRoutingParameters\n",
       "2: :flz has no values and 1 empty cell for 2 river classes; river classes 1 to 2 keep their earlier "
       "values\n"},
      {"null repeat", hydro + ":r3fs 3*\n:rec 2*,1\n" + endHydro,
       "2: :r3fs has no values and 3 empty cells for 3 classes; classes 1 to 3 keep their earlier values\n"
       "3: :rec has 1 value and 2 empty cells for 3 classes; classes 1 to 2 keep their earlier values\n"},
      {"empty cell before a malformed value", limits + ":recdlt 1,,x\n" + endLimits,
       "5: value 3 of :recdlt is not a number: x; classes 2 to 3 keep their earlier values\n"},
      {"padded short names line", hydro + ":ClassName forest water,,,,\n" + endHydro,
       "2: :ClassName has 2 names and 1 empty cell for 3 classes; class 3 keeps its earlier value\n"},
      {"every cell quoted, a name short", hydro + ":ClassName,\"forest\",\"water\",\"\",\"\"\n" + endHydro,
       "2: :ClassName has 2 names and 1 empty cell for 3 classes; class 3 gets no name\n"},
      {"null and empty quotes among the river-class names",
       ":RoutingParameters\n:RiverClassName,,''\n:EndRoutingParameters\n",
       "2: :RiverClassName has no names and 2 empty cells for 2 river classes; river class 1 keeps its earlier "
       "value; river class 2 gets no name\n"},
      {"empty single value", ":OptimizationSwitches\n:numa,,\n:EndOptimizationSwitches\n",
       "2: the value of :numa is an empty cell; it keeps its earlier value\n"},
      {"empty value read without status", ":GlobalParameters\n:a5,,\n:EndGlobalParameters\n",
       "2: the value of :a5 is an empty cell; it keeps its earlier value\n"},
      // Every loss of a line in its one warning: an empty cell shifts the
      // values, and the last is not read.
      {"empty cell and a surplus value", limits + ":recdlt,,1,1,1\n" + endLimits,
       "5: :recdlt has 2 values and 1 empty cell for 3 classes; class 1 keeps its earlier value; value 4 is not "
       "read\n"},
      {"empty single value before its value", ":OptimizationSwitches\n:numa,,1\n:EndOptimizationSwitches\n",
       "2: the value of :numa is an empty cell; it keeps its earlier value; value 2 is not read\n"},
      // Values that read as no finite number, as numeric exports write them.
      {"nan and inf among the values", limits + ":recdlt 1 nan 1\n:reclow -Inf 1 NaN\n" + endLimits,
       "5: value 2 of :recdlt is not a finite number: nan\n"
       "6: values 1 and 3 of :reclow are not finite numbers: -Inf and NaN\n"},
      {"nan as a single value", ":GlobalParameters\n:rlapse nan\n:EndGlobalParameters\n",
       "2: the value of :rlapse is not a finite number: nan\n"},
      {"nan before a surplus value", limits + ":recdlt 1 nan 1 4\n" + endLimits,
       "5: :recdlt has 4 values for 3 classes; value 4 is not read; value 2 of :recdlt is not a finite number: "
       "nan\n"},
      // A slash before the values a line needs ends it there.
      {"slash among the values", limits + ":recdlt 1 / 1 1\n:reclow 1 1/2 1\n" + endLimits,
       "5: :recdlt ends at a slash after 1 value for 3 classes; classes 2 to 3 keep their earlier values\n"
       "6: :reclow ends at the slash in 1/2 after 2 values for 3 classes; class 3 keeps its earlier value\n"},
      {"slash in a name", hydro + ":ClassName forest Shrub/Scrub water\n" + endHydro,
       "2: :ClassName ends at the slash in Shrub/Scrub after 2 names for 3 classes; class 3 keeps its earlier "
       "value; quote a name that holds a slash: 'Shrub/Scrub'\n"},
      {"slash alone on a names line, and one in a name with an apostrophe",
       ":RoutingParameters\n:RiverClassName O'Hare/Des_Plaines\n:EndRoutingParameters\n" + hydro +
           ":ClassName forest,, / water\n" + endHydro,
       "2: :RiverClassName ends at the slash in O'Hare/Des_Plaines after 1 name for 2 river classes; river "
       "class 2 keeps its earlier value; quote a name that holds a slash: \"O'Hare/Des_Plaines\"\n"
       "5: :ClassName ends at a slash after 1 name and 1 empty cell for 3 classes; classes 2 to 3 keep their "
       "earlier values\n"},
      {"slash before a single value", ":GlobalParameters\n:iopt /\n:rlapse,/ 1\n:EndGlobalParameters\n",
       "2: :iopt ends at a slash before its value; it keeps its earlier value\n"
       "3: :rlapse ends at a slash before its value; it keeps its earlier value\n"},
      // Numbers after the values a line needs are not read.
      {"one value too many", limits + ":recdlt 1 1 1 1\n" + endLimits,
       "5: :recdlt has 4 values for 3 classes; value 4 is not read\n"},
      {"surplus values after padding, up to a remark",
       ":RoutingParameters\n:flz 1 1,,, 4*2 , 3 mm 5\n:EndRoutingParameters\n",
       "2: :flz has 7 values for 2 river classes; values 3 to 7 are not read\n"},
      {"surplus single values, read with and without status",
       ":GlobalParameters\n:iopt 0 2\n:a7, 0.9 0.95 1E5\n:EndGlobalParameters\n",
       "2: :iopt has 2 values where it takes 1; value 2 is not read\n"
       "3: :a7 has 3 values where it takes 1; values 2 to 3 are not read\n"},
      // The item right after a line's last value that continues its number,
      // as a hand splits one: the reader takes the number without it.
      {"an exponent typed apart from the last value",
       ":GlobalParameters\n:tlapse 6.5 E-03\n:smoothdist 4.0,e+4\n:a7, 0.9 E5 # from 2019\n:a8, 0.1\tD-03\n"
       ":EndGlobalParameters\n:RoutingParameters\n:flz 1.0E-05 4.0 E-06\n:EndRoutingParameters\n",
       "2: the value of :tlapse is read as 6.5, without the E-03 after it; write an exponent against its number: "
       "6.5E-03\n"
       "3: the value of :smoothdist is read as 4.0, without the e+4 after it; write an exponent against its number: "
       "4.0e+4\n"
       "4: the value of :a7 is read as 0.9, without the E5 after it; write an exponent against its number: 0.9E5\n"
       "5: the value of :a8 is read as 0.1, without the D-03 after it; write an exponent against its number: "
       "0.1D-03\n"
       "8: value 2 of :flz is read as 4.0, without the E-06 after it; write an exponent against its number: "
       "4.0E-06\n"},
      {"a quotient and a power of ten after the last value",
       ":GlobalParameters\n:rlapse 6.5/1000\n:elvref 3.5 x10^2\n:tton 1 *10**-3\n:EndGlobalParameters\n" + limits +
           ":recdlt 1 1 1/2\n" + endLimits,
       "2: the value of :rlapse is read as 6.5: the slash in 6.5/1000 ends the values; write the value as one "
       "number\n"
       "3: the value of :elvref is read as 3.5, without the x10^2 after it; write a power of ten as an exponent: "
       "3.5E2\n"
       "4: the value of :tton is read as 1, without the *10**-3 after it; write a power of ten as an exponent: "
       "1E-3\n"
       "10: value 3 of :recdlt is read as 1: the slash in 1/2 ends the values; write the value as one number\n"},
      {"units and words after the last value",
       ":GlobalParameters\n:a1, 1 m\n:a2, 2 (m)\n:a3, 3 mm/day\n:a4, 4 d-1\n:a6, 6 d50\n:a9, 9 was 0.2\n"
       ":a10 1 ! calibrated 2019\n:a11 1 D5\n:lat 50.9 E\n:tlapse 0.0065 e-\n:rlapse 1 E-3x\n:iopt 0 E2\n"
       ":EndGlobalParameters\n",
       ""},
      {"a line already warned gets that warning only", limits + ":recdlt 1 1 x 4 5\n:reclow 1 / 1 1 4\n" + endLimits,
       "5: value 3 of :recdlt is not a number: x; class 3 keeps its earlier value\n"
       "6: :reclow ends at a slash after 1 value for 3 classes; classes 2 to 3 keep their earlier values\n"},
      {"clean lines",
       ":GlobalParameters\n:a1,1\n:a5, 0.985\n:a10 1 # 2\n:a12 1 /2\n:tlapse 0.0065 /2\n:EndGlobalParameters\n" +
           hydro +
           ":ClassName 'Mixed Forest' water crop\n:ds,\t1 1 1\n:dsfs 1 1 1\n:ak2fs 1 1 1\n:r4 1 1 1\n"
           ":fpet 1 1 1 # a remark\n:rec 1 1 1 mm/day 4\n:retn 1 1 1 /\n:r3, 3*1\n:r3fs 1 2*1 ,,,,\n"
           ":ftall 0.8 1.0 0.9 '' \"\" 'note' 5\n:fratio,1,1,1,,,\n:EndHydrologicalParameters\n"
           ":RoutingParameters\n:RiverClassName 'hw/1' up\n:flz\t1\t1\t,\t,\n:EndRoutingParameters\n"
           ":SnowParameters\n:fmn 1 1 1\n:EndSnowParameters\n",
       ""},
  };
  // No case may stop the run; each warning string lists lines without their prefix, and the loop
  // below adds it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParRun run(3, 2);
    run.load(c.file);
    EXPECT_EQ(run.stop_of([&] { run.sections(12); }), "");
    std::string expected;
    // Builds the prefixed text one line at a time; an empty warnings string gives an empty
    // expectation.
    for (std::size_t at = 0; at < c.warnings.size();) {
      const std::size_t end = c.warnings.find('\n', at) + 1;
      expected += " Warning: basin/test.par:" + c.warnings.substr(at, end - at);
      at = end;
    }
    EXPECT_EQ(line_warnings(run), expected);
  }
}

// A line that leaves many classes names them in runs of neighbours, the
// first few runs and then how many classes more.
TEST(ParSections, ClassesLeftByALineAreNamedInRuns) {
  // recdlt leaves classes 2, 4 to 5, 10, 12, 14, 16, 18 and 20 empty: eight runs, of which the
  // warning lists six and counts two. reclow has six cells, so classes 7 to 20 are never reached
  // and join its last run. rechgh fills all twenty, so the section ends sound.
  ParRun run(20, 2);
  run.load(":HydrologicalParLimits\n:recdlt 1,,1,,,1,1,1,1,,1,,1,,1,,1,,1,,\n:reclow 1,,1,,,1\n"
           ":rechgh 20*1\n:EndHydrologicalParLimits\n");
  EXPECT_EQ(run.stop_of([&] { read_hydrological_limits(run.st); }), "");
  EXPECT_EQ(line_warnings(run),
            " Warning: basin/test.par:2: :recdlt has 11 values and 9 empty cells for 20 classes; classes 2, 4 to 5, "
            "10, 12, 14, 16 and 2 more keep their earlier values\n"
            " Warning: basin/test.par:3: :reclow has 3 values and 3 empty cells for 20 classes; classes 2, 4 to 5 "
            "and 7 to 20 keep their earlier values\n");
}

// The warning changes nothing that is stored: a failed value and the
// classes after it keep what they held, a line without its comma is not read.
TEST(ParSections, NamedLinesStoreWhatTheyStoredBefore) {
  ParRun run(3, 2);
  // recdlt fails at 1E in value 2. Class 1 gets 1 and classes 2 and 3 keep the presets -7 and -8.
  run.load(kQuietWater + ":HydrologicalParLimits\n:recdlt 1 1E 1\n:aklow 1 2 3\n:EndHydrologicalParLimits\n"
           ":GlobalParameters\n:a5 0.985\n:EndGlobalParameters\n");
  run.st.RECDLT(2) = -7.0f;
  run.st.RECDLT(3) = -8.0f;
  EXPECT_EQ(run.stop_of([&] { run.sections(12); }), "");
  EXPECT_EQ(run.st.RECDLT(1), 1.0f);
  EXPECT_EQ(run.st.RECDLT(2), -7.0f);
  EXPECT_EQ(run.st.RECDLT(3), -8.0f);
  // The :a5 line without its comma is not read, and aklow, the section's last line, reads whole,
  // so the status is 0.
  EXPECT_EQ(run.st.a5, 0.0f);
  EXPECT_EQ(run.st.ioStatus, 0);
}

// Nor do the warnings about empty cells, slashes and surplus values: a null
// leaves its class as it was, empty quotes blank a name, and the search for
// surplus values, which stops at a remark, leaves the read's status as the
// line's values gave it (the last line of the section here).
TEST(ParSections, EmptyCellsSlashesAndSurplusValuesStoreWhatTheyStoredBefore) {
  ParRun run(3, 2);
  // For river classes, a null keeps old1 and empty quotes blank class 2. flz stores 1 and 2 before
  // its surplus values and remark. recdlt skips class 2, reclow stops at the slash after one
  // value, and rechgh, last, reads whole before its unit.
  run.load(":RoutingParameters\n:RiverClassName,,''\n:flz 1 2 3 4 mm/day\n:EndRoutingParameters\n"
           ":HydrologicalParLimits\n:recdlt 1,,3,4\n:reclow 1 / 2\n:rechgh 7 8 9 mm\n:EndHydrologicalParLimits\n");
  assign(run.st.RIVTYPE(1), "old1");
  assign(run.st.RIVTYPE(2), "old2");
  run.st.RECDLT(2) = -7.0f;
  run.st.RECLOW(2) = -8.0f;
  run.st.RECLOW(3) = -9.0f;
  EXPECT_EQ(run.stop_of([&] {
              read_routing_parameters(run.st);
              read_hydrological_limits(run.st);
            }),
            "");
  EXPECT_EQ(run.st.RIVTYPE(1), fixed("old1", 10));
  EXPECT_EQ(run.st.RIVTYPE(2), fixed("", 10));
  EXPECT_EQ(run.st.FLZ_O(2), 2.0f);
  EXPECT_EQ(run.st.RECDLT(1), 1.0f);
  EXPECT_EQ(run.st.RECDLT(2), -7.0f);
  EXPECT_EQ(run.st.RECDLT(3), 3.0f);
  EXPECT_EQ(run.st.RECLOW(1), 1.0f);
  EXPECT_EQ(run.st.RECLOW(2), -8.0f);
  EXPECT_EQ(run.st.RECLOW(3), -9.0f);
  EXPECT_EQ(run.st.RECHGH(3), 9.0f);
  EXPECT_EQ(run.st.ioStatus, 0);
}

// Empty cells and remarks after the names change no name: the names stored
// are those the model reads, "#" inside a name included.
TEST(ParSections, PaddedAndRemarkedNamesLinesStoreTheNamesTheyHold) {
  ParRun run(3, 2);
  // Names holding #, quoted or not, followed by empty cells and a remark, are stored intact in 10
  // characters.
  run.load(":RoutingParameters\n:RiverClassName 'hw #1' up#2,,,, # IAK 1 and 2\n:EndRoutingParameters\n"
           ":HydrologicalParameters\n:ClassName forest 'lake #2' crop,,, #remark\n:ftall 0.8 1.0 0.9\n"
           ":EndHydrologicalParameters\n");
  EXPECT_EQ(run.stop_of([&] { run.sections(12); }), "");
  EXPECT_EQ(run.st.RIVTYPE(1), fixed("hw #1", 10));
  EXPECT_EQ(run.st.RIVTYPE(2), fixed("up#2", 10));
  EXPECT_EQ(run.st.NCLASS(1), fixed("forest", 10));
  EXPECT_EQ(run.st.NCLASS(2), fixed("lake #2", 10));
  EXPECT_EQ(run.st.NCLASS(3), fixed("crop", 10));
  // No line here draws any warning.
  EXPECT_EQ(run.console.output.find("Warning"), std::string::npos);
}

}  // namespace
}  // namespace kv
