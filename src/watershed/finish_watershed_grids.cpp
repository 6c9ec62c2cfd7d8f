#include "watershed/finish_watershed_grids.h"

#include <algorithm>
#include <cmath>

#include "toolkit/field_editor.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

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
  console.line((FreeLine() << "In read_shed_ef reading the file :" << escaped_controls(rs.FLN(fileSlot))).str());
  console.line((FreeLine() << "The slope in grid no " << n << " is " << rs.SLOPE(n)).str());
  console.line((FreeLine() << "row" << rs.YYY(n) << " col" << rs.XXX(n)).str());
  console.line((FreeLine() << "Please check the elevations in the map file ").str());
  console.line((FreeLine() << "or change the slope value in the shd file").str());
  console.line((FreeLine() << "The former is recommended as the permanent solution").str());
  console.line(FreeLine().str());
  stop_run("Program aborted in read_shed_ef @ 756");
}

// Grid by grid: a negative channel slope stops the run; otherwise both slopes
// are replaced by their square roots (a negative SL1 gives a NaN SL2). The
// root of 0.0 is 0.0 of the same sign, so zero entries, the grids that no cell
// names, are left untouched: storage of a header with many more grids than
// cells stays unwritten.
void transform_slopes(RunState& rs, std::int32_t fileSlot, std::int64_t slopeGrids) {
  const std::int64_t grids =
      std::min({slopeGrids, std::int64_t{rs.totalnumofgrids}, rs.SLOPE.extent(), rs.SL1.extent(), rs.SL2.extent()});
  float* slope = rs.SLOPE.data();
  const float* sl1 = rs.SL1.data();
  float* sl2 = rs.SL2.data();
  for (std::int64_t i = 0; i < grids; ++i) {
    if (slope[i] < 0.0f) stop_negative_slope(rs, fileSlot, i + 1);
    if (slope[i] != 0.0f) slope[i] = std::sqrt(slope[i]);
    const float interior = sl1[i];
    if (interior != 0.0f)
      sl2[i] = std::sqrt(interior);
    else if (sl2[i] != 0.0f || std::signbit(sl2[i]) != std::signbit(interior))
      sl2[i] = interior;
  }
}

}  // namespace

void finish_watershed_grids(RunState& rs, std::int32_t unitNumber, std::int32_t fileSlot,
                            std::int64_t slopeGrids) {
  release_attribute_grids(rs.shedHeader.r2c.ensim);
  normalise_class_fractions(rs);
  transform_slopes(rs, fileSlot, slopeGrids);
  rs.units.close(unitNumber, true);
}

}  // namespace kv
