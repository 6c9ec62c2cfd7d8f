// The model work arrays that the watershed reader creates at the end of its
// read, for the model's later use.
#pragma once

#include "rundata/watershed_data.h"

namespace kv {

// Creates the 127 work arrays in their five groups (per grid, per grid and
// class, per class; extents from totalnumofgrids and classcount). A group is
// skipped when its first array exists; the first array of a group that cannot
// be created stops the run with the group's message. Then sets
// STORE_ERROR_FLAG(1..numgridsinbasin) to 0.
void create_model_work_arrays(WatershedData& data);

}  // namespace kv
