// The event file reader: reads the event file named in slot 99 of FLN
// ("event\event.evt") into the event record, fills the file-name list (slot 1
// the watershed file, slot 2 the parameter file and the other input files)
// and the run-wide event settings, normalises and checks the switches and
// works out the scale factors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rundata/run_state.h"

namespace kv {

// `dateText` is neither read nor written. Hands back the rain conversion
// factor, the precipitation scale in force, the initial soil moisture in each
// element of SMC5 and the hours of rain and flow data (truncated).
void READ_EVT(RunState& rs, std::string& dateText, float& rainConv, float& precipScale,
              std::array<float, 16>& SMC5, std::int32_t& rainHours, std::int32_t& flowHours);

}  // namespace kv
