// A parameter file of this project's own making read by the whole reader,
// from its call through the checks and corrections after the close to the
// latitude tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "parameters/read_par_parser.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {
namespace {

// The file's values are chosen to trigger the corrections checked below. rlake is 0.0 for river
// class 2, flz is negative, and aa2 for class 2 is 1.0E-08. Class names are given in mixed case,
// and ' Wetland' is quoted with a leading blank. The file has no a9, and its optimization switches
// set ddsflg 2.
constexpr const char* kParFile =
    "# Bow basin, four land covers and two river classes\n"
    ":GlobalParameters\n"
    ":iopt 1\n"
    ":itrace 0\n"
    ":a7, 0.7\n"
    ":a10 1.0\n"
    ":a12 0.001\n"
    ":tempa3 1.0\n"
    ":flgevp2 4.0\n"
    ":lat 50.0\n"
    ":EndGlobalParameters\n"
    ":RoutingParameters\n"
    ":RiverClasses 2\n"
    ":RiverClassName main side\n"
    ":flz 1.0E-05 -2.0E-05\n"
    ":pwr 2.0 2.5\n"
    ":aa2 1.5 1.0E-08\n"
    ":theta 0.1 0.2\n"
    ":widep 20.0 30.0\n"
    ":kcond 0.1 0.2\n"
    ":rlake 0.05 0.0\n"
    ":EndRoutingParameters\n"
    ":HydrologicalParameters\n"
    ":LandCoverClasses 4\n"
    ":ClassName wetland ' Wetland' water Glacier\n"
    ":rec 0.1 0.1 0.1 0.1\n"
    ":ak, 1.0 2.0 -1.0 3.0\n"
    ":akfs 10.0 20.0 -1.0 30.0\n"
    ":ak2, 0.5 0.5 0.5 0.5\n"
    ":ak2fs 0.5 0.5 0.5 0.5\n"
    ":fpet 1.0 1.0 1.0 1.0\n"
    ":ftall 0.8 0.8 1.0 0.8\n"
    ":ffcap 0.1 0.1 0.1 0.1\n"
    ":spore 0.3 0.3 0.3 0.3\n"
    ":fratio 1.5 1.0 1.0 1.0\n"
    ":EndHydrologicalParameters\n"
    ":SnowParameters\n"
    ":fm, 0.2 0.1 0.1 0.1\n"
    ":base -1.0 0.0 0.0 0.0\n"
    ":EndSnowParameters\n"
    ":OptimizationSwitches\n"
    ":numa 0\n"
    ":ddsflg 2\n"
    ":EndOptimizationSwitches\n";

// Supplies the state the watershed reader and run driver would have set up before READ_PAR_PARSER
// runs: class and river counts, per-class and per-grid arrays, grid rows, and the coordinate
// system.
struct WholeRun {
  MemoryConsole console;
  MemoryFileSystem fs;
  std::unique_ptr<RunState> state = std::make_unique<RunState>(console, fs);
  RunState& rs = *state;

