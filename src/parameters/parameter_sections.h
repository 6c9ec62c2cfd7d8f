// The sections of the parameter file, each read from LINE by the one section
// mechanism (par_section.h) with its own keyword table, checks and end test.
// READ_PAR_PARSER calls them in this order.
#pragma once

#include <vector>

#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

// The keyword table of each section, in the order its keywords are tested,
// with the targets bound to the run's arrays.
std::vector<SectionKeyword> global_parameter_keywords(RunState& st);
std::vector<SectionKeyword> routing_parameter_keywords(RunState& st);
std::vector<SectionKeyword> hydrological_parameter_keywords(RunState& st);
std::vector<SectionKeyword> snow_parameter_keywords(RunState& st);
std::vector<SectionKeyword> interception_capacity_keywords(RunState& st);
std::vector<SectionKeyword> monthly_evaporation_keywords(RunState& st);
std::vector<SectionKeyword> optimization_switch_keywords(RunState& st);
// A limits section's: for each of its limit sets, in the section's order, the
// DLT, the lower-limit and the upper-limit keyword (and the second spellings
// of two ak2fs keywords in the hydrological limits).
std::vector<SectionKeyword> limit_keywords(RunState& st, LimitSection section);

// The keyword table of the section that the marker `start` begins.
std::vector<SectionKeyword> section_keywords(RunState& st, ParMarker start);

// ":GlobalParameters": iopt (with status), the other values without status.
void read_global_parameters(RunState& st);
// ":RoutingParameters": river-class names and values; ":RiverClasses" is
// compared with the watershed file's numriverclasses.
void read_routing_parameters(RunState& st);
// ":HydrologicalParameters": class names and values; ":LandCoverClasses" is
// compared with the watershed file's classcount.
void read_hydrological_parameters(RunState& st);
// ":SnowParameters": snow values, the sublimation mode, rainsnowtemp raised
// to the largest BASE, row 1 of SDCSCA and SDCD cleared.
void read_snow_parameters(RunState& st);
// ":InterceptionCapacity": the monthly capacities H(month, class).
void read_interception_capacity(RunState& st);

// ":MonthlyEvap": EVAP(class, month), cleared first; a failure pauses and stops.
void read_monthly_evaporation(RunState& st);
// ":OptimizationSwitches": numa, nper, kc, maxn, ddsflg, errflg.
void read_optimization_switches(RunState& st);
// ":APILimits": the limits of a5; its status is tested by the next section.
void read_api_limits(RunState& st);

// ":HydrologicalParLimits": limits of the ten hydrological limit sets.
void read_hydrological_limits(RunState& st);
// ":GlobalSnowParLimits" and ":SnowParLimits", then the sublimation limits
// divided by 24 in rate mode.
void read_snow_limits(RunState& st);
// ":RoutingParLimits": limits of the eleven river-class limit sets.
void read_routing_limits(RunState& st);
// ":GlobalParLimits", or the default DLT values when the section is missing;
// then the smoothing-distance test.
void read_global_limits(RunState& st);

}  // namespace kv
