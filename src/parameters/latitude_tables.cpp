// The per-grid sine, cosine and tangent of latitude: with flgevp2 2 every
// grid takes the parameter file's mid-basin lat; with flgevp2 4 each grid's
// latitude comes from its row, in degrees on a LATLONG grid, otherwise from
// lat as the origin's latitude and the row height converted to degrees.
// The three tables are always created with totalnumofgrids entries.
#include "parameters/parameter_checks.h"

#include <cmath>
#include <string_view>

#include "parameters/check_messages.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using checks::say;

// Metres in one degree of latitude.
constexpr float kMetresPerDegree = 111120.0f;

// Converts degrees to radians with 3.1416 for pi, then fills grid n's entries of the three tables,
// which must already hold n entries; for 45 degrees the angle is 0.7854, sine and cosine are about
// 0.7071 and the tangent is about 1.
void set_latitude(RunState& rs, std::int32_t n, float latitude) {
  const float angle = 3.1416f * latitude / 180.0f;
  rs.SINLAT(n) = std::sin(angle);
  rs.COSLAT(n) = std::cos(angle);
  rs.TANLAT(n) = std::tan(angle);
}

// The latitude of the middle of grid n's row: the origin plus row YYY(n) less half a row, counted
// in row heights; origin 50, row 3 and height 0.1 give 50 + 2.5 * 0.1 = 50.25.
float row_latitude(const RunState& rs, std::int32_t n, float origin, float row_height) {
  return origin + (static_cast<float>(rs.YYY(n)) - 0.5f) * row_height;
}

// substr clamps to the text's length, so a text shorter than the literal never matches.
bool begins_with(std::string_view text, std::string_view literal) {
  return text.substr(0, literal.size()) == literal;
}

void single_latitude(RunState& rs) {
  // A lat of exactly 0.0 is taken as not set, and the run stops.
  if (rs.lat == 0.0f) {
    const checks::Lines lines = {nullptr,
                                 "You have lat = 0.0  and flgevp2 = 2.0",
                                 "in the par file",
                                 "flgevp2 = 2.0 requires a value for the lat",
                                 "to use original monthly_climate_normals file",
                                 "the value of lat in the par file must be set as",
                                 "the mid north-south latitude of the watershed",
                                 nullptr};
    checks::say_lines(rs, lines);
    stop_run("Program aborted in read_par_parser @ L1713");
  }
  // One evaluation, copied to every grid; a watershed without grids gets none.
  const std::int32_t grids = rs.totalnumofgrids;
  if (grids < 1) return;
  set_latitude(rs, 1, rs.lat);
  for (std::int32_t n = 2; n <= grids; ++n) {
    rs.SINLAT(n) = rs.SINLAT(1);
    rs.COSLAT(n) = rs.COSLAT(1);
    rs.TANLAT(n) = rs.TANLAT(1);
  }
}

void latitude_per_grid(RunState& rs) {
  const std::string_view projection = rs.COORDSYS1;
  say(rs, FreeLine() << projection);
  // Only UTM and CARTESIAN grids stop on a lat of 0; any other projection that is not LATLONG goes
  // on to the origin path with that 0.
  if ((begins_with(projection, "UTM") || begins_with(projection, "CARTESIAN")) && rs.lat == 0.0f) {
    const checks::Lines lines = {nullptr,
                                 "lat = 0 in the par file",
                                 "lat must have the value of the latitude of the",
                                 "midpoint of the watershed for UTM or Cartesian ",
                                 "coordinates",
                                 nullptr};
    checks::say_lines(rs, lines);
    stop_run("Program aborted in read_par_parser @ L1739");
  }
  const checks::Lines notice = {nullptr, "NEW:   flgevp2 = 4 option",
                                "the general mid-basin lat parameter in the par file",
                                "will be replaced by the lat for each grid.", nullptr};
  checks::say_lines(rs, notice);

  // On a LATLONG grid yorigin and ydelta are already in degrees, so latorigin, dlat and latmax are
  // left as they were.
  if (begins_with(projection, "LATLONG")) {
    for (std::int32_t n = 1; n <= rs.totalnumofgrids; ++n) {
      set_latitude(rs, n, row_latitude(rs, n, rs.yorigin, rs.ydelta));
    }
    return;
  }

  checks::say_empty(rs);
  say(rs, FreeLine() << "NEW <<<<");
  say(rs, FreeLine() << "variable lat is calculated based on the latitude");
  say(rs, FreeLine() << "of the origin given in the par file as" << rs.lat);
  rs.latorigin = rs.lat;
  // Row height in metres over metres per degree: a ydelta of 1111.2 gives 0.01 degrees per row.
  rs.dlat = rs.ydelta / kMetresPerDegree;
  rs.latmax = -90.0f;
  for (std::int32_t n = 1; n <= rs.totalnumofgrids; ++n) {
    const float latitude = row_latitude(rs, n, rs.latorigin, rs.dlat);
    // latmax starts at -90 and takes every latitude not below it, so it ends as the largest; with
    // no grids it stays -90.
    if (!(rs.latmax > latitude)) rs.latmax = latitude;
    set_latitude(rs, n, latitude);
  }
  say(rs, FreeLine() << "north-most latitude:" << rs.latmax);
  say(rs, FreeLine() << "Please check");
  checks::say_empty(rs);
}

}  // namespace

void build_latitude_tables(RunState& rs) {
  // Only SINLAT is tested, so the three tables are allocated together once and kept on later
  // calls; a failure to allocate any one of them stops the run.
  if (!rs.SINLAT.allocated()) {
    if (!rs.SINLAT.allocate(rs.totalnumofgrids) || !rs.COSLAT.allocate(rs.totalnumofgrids) ||
        !rs.TANLAT.allocate(rs.totalnumofgrids)) {
      stop_run("Error with allocation of the latitude tables in read_par_parser");
    }
  }
  // The comparisons are exact: any other flgevp2 leaves the tables allocated but with no values
  // set here.
  if (rs.flgevp2 == 2.0f) {
    single_latitude(rs);
  } else if (rs.flgevp2 == 4.0f) {
    latitude_per_grid(rs);
  }
}

}  // namespace kv
