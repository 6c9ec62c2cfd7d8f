/*
 * Maps a marker to the keyword list of its section, so code that holds only a marker can rebuild
 * that section's rows.
 */
#include "parameters/par_file_index.h"
#include "parameters/parameter_sections.h"

namespace kv {

std::vector<SectionKeyword> section_keywords(RunState& st, ParMarker start) {
  // The marker is first turned into its section's start marker, so the start and end markers of a
  // section get the same list. The six limit sections share limit_keywords and are told apart by
  // LimitSection. Any other marker gets an empty list.
  switch (par_section_start(par_section_of(start))) {
    case GlobalParLine:
      return global_parameter_keywords(st);
    case RoutingParLine:
      return routing_parameter_keywords(st);
    case HydrologicalParLine:
      return hydrological_parameter_keywords(st);
    case SnowParLine:
      return snow_parameter_keywords(st);
    case InterceptionParLine:
      return interception_capacity_keywords(st);
    case MonthlyEvapParLine:
      return monthly_evaporation_keywords(st);
    case OptimizationParLine:
      return optimization_switch_keywords(st);
    case APILimitsLine:
      return limit_keywords(st, LimitSection::APILimits);
    case HydrologicalParLimitsLine:
      return limit_keywords(st, LimitSection::HydrologicalParLimits);
    case GlobalSnowParLimitsLine:
      return limit_keywords(st, LimitSection::GlobalSnowParLimits);
    case SnowParLimitsLine:
      return limit_keywords(st, LimitSection::SnowParLimits);
    case RoutingParLimitsLine:
      return limit_keywords(st, LimitSection::RoutingParLimits);
    case GlobalParLimitsLine:
      return limit_keywords(st, LimitSection::GlobalParLimits);
    default:
      return {};
  }
}

}  // namespace kv
