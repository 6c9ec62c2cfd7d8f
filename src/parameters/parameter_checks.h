// The checks, corrections and latitude tables that the parameter file reader
// runs after it has closed the parameter file, in this order:
//
//   correct_river_classes           close notice, rlake pulled down, per-grid copies
//   check_coefficient_ranges        conductivities, fratio, a3 a4 a7 a9 a10 a12
//   check_channel_parameters        channel values of the river classes
//   warn_switches_not_lower_case    wetflg and trcflg given as Y where y would count
//   check_class_names_and_roles     class-name spellings, glacier, wetland, water
//   check_values_and_derive_again   value floors, caps and the repeated derivations
//   override_ddsflg_and_equalise_wetlands   "ddsflg_override.txt", wetland pair
//   build_latitude_tables           SINLAT, COSLAT, TANLAT
//
// READ_PAR_PARSER calls them; each may write messages, pause or stop the run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rundata/run_state.h"

namespace kv {

void correct_river_classes(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot);
void check_coefficient_ranges(RunState& st);
void check_channel_parameters(RunState& st);
// After the channel checks, before the class-name checks: one warning at the
// event file line of wetflg, and one at that of trcflg, given as an
// upper-case Y where a lower-case y would change the run (see
// lower_case_switches.cpp).
void warn_switches_not_lower_case(RunState& st);
void check_class_names_and_roles(RunState& st);

// A river-class channel value that the wetland check refuses as too close to
// zero (it runs when wetflg is "y"), in the order the check reports them.
struct WetlandChannelFault {
  std::int32_t riverClass;
  std::string_view name;  // "theta", "widep" or "kcond"
  float value;
};
std::vector<WetlandChannelFault> wetland_channel_faults(const RunState& st);
void check_values_and_derive_again(RunState& st);
void override_ddsflg_and_equalise_wetlands(RunState& st);
void build_latitude_tables(RunState& st);

}  // namespace kv
