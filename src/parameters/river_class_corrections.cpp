// First corrections after the parameter file is closed: the close notice, the
// rlake value and its upper limit pulled down to 1.0e-8, and the routing
// values of each basin grid's river class copied to the grid. A basin grid
// whose river class (IBN) lies outside 1..numriverclasses, or more basin grids
// than grids, stops the run before any river-class array is indexed.
#include "parameters/parameter_checks.h"

#include <cmath>
#include <string>

#include "parameters/check_messages.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

using checks::log;
using checks::say;

// Each per-grid routing value with the river-class value it takes, in the
// order the grid is filled.
struct GridCopy {
  Array1<float> WatershedData::*grid;
  Array1<float> ParameterStore::*river;
};

constexpr GridCopy kGridCopies[] = {
    {&WatershedData::FLZ, &ParameterStore::FLZ_O},
    {&WatershedData::PWR, &ParameterStore::PWR_O},
    {&WatershedData::R1N, &ParameterStore::R1N_O},
    {&WatershedData::R2N, &ParameterStore::R2N_O},
    {&WatershedData::MNDR, &ParameterStore::MNDR_O},
    {&WatershedData::AA2, &ParameterStore::AA2_O},
    {&WatershedData::AA3, &ParameterStore::AA3_O},
    {&WatershedData::AA4, &ParameterStore::AA4_O},
    {&WatershedData::THETA, &ParameterStore::THETA_O},
    {&WatershedData::WIDEP, &ParameterStore::WIDEP_O},
    {&WatershedData::KCOND, &ParameterStore::KCOND_O},
    {&WatershedData::POOL, &ParameterStore::POOL_O},
    {&WatershedData::RLAKE, &ParameterStore::RLAKE_O},
    {&WatershedData::FPFACTOR, &ParameterStore::FPFACTOR_O},
};

[[noreturn]] void grid_out_of_range(RunState& rs, const std::string& what) {
  const std::string shedfile = escaped_controls(trimmed(rs.FLN(1)));
  checks::say_empty(rs);
  say(rs, FreeLine() << "Error: " + what);
  say(rs, FreeLine() << "in the watershed file " + shedfile);
  checks::say_empty(rs);
  log(rs, FreeLine() << "Error: " + what);
  log(rs, FreeLine() << "Error: in the watershed file " + shedfile);
  stop_run("Program aborted in read_par_parser: " + what);
}

// Every basin grid must exist and name a river class of the parameter file
// before the copy indexes the river-class arrays with it.
void check_basin_grids(RunState& rs) {
  if (rs.numgridsinbasin > rs.totalnumofgrids) {
    grid_out_of_range(rs, "numgridsinbasin = " + std::to_string(rs.numgridsinbasin) +
                              " exceeds totalnumofgrids = " + std::to_string(rs.totalnumofgrids));
  }
  for (std::int32_t n = 1; n <= rs.numgridsinbasin; ++n) {
    const std::int32_t k = rs.IBN(n);
    if (k < 1 || k > rs.numriverclasses) {
      grid_out_of_range(rs, "grid " + std::to_string(n) + " has river class (iak) " +
                                std::to_string(k) + " outside 1 to numriverclasses = " +
                                std::to_string(rs.numriverclasses));
    }
  }
}

}  // namespace

void correct_river_classes(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot) {
  if (rs.iopt > 0) {
    say(rs, FreeLine() << "Closed unit=" << unitNumber);
    say(rs, FreeLine() << escaped_controls(std::string_view(rs.FLN(fileSlot)).substr(0, 50)) << "read");
  }

  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i) {
    float& rlake = rs.RLAKE_O(i);
    if (rlake > 1.0e-8f && rlake < 0.1f) {
      log(rs, FreeLine() << "Error: rlake for basin # " << i << "=" << rlake << " >1.0E-08 ");
      log(rs, FreeLine() << "Error: rlake lowered to 1.0E-08 to avoid instability");
      say(rs, FreeLine() << "Error: rlake for basin # " << i << "=" << rlake << " >1.0E-08 ");
      say(rs, FreeLine() << "rlake raised to 1.0E-08 to avoid instability");
      rlake = 1.0e-8f;
      say(rs, FreeLine() << "Please change the par file to avoid this message");
    }
  }

  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i) {
    float& high = rs.RLAKEHGH(i);
    if (high > 1.0e-8f) {
      say(rs, FreeLine() << "Error:");
      say(rs, FreeLine() << "rlakehgh for basin # " << i << " =" << high << " >1.0E-08 ");
      say(rs, FreeLine() << "rlakehgh lowered to 1.0E-08 to avoid instability");
      say(rs, FreeLine() << "Please change the par file to ");
      say(rs, FreeLine() << "switch to pond routing and avoid this message");
      high = 1.0e-8f;
      rs.limitOrigins.lowered(LimitId::RLAKE, LimitPart::Hgh, i);
    }
  }

  check_basin_grids(rs);
  const std::int32_t grids = rs.numgridsinbasin;
  for (std::int32_t n = 1; n <= grids; ++n) {
    const std::int32_t k = rs.IBN(n);
    for (const GridCopy& copy : kGridCopies) (rs.*copy.grid)(n) = (rs.*copy.river)(k);
    // A grid whose aa2 is 1.0e-7 or less carries theta, kcond and rlake as
    // negative values.
    if (rs.AA2(n) <= 1.0e-7f) {
      rs.THETA(n) = -std::fabs(rs.THETA(n));
      rs.KCOND(n) = -std::fabs(rs.KCOND(n));
      rs.RLAKE(n) = -std::fabs(rs.RLAKE(n));
    }
  }
}

}  // namespace kv
