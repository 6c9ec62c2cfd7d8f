// The checks, corrections and latitude tables that the parameter file reader
// runs after it has closed the parameter file, in this order:
//
//   correct_river_classes           close notice, rlake pulled down, per-grid copies
//   check_coefficient_ranges        conductivities, fratio, a3 a4 a7 a9 a10 a12
//   check_channel_parameters        channel values of the river classes
//   check_class_names_and_roles     class-name spellings, glacier, wetland, water
//   check_values_and_derive_again   value floors, caps and the repeated derivations
//   override_ddsflg_and_equalise_wetlands   "ddsflg_override.txt", wetland pair
//   build_latitude_tables           SINLAT, COSLAT, TANLAT
//
// READ_PAR_PARSER calls them; each may write messages, pause or stop the run.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

void correct_river_classes(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot);
void check_coefficient_ranges(RunState& st);
void check_channel_parameters(RunState& st);
void check_class_names_and_roles(RunState& st);
void check_values_and_derive_again(RunState& st);
void override_ddsflg_and_equalise_wetlands(RunState& st);
void build_latitude_tables(RunState& st);

}  // namespace kv
