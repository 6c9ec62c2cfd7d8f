/*
 * Creates the watershed reader's grid block from one table of array members and their extents,
 * then creates or clears the fetch lengths. Each table entry names a WatershedData member through
 * a variant of member pointers. std::visit picks the one- or two-dimensional create_entry
 * overload, which turns the entry's extents into counts from the watershed scalars and calls
 * create_array. S, created first, stands for the whole block: the block is created only when S is
 * not allocated, and otherwise it is left as it is.
 */
#include "watershed/watershed_grid_arrays.h"

#include <cmath>
#include <cstdint>
#include <variant>

#include "toolkit/run_stop.h"
#include "watershed/watershed_array_creation.h"

namespace kv {

namespace {

enum class Extent { Grids, Classes, Rows, Cols };

using Member = std::variant<Array1<float> WatershedData::*, Array1<std::int32_t> WatershedData::*,
                            Array1<std::int8_t> WatershedData::*, Array2<float> WatershedData::*,
                            Array2<std::int16_t> WatershedData::*>;

struct BlockEntry {
  const char* name;
  Member array;
  // The only extent of a one-dimensional array, or the row extent of a two-dimensional one.
  Extent first;
  Extent second;  // used by two-dimensional arrays only
};

using W = WatershedData;

// The grid block in creation order.
const BlockEntry kGridBlock[] = {
    {"S", &W::S, Extent::Rows, Extent::Cols},
    {"DUMMY", &W::DUMMY, Extent::Rows, Extent::Cols},
    {"XXX", &W::XXX, Extent::Grids, Extent::Grids},
    {"YYY", &W::YYY, Extent::Grids, Extent::Grids},
    {"DA", &W::DA, Extent::Grids, Extent::Grids},
    {"BNKFLL", &W::BNKFLL, Extent::Grids, Extent::Grids},
    {"SLOPE", &W::SLOPE, Extent::Grids, Extent::Grids},
    {"ELEV", &W::ELEV, Extent::Grids, Extent::Grids},
    {"RL", &W::RL, Extent::Grids, Extent::Grids},
    {"IBN", &W::IBN, Extent::Grids, Extent::Grids},
    {"SL1", &W::SL1, Extent::Grids, Extent::Grids},
    {"SL2", &W::SL2, Extent::Grids, Extent::Grids},
    {"GRID_SPARE1", &W::GRID_SPARE1, Extent::Grids, Extent::Grids},
    {"ICHNL", &W::ICHNL, Extent::Grids, Extent::Grids},
    {"NEXT", &W::NEXT, Extent::Grids, Extent::Grids},
    {"IREACH", &W::IREACH, Extent::Grids, Extent::Grids},
    {"FRAC", &W::FRAC, Extent::Grids, Extent::Grids},
    {"ACLASS", &W::ACLASS, Extent::Grids, Extent::Classes},
    {"GRID_SPARE2", &W::GRID_SPARE2, Extent::Grids, Extent::Grids},
    {"FLZ", &W::FLZ, Extent::Grids, Extent::Grids},
    {"PWR", &W::PWR, Extent::Grids, Extent::Grids},
    {"R1N", &W::R1N, Extent::Grids, Extent::Grids},
    {"R2N", &W::R2N, Extent::Grids, Extent::Grids},
    {"MNDR", &W::MNDR, Extent::Grids, Extent::Grids},
    {"AA2", &W::AA2, Extent::Grids, Extent::Grids},
    {"AA3", &W::AA3, Extent::Grids, Extent::Grids},
    {"AA4", &W::AA4, Extent::Grids, Extent::Grids},
    {"WIDEP", &W::WIDEP, Extent::Grids, Extent::Grids},
    {"THETA", &W::THETA, Extent::Grids, Extent::Grids},
    {"KCOND", &W::KCOND, Extent::Grids, Extent::Grids},
    {"POOL", &W::POOL, Extent::Grids, Extent::Grids},
    {"RLAKE", &W::RLAKE, Extent::Grids, Extent::Grids},
    {"GRID_SPARE3", &W::GRID_SPARE3, Extent::Grids, Extent::Grids},
    {"FPFACTOR", &W::FPFACTOR, Extent::Grids, Extent::Grids},
    {"GRID_SPARE4", &W::GRID_SPARE4, Extent::Grids, Extent::Grids},
    {"GRID_SPARE5", &W::GRID_SPARE5, Extent::Grids, Extent::Grids},
    {"GRID_AREA", &W::GRID_AREA, Extent::Grids, Extent::Grids},
    {"GRID_SPARE6", &W::GRID_SPARE6, Extent::Grids, Extent::Grids},
    {"GRID_SPARE7", &W::GRID_SPARE7, Extent::Grids, Extent::Grids},
    {"POT", &W::POT, Extent::Classes, Extent::Classes},
    {"POTFS", &W::POTFS, Extent::Classes, Extent::Classes},
};

// Rows is ycount and Cols is xcount, so S and DUMMY are sized (ycount, xcount); for example,
// xcount 40 and ycount 25 give 25 rows of 40.
std::int64_t count_of(const WatershedData& data, Extent extent) {
  switch (extent) {
    case Extent::Grids: return data.totalnumofgrids;
    case Extent::Classes: return data.classcount;
    case Extent::Rows: return data.ycount;
    case Extent::Cols: return data.xcount;
  }
  // Reached by no enumerator of Extent; it keeps every path returning a value.
  return 0;
}

template <typename T>
bool create_entry(WatershedData& data, Array1<T>& array, const BlockEntry& entry) {
  // Every grid-block array passes number 0, so the test hook can tell them apart only by name.
  return create_array(data, array, entry.name, 0, count_of(data, entry.first));
}

template <typename T>
bool create_entry(WatershedData& data, Array2<T>& array, const BlockEntry& entry) {
  return create_array(data, array, entry.name, 0, count_of(data, entry.first),
                      count_of(data, entry.second));
}

}  // namespace

bool create_watershed_grid_arrays(WatershedData& data) {
  // The flag is taken before the loop, because the loop allocates S and the return value must
  // report whether this call made the block.
  const bool createBlock = !data.S.allocated();
  if (createBlock) {
    for (const BlockEntry& entry : kGridBlock) {
      const bool created =
          std::visit([&](auto member) { return create_entry(data, data.*member, entry); }, entry.array);
      if (!created) stop_run("Error with allocation of area16a arrays in sheda");
    }
  }

  // FETCH is checked apart from the block, so it is created even when an earlier read left the
  // block in place.
  if (!data.FETCH.allocated()) {
    if (!create_array(data, data.FETCH, "FETCH", 0, data.totalnumofgrids, 8))
      stop_run("Error with allocation of Fetch vectors in read_shed @ 336");
    return createBlock;  // new storage is all 0.0 already
  }
  // FETCH kept from an earlier read: clear it. Only entries that are not 0.0
  // are written, so untouched pages stay unmapped.
  float* fetch = data.FETCH.data();
  // Clears rows x cols of FETCH as it was first created; these extents do not follow a later
  // totalnumofgrids.
  const std::int64_t n = data.FETCH.rows() * data.FETCH.cols();
  for (std::int64_t i = 0; i < n; ++i)
    if (fetch[i] != 0.0f || std::signbit(fetch[i])) fetch[i] = 0.0f;
  return createBlock;
}

}  // namespace kv
