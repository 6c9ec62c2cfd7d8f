// Per-class template lines: a parameter's keyword and one class field per
// class, in the parameter file's own syntax. A class field holds the class's
// value, or its Ostrich name where that class is calibrated, exactly as the
// parameter list names it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Writes one per-class template line to the result file: `label` in a field
// of `labelWidth`, ",", a right tab of `tab` columns, then for classes 1 to
// `count` a 14-character class field and ",". values[i-1] and dlts[i-1] belong
// to class i; `names` is indexed from 1. Uses and overwrites COL and LINE.
void WRITE_CLASS_TEMPLATE_LINE(RunState& rs, std::string_view label, int labelWidth, int tab, std::int32_t count,
                               std::span<const float> values, std::span<const float> dlts,
                               const Array1<std::string>& names, std::string_view prefix, int prefixWidth);

// The eleven routing lines (per river class) and an empty line.
void WRITE_ROUTING_TEMPLATE_LINES(RunState& rs);
// The ten hydrological lines (per land-cover class), an empty line after the
// fratio line and after the r3 line.
void WRITE_HYDRO_TEMPLATE_LINES(RunState& rs);
// The four snow lines (per land-cover class); the sublimation rate is shown
// per day, the sdcd line shows row 2 of SDCD.
void WRITE_SNOW_TEMPLATE_LINES(RunState& rs);

}  // namespace kv
