/*
 * Reads the sectioned parameter file into the run state in a fixed order. It allocates the store,
 * opens the file and takes in its lines and comments, then reads each section in turn. After the
 * unit is closed it corrects, checks and derives the stored values, then builds the latitude
 * tables.
 */
#include "parameters/read_par_parser.h"

#include "parameters/par_file_index.h"
#include "parameters/par_line_warning.h"
#include "parameters/parameter_allocation.h"
#include "parameters/parameter_checks.h"
#include "parameters/parameter_derivations.h"
#include "parameters/parameter_sections.h"

namespace kv {

void READ_PAR_PARSER(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot) {
  allocate_parameter_store(st);

  open_par_file(st, unitNumber, fileSlot);
  read_par_file_lines(st, unitNumber);
  capture_par_comments(st, unitNumber);

  read_global_parameters(st);
  read_routing_parameters(st);
  read_hydrological_parameters(st);
  read_snow_parameters(st);
  read_interception_capacity(st);
  derive_interception_and_potentials(st);
  read_monthly_evaporation(st);
  read_optimization_switches(st);
  read_api_limits(st);
  read_hydrological_limits(st);
  read_snow_limits(st);
  read_routing_limits(st);
  read_global_limits(st);
  warn_stray_bytes_after_sections(st);

  // The unit is closed before the corrections begin, so a stop raised by the river-class check in
  // correct_river_classes comes after the file is closed.
  st.units.close(unitNumber, true);

  correct_river_classes(st, unitNumber, fileSlot);
  check_coefficient_ranges(st);
  check_channel_parameters(st);
  warn_switches_not_lower_case(st);
  check_class_names_and_roles(st);
  check_values_and_derive_again(st);
  override_ddsflg_and_equalise_wetlands(st);
  build_latitude_tables(st);
}

}  // namespace kv
