// The Ostrich parameter list at the start of the result file: the header line
// and one row per calibrated parameter (and class), global parameters first,
// then routing (per river class), hydrological and snow parameters (per
// land-cover class). Rows of one parameter come together, classes in order.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void WRITE_LIST_HEADER(RunState& rs);
void WRITE_GLOBAL_LIST_ROWS(RunState& rs);
void WRITE_ROUTING_LIST_ROWS(RunState& rs);
void WRITE_HYDRO_LIST_ROWS(RunState& rs);
void WRITE_SNOW_LIST_ROWS(RunState& rs);

}  // namespace kv
