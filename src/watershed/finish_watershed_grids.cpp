#include "watershed/finish_watershed_grids.h"

#include <algorithm>
#include <cmath>

#include "toolkit/field_editor.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

void release_attribute_grids(EnSimParam& ensim) {
  for (std::int32_t i = 1; i <= ensim.attCount; ++i) {
    Array1<float>& values = ensim.ATTLIST(i).VAL;
    if (!values.allocated()) stop_run("deallocation error in read_gsm_ef()");
    values = Array1<float>();
  }
}

// Each basin grid's fractions, summed in class order in 32-bit arithmetic,
// are divided by their sum unless it is exactly 1.0 or not greater than 0.0.
void normalise_class_fractions(WatershedData& data) {
  const std::int64_t grids = data.ACLASS.rows();
  const std::int64_t classes = std::min<std::int64_t>(data.classcount, data.ACLASS.cols());
  const std::int64_t basin = std::min<std::int64_t>(data.numgridsinbasin, grids);
  float* aclass = data.ACLASS.data();
  for (std::int64_t n = 0; n < basin; ++n) {
    float sum = 0.0f;
    for (std::int64_t c = 0; c < classes; ++c) sum += aclass[c * grids + n];
    if (sum == 1.0f || !(sum > 0.0f)) continue;
    for (std::int64_t c = 0; c < classes; ++c) aclass[c * grids + n] /= sum;
  }
}

[[noreturn]] void stop_negative_slope(RunState& rs, std::int32_t fileSlot, std::int64_t n) {
  Console& console = rs.console;
  console.line((FreeLine() << "In read_shed_ef reading the file :" << rs.FLN(fileSlot)).str());
  console.line((FreeLine() << "The slope in grid no " << n << " is " << rs.SLOPE(n)).str());
  console.line((FreeLine() << "row" << rs.YYY(n) << " col" << rs.XXX(n)).str());
  console.line((FreeLine() << "Please check the elevations in the map file ").str());
  console.line((FreeLine() << "or change the slope value in the shd file").str());
  console.line((FreeLine() << "The former is recommended as the permanent solution").str());
  console.line(FreeLine().str());
  stop_run("Program aborted in read_shed_ef @ 756");
}

// Grid by grid: a negative channel slope stops the run; otherwise both slopes
// are replaced by their square roots (a negative SL1 gives a NaN SL2).
void transform_slopes(RunState& rs, std::int32_t fileSlot) {
  const std::int64_t grids = std::min({std::int64_t{rs.totalnumofgrids}, rs.SLOPE.extent(), rs.SL1.extent()});
  float* slope = rs.SLOPE.data();
  const float* sl1 = rs.SL1.data();
  float* sl2 = rs.SL2.data();
  for (std::int64_t i = 0; i < grids; ++i) {
    if (slope[i] < 0.0f) stop_negative_slope(rs, fileSlot, i + 1);
    slope[i] = std::sqrt(slope[i]);
    sl2[i] = std::sqrt(sl1[i]);
  }
}

}  // namespace

void finish_watershed_grids(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot) {
  release_attribute_grids(rs.shedHeader.r2c.ensim);
  normalise_class_fractions(rs);
  transform_slopes(rs, fileSlot);
  rs.units.close(unitNumber, true);
}

}  // namespace kv