  WholeRun() {
    rs.create_file_names();
    assign(rs.FLN(1), "basin/bow_shd.r2c");
    assign(rs.FLN(2), "basin/bow.par");
    fs.files["basin/bow.par"] = kParFile;
    // The override file holds 1, and the run ends with ddsflg 1 in place of the 2 in the par file.
    fs.files["ddsflg_override.txt"] = "1\n";
    rs.wetflg = 'y';
    rs.classcount = 4;
    rs.classcountLessOne = 3;
    rs.numriverclasses = 2;
    for (Array1<float>* a : {&rs.SNOCAP, &rs.POT, &rs.POTFS}) a->allocate(4);
    rs.NSDC.allocate(4);
    rs.IDUMP.allocate(4);
    // Three grids exist, of which two are in the basin; grid 3 is outside it.
    rs.totalnumofgrids = 3;
    rs.numgridsinbasin = 2;
    for (Array1<float>* a : {&rs.FLZ, &rs.PWR, &rs.R1N, &rs.R2N, &rs.MNDR, &rs.AA2, &rs.AA3, &rs.AA4,
                             &rs.THETA, &rs.WIDEP, &rs.KCOND, &rs.POOL, &rs.RLAKE, &rs.FPFACTOR}) {
      a->allocate(3);
    }
    rs.IBN.allocate(3);
    rs.YYY.allocate(3);
    // IBN gives each grid's river class: grid 1 is in class 2, and grids 2 and 3 are in class 1.
    rs.IBN(1) = 2;
    rs.IBN(2) = 1;
    rs.IBN(3) = 1;
    for (int n = 1; n <= 3; ++n) rs.YYY(n) = n;
    rs.THETA(3) = 7.0f;  // outside the basin
    assign(rs.COORDSYS1, "UTM");
    // ydelta enters the latitude of each grid. The expected SINLAT(3) uses 50 + 2.5 × 1000 /
    // 111120 degrees.
    rs.ydelta = 1000.0f;
    console.input.push_back("");  // the a9 default's pause
  }
};

TEST(ParameterChecks, WholeReaderRunsThroughTheChecksToTheLatitudeTables) {
  WholeRun run;
  READ_PAR_PARSER(run.rs, 50, 2);
  RunState& rs = run.rs;

  // River-class corrections and the per-grid copy.
  EXPECT_EQ(rs.RLAKE_O(1), 1.0e-8f);
  EXPECT_EQ(rs.RLAKE(2), 1.0e-8f);
  // Grid 1 is in river class 2, so it gets that class's flz of -2.0E-05.
  EXPECT_EQ(rs.FLZ(1), -2.0e-5f);  // copied before the channel checks raise FLZ_O
  EXPECT_EQ(rs.FLZ_O(2), 1.0e-31f);
  EXPECT_EQ(rs.THETA(1), -0.2f);  // river class 2 has no aa2
  EXPECT_EQ(rs.THETA(2), 0.1f);
  EXPECT_EQ(rs.THETA(3), 7.0f);
  // The a9 default with its pause.
  EXPECT_EQ(rs.a9, 0.333f);
  EXPECT_EQ(run.console.lines_read, 1);
  // Names normalised, glacier class found.
  EXPECT_EQ(rs.NCLASS(2), fixed("wetland", 10));
  EXPECT_EQ(rs.NCLASS(4), fixed("glacier", 10));
  EXPECT_EQ(rs.glacierclass, 4);
  // The override switched DDS on and the wetland pair was equalised.
  EXPECT_EQ(rs.ddsflg, 1);
  EXPECT_EQ(rs.FRATIO(2), 1.5f);
  EXPECT_EQ(rs.FM(2), 0.2f);
  EXPECT_EQ(rs.BASE(2), -1.0f);
  EXPECT_EQ(run.fs.files["ddsflg_override.txt"], "1\n");
  // Latitude of each grid from its row.
  EXPECT_EQ(rs.SINLAT.extent(), 3);
  EXPECT_EQ(rs.SINLAT(3), std::sin(3.1416f * (50.0f + 2.5f * (1000.0f / 111120.0f)) / 180.0f));

  const std::string& out = run.console.output;
  const char* in_order[] = {" Closed unit=          50\n",
                            " rlake raised to 1.0E-08 to avoid instability\n",
                            "  a9 = .333 assumed\n",
                            " DDS_flag set to `0` for normal production run\n",
                            " fratio, fm, base & subl set equal for wl classes\n",
                            " north-most latitude:"};
  std::size_t at = 0;
  for (const char* text : in_order) {
    // Each text is searched for from the start of the previous match, so the messages must appear
    // in this order.
    const std::size_t found = out.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << "\n" << out;
    at = found;
  }
}

TEST(ParameterChecks, WholeReaderStopsOnAGridOutsideTheRiverClasses) {
  WholeRun run;
  // Grid 2 is given river class 3, above numriverclasses = 2, which must stop the reader with
  // StopKind::Stop.
  run.rs.IBN(2) = 3;
  try {
    READ_PAR_PARSER(run.rs, 50, 2);
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.kind(), StopKind::Stop);
    EXPECT_EQ(std::string(stop.what()),
              "Program aborted in read_par_parser: grid 2 has river class (iak) 3 outside 1 to numriverclasses = 2");
  }
}

}  // namespace
}  // namespace kv
