// Placeholder bodies of the checks after the parameter file is closed, until
// their own files replace this one.
#include "parameters/parameter_checks.h"

namespace kv {

void correct_river_classes(RunState&, std::int32_t, std::int32_t) {}
void check_coefficient_ranges(RunState&) {}
void check_channel_parameters(RunState&) {}
void check_class_names_and_roles(RunState&) {}
void check_values_and_derive_again(RunState&) {}
void override_ddsflg_and_equalise_wetlands(RunState&) {}
void build_latitude_tables(RunState&) {}

}  // namespace kv
