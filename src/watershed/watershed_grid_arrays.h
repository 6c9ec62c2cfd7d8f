// The grid block of the watershed reader: the rank grid, its work grid, the
// per-grid arrays, the class fractions and the per-class arrays, created in
// one request, then the fetch lengths.
#pragma once

#include "rundata/watershed_data.h"

namespace kv {

// Creates the grid block unless S exists already, sized by totalnumofgrids,
// classcount, ycount and xcount; the first array that cannot be created ends
// the request and the run ("Error with allocation of area16a arrays in
// sheda"). Then creates FETCH (totalnumofgrids, 8) unless it exists ("Error
// with allocation of Fetch vectors in read_shed @ 336") and leaves it all 0.0.
// True when the grid block was created by this call (all its arrays 0).
bool create_watershed_grid_arrays(WatershedData& data);

}  // namespace kv
