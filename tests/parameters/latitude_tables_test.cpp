/*
 * Checks build_latitude_tables, which fills the SINLAT, COSLAT and TANLAT tables of a run state
 * from flgevp2, lat and the grid rows. It takes pi as 3.1416 in single precision. flgevp2 of 2
 * puts the one par-file lat in every grid. flgevp2 of 4 prints the projection and a notice, then
 * gives each grid the latitude of its row. Each case sets fields of a fresh CheckRun, calls the
 * builder, then compares table entries exactly and the console text word for word.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "parameters/check_fixture.h"
#include "parameters/parameter_checks.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::stop_text;

// The table entries of a latitude in degrees, with pi taken as 3.1416 and
// every operation in single precision.
float sine_of(float latitude) { return std::sin(3.1416f * latitude / 180.0f); }

// Printed for option 4 right after the padded projection name, so the expected console texts below
// are built around it.
constexpr const char* kPerGridNotice =
    "\n"
    " NEW:   flgevp2 = 4 option\n"
    " the general mid-basin lat parameter in the par file\n"
    " will be replaced by the lat for each grid.\n"
    "\n";

// 2.5 shows that a value near 2 does not pick the one-latitude option; every value here still
// allocates the fixture's three grids.
TEST(LatitudeTables, OtherOptionsCreateEmptyTablesSilently) {
  for (float flgevp2 : {0.0f, 1.0f, 3.0f, 2.5f}) {
    CheckRun run;
    run.rs.flgevp2 = flgevp2;
    run.rs.lat = 0.0f;
    build_latitude_tables(run.rs);
    ASSERT_TRUE(run.rs.SINLAT.allocated());
    EXPECT_EQ(run.rs.SINLAT.extent(), 3);
    EXPECT_EQ(run.rs.COSLAT.extent(), 3);
    EXPECT_EQ(run.rs.TANLAT.extent(), 3);
    // Zero rather than cos 0 = 1, so the entries are left at zero, not computed from lat.
    EXPECT_EQ(run.rs.COSLAT(2), 0.0f);
    EXPECT_EQ(run.console.output, "");
  }
}

// EXPECT_EQ needs bit-equal floats, so the expected angle must use the same constants and order of
// operations.
TEST(LatitudeTables, OneLatitudeForEveryGrid) {
  CheckRun run;
  run.rs.flgevp2 = 2.0f;
  run.rs.lat = 45.0f;
  build_latitude_tables(run.rs);
  const float angle = 3.1416f * 45.0f / 180.0f;
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(run.rs.SINLAT(n), std::sin(angle));
    EXPECT_EQ(run.rs.COSLAT(n), std::cos(angle));
    EXPECT_EQ(run.rs.TANLAT(n), std::tan(angle));
  }
  EXPECT_NEAR(run.rs.SINLAT(1), 0.707108f, 1e-6f);
  EXPECT_EQ(run.console.output, "");
}

// Negative zero compares equal to zero, so it stops the run as well, and the message prints lat as
// 0.0 either way.
TEST(LatitudeTables, OneLatitudeOptionNeedsLat) {
  for (float lat : {0.0f, -0.0f}) {
    CheckRun run;
    run.rs.flgevp2 = 2.0f;
    run.rs.lat = lat;
    EXPECT_EQ(stop_text([&] { build_latitude_tables(run.rs); }), "Program aborted in read_par_parser @ L1713");
    EXPECT_EQ(run.console.output,
              "\n"
              " You have lat = 0.0  and flgevp2 = 2.0\n"
              " in the par file\n"
              " flgevp2 = 2.0 requires a value for the lat\n"
              " to use original monthly_climate_normals file\n"
              " the value of lat in the par file must be set as\n"
              " the mid north-south latitude of the watershed\n"
              "\n");
    EXPECT_EQ(run.log(), "");
  }
}

// The third fixture argument gives no grids: the tables are still allocated, with extent 0.
TEST(LatitudeTables, WatershedWithoutGridsGetsEmptyTables) {
  for (float flgevp2 : {2.0f, 4.0f}) {
    CheckRun run(4, 2, 0);
    run.rs.flgevp2 = flgevp2;
    run.rs.lat = 45.0f;
    assign(run.rs.COORDSYS1, "UTM");
    build_latitude_tables(run.rs);
    EXPECT_TRUE(run.rs.SINLAT.allocated());
    EXPECT_EQ(run.rs.SINLAT.extent(), 0);
    if (flgevp2 == 4.0f) {
      EXPECT_NE(run.console.output.find(" north-most latitude: -90.0\n"), std::string::npos);
    }
  }
}

// A grid's latitude is yorigin plus (row - 0.5) * ydelta: row 3 gives 49 + 2.5 * 0.5 = 50.25, and
// grid 1, on the fixture's row 1, gives 49.25. lat = 0 does not stop a LATLONG run.
TEST(LatitudeTables, LatLongGridsTakeTheirRowLatitudeInDegrees) {
  CheckRun run;
  run.rs.flgevp2 = 4.0f;
  run.rs.lat = 0.0f;
  assign(run.rs.COORDSYS1, "LATLONG");
  run.rs.yorigin = 49.0f;
  run.rs.ydelta = 0.5f;
  run.rs.YYY(2) = 3;
  build_latitude_tables(run.rs);
  EXPECT_EQ(run.rs.SINLAT(2), sine_of(50.25f));
  EXPECT_EQ(run.rs.SINLAT(1), sine_of(49.25f));
  EXPECT_EQ(run.console.output, std::string(" LATLONG   \n") + kPerGridNotice);
}

// lat is left at the fixture's zero, which stops both projections.
TEST(LatitudeTables, UtmOrCartesianGridNeedsLat) {
  for (const char* projection : {"UTM", "CARTESIAN"}) {
    CheckRun run;
    run.rs.flgevp2 = 4.0f;
    assign(run.rs.COORDSYS1, projection);
    EXPECT_EQ(stop_text([&] { build_latitude_tables(run.rs); }), "Program aborted in read_par_parser @ L1739");
    EXPECT_EQ(run.console.output, " " + fixed(projection, 10) +
                                      "\n"
                                      "\n"
                                      " lat = 0 in the par file\n"
                                      " lat must have the value of the latitude of the\n"
                                      " midpoint of the watershed for UTM or Cartesian \n"
                                      " coordinates\n"
                                      "\n");
  }
}

// Rows count from lat, with dlat = ydelta / 111120 and a grid latitude of lat + (row - 0.5) *
// dlat. The top row 3 gives 50 + 2.5 * 0.0089993, about 50.0225. That value is stored as latmax
// and used for grid 1, while grid 2 on row 1 gets 50 + 0.5 * dlat.
TEST(LatitudeTables, OtherProjectionsCountRowsFromTheOriginLatitude) {
  CheckRun run;
  run.rs.flgevp2 = 4.0f;
  run.rs.lat = 50.0f;
  run.rs.ydelta = 1000.0f;
  assign(run.rs.COORDSYS1, "UTM");
  run.rs.YYY(1) = 3;
  run.rs.YYY(2) = 1;
  run.rs.YYY(3) = 2;
  build_latitude_tables(run.rs);
  const float dlat = 1000.0f / 111120.0f;
  const float top = 50.0f + 2.5f * dlat;
  EXPECT_EQ(run.rs.dlat, dlat);
  EXPECT_EQ(run.rs.latorigin, 50.0f);
  EXPECT_EQ(run.rs.latmax, top);
  EXPECT_EQ(run.rs.SINLAT(1), sine_of(top));
  EXPECT_EQ(run.rs.TANLAT(2), std::tan(3.1416f * (50.0f + 0.5f * dlat) / 180.0f));
  EXPECT_EQ(run.console.output, std::string(" UTM       \n") + kPerGridNotice +
                                    "\n"
                                    " NEW <<<<\n"
                                    " variable lat is calculated based on the latitude\n"
                                    " of the origin given in the par file as 50.0\n"
                                    " north-most latitude: 50.0225\n"
                                    " Please check\n"
                                    "\n");
}

// Only the upper-case spelling is stopped, so Cartesian with lat = 0 goes on and counts rows from
// an origin of 0.0; grid 1 on row 1 gets 0.5 * dlat.
TEST(LatitudeTables, MixedCaseProjectionWithoutLatIsNotStopped) {
  CheckRun run;
  run.rs.flgevp2 = 4.0f;
  run.rs.lat = 0.0f;
  run.rs.ydelta = 1000.0f;
  assign(run.rs.COORDSYS1, "Cartesian");
  build_latitude_tables(run.rs);
  EXPECT_EQ(run.rs.SINLAT(1), sine_of(0.5f * (1000.0f / 111120.0f)));
  EXPECT_NE(run.console.output.find(" of the origin given in the par file as 0.0\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
