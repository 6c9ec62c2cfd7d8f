// The per-grid sine, cosine and tangent of latitude: with flgevp2 2 every
// grid takes the parameter file's mid-basin lat; with flgevp2 4 each grid's
// latitude comes from its row, in degrees on a LATLONG grid, otherwise from
// lat as the origin's latitude and the row height converted to degrees.
// Always creates the three tables with totalnumofgrids entries.
#pragma once

#include "rundata/run_state.h"

namespace kv {

void BUILD_LATITUDE_TABLES(RunState& rs);

}  // namespace kv
