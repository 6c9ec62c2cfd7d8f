// Creation and defaults of the parameter store. The arrays are created in
// eight groups, each once per run (a group whose guard array exists is passed
// over); a failed creation writes the group's lines and stops the run. The
// default step then presets FRATIO and its limits, rainsnowtemp, FPFACTOR_O
// and the limits of sdcd, r1n, aa2, aa3, widep and pool.
#pragma once

#include "rundata/run_state.h"

namespace kv {

enum class AllocationGroup {
  RiverNames = 1,         // RIVTYPE
  Hydrological,           // hydrological values, their limits, CHNL
  HydrologicalSecond,     // H, FPETMO, NCLASS
  SnowLimits,             // limits of fm, base, sublim_rate, sdcd
  Melt,                   // BASE, FM, FMN, WHCL, TIPM, UADJ, RHO
  Evaporation,            // EVAP, SUBLIM_*, FLINT, FFCAP, FCAP, SPORE, ALB
  RiverLimits,            // limits of the eleven river-class sets
  RiverValues,            // the fourteen river-class value arrays
  SnowCover,              // SDCD, SDCSCA
};

// Creates the groups that do not exist yet (with the " F" / " T" console line
// between groups 5 and 6), then writes the defaults.
void allocate_parameter_store(RunState& st);

// Writes the defaults of the store (every call).
void set_parameter_defaults(RunState& st);

// Writes the lines of a failed creation of `group` and stops the run.
[[noreturn]] void report_allocation_failure(RunState& st, AllocationGroup group);

}  // namespace kv
