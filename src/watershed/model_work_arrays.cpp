/*
 * Creates the watershed run's work arrays in five groups, each in the fixed order of the table
 * below, and stops the run with the group's message when an array cannot be created. A group whose
 * first array already holds storage is skipped whole, and its other arrays are not checked. When
 * the store-error flags were kept from an earlier read rather than created, the flags of the basin
 * grids are reset to 0.
 */
#include "watershed/model_work_arrays.h"

#include <cstdint>

#include "toolkit/run_stop.h"
#include "watershed/watershed_array_creation.h"

namespace kv {

namespace {

enum class Family { R1, R2, GridWork, StoreErrorFlag, GridClassWork, ClassWork, Qqlow };

// A run of arrays of one family, numbers `first` to `last`, in creation order.
struct WorkRun {
  Family family;
  int first;
  int last;
  // The group this run belongs to; a group may span several runs, and they are created in table
  // order.
  int group;
};

// The work arrays in creation order.
constexpr WorkRun kWorkArrays[] = {
    {Family::R1, 0, 0, 1},
    {Family::R2, 0, 0, 1},
    {Family::GridWork, 1, 43, 2},
    {Family::StoreErrorFlag, 0, 0, 2},
    {Family::GridWork, 44, 63, 3},
    {Family::GridClassWork, 1, 4, 3},
    {Family::GridWork, 64, 64, 3},
    {Family::GridClassWork, 5, 5, 3},
    {Family::GridWork, 65, 71, 3},
    {Family::GridClassWork, 6, 9, 3},
    {Family::GridWork, 72, 72, 3},
    {Family::GridClassWork, 10, 10, 3},
    {Family::GridWork, 73, 73, 3},
    {Family::GridClassWork, 11, 11, 3},
    {Family::GridWork, 74, 74, 3},
    {Family::ClassWork, 1, 3, 3},
    {Family::GridClassWork, 12, 15, 3},
    {Family::ClassWork, 4, 5, 3},
    {Family::GridWork, 75, 76, 3},
    {Family::GridClassWork, 16, 17, 3},
    {Family::ClassWork, 6, 12, 3},
    {Family::GridWork, 77, 87, 3},
    {Family::Qqlow, 0, 0, 4},
    {Family::GridClassWork, 18, 24, 5},
};

struct WorkGroup {
  int group;
  const char* message;
};

// Walked in this order by create_model_work_arrays; each message is what stop_run receives when
// any array of that group cannot be created.
constexpr WorkGroup kGroups[] = {
    {1, "Error with allocation of r1 & r2 arrays in rdshed @ 968"},
    {2, "Warning: error with allocation of  arrays in read_shd @ 676"},
    {3, "Warning: error with allocation of  arrays in read_shd @ 710"},
    {4, "Warning: error with allocation of  qqlow in read_shd @ 710"},
    {5, "Warning: error with allocation of arrays in read_shd @ 731"},
};

bool exists(const WatershedData& data, Family family, int number) {
  switch (family) {
    case Family::R1: return data.R1.allocated();
    case Family::R2: return data.R2.allocated();
    case Family::GridWork: return data.GRID_WORK(number).allocated();
    case Family::StoreErrorFlag: return data.STORE_ERROR_FLAG.allocated();
    case Family::GridClassWork: return data.GRID_CLASS_WORK(number).allocated();
    case Family::ClassWork: return data.CLASS_WORK(number).allocated();
    case Family::Qqlow: return data.QQLOW.allocated();
  }
  return false;
}

// Single-array families pass number 0; sizes come from totalnumofgrids and classcount as they
// stand at this call, so both must be set first.
bool create(WatershedData& data, Family family, int number) {
  const std::int64_t grids = data.totalnumofgrids;
  const std::int64_t classes = data.classcount;
  switch (family) {
    case Family::R1: return create_array(data, data.R1, "R1", 0, grids);
    case Family::R2: return create_array(data, data.R2, "R2", 0, grids);
    case Family::GridWork: return create_array(data, data.GRID_WORK(number), "GRID_WORK", number, grids);
    case Family::StoreErrorFlag:
      return create_array(data, data.STORE_ERROR_FLAG, "STORE_ERROR_FLAG", 0, grids);
    case Family::GridClassWork:
      return create_array(data, data.GRID_CLASS_WORK(number), "GRID_CLASS_WORK", number, grids, classes);
    case Family::ClassWork: return create_array(data, data.CLASS_WORK(number), "CLASS_WORK", number, classes);
    case Family::Qqlow: return create_array(data, data.QQLOW, "QQLOW", 0, grids);
  }
  return false;
}

// Creates the group's arrays unless its first array exists; true when it
// created them.
bool create_group(WatershedData& data, const WorkGroup& group) {
  bool first = true;
  for (const WorkRun& run : kWorkArrays) {
    if (run.group != group.group) continue;
    for (int number = run.first; number <= run.last; ++number) {
      // Only the group's first array decides: for group 3 that is GRID_WORK(44), and when it
      // exists none of the group's 73 arrays is created.
      if (first && exists(data, run.family, number)) return false;  // the group exists already
      first = false;
      if (!create(data, run.family, number)) stop_run(group.message);
    }
  }
  return true;
}

}  // namespace

void create_model_work_arrays(WatershedData& data) {
  bool flagsCreated = false;
  for (const WorkGroup& group : kGroups) {
    const bool created = create_group(data, group);
    // Group 2 holds STORE_ERROR_FLAG, so its result tells whether the flags are new storage or
    // kept from an earlier read.
    if (group.group == 2) flagsCreated = created;
  }

  // New storage reads 0 already and is left untouched; flags kept from an
  // earlier read are cleared for the grids of the basin.
  if (flagsCreated) return;
  std::int32_t* flags = data.STORE_ERROR_FLAG.data();
  // Bounded by the flag array's length, so a larger basin count clears only what exists; a count
  // of 0 or less clears nothing.
  const std::int64_t basin = data.numgridsinbasin < data.STORE_ERROR_FLAG.extent()
                                 ? data.numgridsinbasin
                                 : data.STORE_ERROR_FLAG.extent();
  for (std::int64_t n = 0; n < basin; ++n) flags[n] = 0;
}

}  // namespace kv
