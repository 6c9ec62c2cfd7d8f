#include "watershed/map_shed_attributes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"
#include "watershed/watershed_file_error.h"

namespace kv {

namespace {

using W = WatershedData;

enum class Target { Real, Integer, GridArea, Fetch, Frac };

// What a named attribute fills, by its name in lower case.
struct AttributeTarget {
  const char* word;
  Target kind;
  Array1<float> W::*real = nullptr;
  Array1<std::int32_t> W::*integer = nullptr;
  int fetchDirection = 0;
};

const AttributeTarget kTargets[] = {
    {"next", Target::Integer, nullptr, &W::NEXT},
    {"da", Target::Real, &W::DA},
    {"bankfull", Target::Real, &W::BNKFLL},
    {"chnlslope", Target::Real, &W::SLOPE},
    {"elev", Target::Real, &W::ELEV},
    {"chnllength", Target::Real, &W::RL},
    {"iak", Target::Integer, nullptr, &W::IBN},
    {"intslope", Target::Real, &W::SL1},
    {"chnl", Target::Integer, nullptr, &W::ICHNL},
    {"reach", Target::Integer, nullptr, &W::IREACH},
    {"flz", Target::Real, &W::FLZ},
    {"pwr", Target::Real, &W::PWR},
    {"r1n", Target::Real, &W::R1N},
    {"r2n", Target::Real, &W::R2N},
    {"mndr", Target::Real, &W::MNDR},
    {"aa2", Target::Real, &W::AA2},
    {"aa3", Target::Real, &W::AA3},
    {"aa4", Target::Real, &W::AA4},
    {"widep", Target::Real, &W::WIDEP},
    {"gridarea", Target::GridArea, &W::GRID_AREA},
    {"frac", Target::Frac},
    {"fetchne", Target::Fetch, nullptr, nullptr, 1},
    {"fetche", Target::Fetch, nullptr, nullptr, 2},
    {"fetchse", Target::Fetch, nullptr, nullptr, 3},
    {"fetchs", Target::Fetch, nullptr, nullptr, 4},
    {"fetchsw", Target::Fetch, nullptr, nullptr, 5},
    {"fetchw", Target::Fetch, nullptr, nullptr, 6},
    {"fetchnw", Target::Fetch, nullptr, nullptr, 7},
    {"fetchn", Target::Fetch, nullptr, nullptr, 8},
};

const AttributeTarget* target_of(const std::string& name) {
  for (const AttributeTarget& target : kTargets)
    if (name == target.word) return &target;
  return nullptr;
}

// The grid cells in cell order (row by row, k = (row-1)*xcount + col, counted
// from 0 here) and the grid number of each, from the rank attribute's values
// when the file has one, else from S as it stands.
class CellMap {
 public:
  CellMap(const WatershedData& data, const float* rank)
      : data_(data), rank_(rank), nx_(data.S.cols()), ny_(data.S.rows()) {}

  // Calls fn(k, n) for every cell whose grid number n is at least 1; stops
  // after the first such cell when `firstOnly`.
  template <typename Fn>
  void for_each_basin_cell(Fn&& fn, bool firstOnly = false) const {
    if (rank_ != nullptr) {
      const std::int64_t cells = nx_ * ny_;
      for (std::int64_t k = 0; k < cells; ++k) {
        const auto n = static_cast<std::int32_t>(rank_[k]);  // checked by fill_rank_grid
        if (n < 1) continue;
        fn(k, n);
        if (firstOnly) return;
      }
      return;
    }
    const std::int16_t* s = data_.S.data();
    for (std::int64_t row = 0; row < ny_; ++row)
      for (std::int64_t col = 0; col < nx_; ++col) {
        const std::int32_t n = s[col * ny_ + row];
        if (n < 1) continue;
        if (n > data_.XXX.extent())
          runtime_error("grid number " + plain_integer(n) + " in the rank grid exceeds the grid arrays");
        fn(row * nx_ + col, n);
        if (firstOnly) return;
      }
  }

  std::int64_t row_of(std::int64_t k) const { return k / nx_ + 1; }
  std::int64_t col_of(std::int64_t k) const { return k % nx_ + 1; }

 private:
  const WatershedData& data_;
  const float* rank_;
  std::int64_t nx_;
  std::int64_t ny_;
};

// Pass 1: S from the rank values, truncated toward zero. Every value must be
// finite, fit the 16 bits of S and name no grid beyond totalnumofgrids.
void fill_rank_grid(WatershedData& data, const float* rank, std::string_view fileName) {
  const std::int64_t ny = data.S.rows();
  const std::int64_t nx = data.S.cols();
  std::int16_t* s = data.S.data();
  for (std::int64_t row = 0; row < ny; ++row) {
    const float* values = rank + row * nx;
    for (std::int64_t col = 0; col < nx; ++col) {
      const float v = values[col];
      if (!(v > -32769.0f && v < 32768.0f)) {
        if (!std::isfinite(v))
          stop_watershed_cell(fileName, row + 1, col + 1,
                              "rank value " + free_real(v) + " is not a finite number");
        stop_watershed_cell(fileName, row + 1, col + 1,
                            "rank value " + free_real(v) + " does not fit the rank grid (-32768 to 32767)");
      }
      const auto n = static_cast<std::int16_t>(v);
      if (n > data.totalnumofgrids)
        stop_watershed_cell(fileName, row + 1, col + 1,
                            "rank value " + free_real(v) + " exceeds totalnumofgrids " +
                                plain_integer(data.totalnumofgrids));
      s[col * ny + row] = n;
    }
  }
}

// Pass 2 for one named attribute: its value at each basin cell into the
// array its name selects.
void store_attribute(WatershedData& data, const CellMap& cells, const AttributeTarget& target,
                     const AttributeParam& attribute, std::string_view fileName, bool firstOnly) {
  const float* v = attribute.VAL.data();
  switch (target.kind) {
    case Target::Real: {
      float* out = (data.*target.real).data();
      cells.for_each_basin_cell([&](std::int64_t k, std::int32_t n) { out[n - 1] = v[k]; }, firstOnly);
      break;
    }
    case Target::Integer: {
      std::int32_t* out = (data.*target.integer).data();
      cells.for_each_basin_cell(
          [&](std::int64_t k, std::int32_t n) {
            const float value = v[k];
            if (!(value >= -2147483648.0f && value < 2147483648.0f))
              stop_watershed_cell(fileName, cells.row_of(k), cells.col_of(k),
                                  "value " + free_real(value) + " of attribute " + target.word +
                                      " does not fit a 32-bit integer");
            out[n - 1] = static_cast<std::int32_t>(value);
          },
          firstOnly);
      break;
    }
    case Target::GridArea: {
      float* area = data.GRID_AREA.data();
      float* frac = data.FRAC.data();
      const float al = data.al;
      cells.for_each_basin_cell(
          [&](std::int64_t k, std::int32_t n) {
            area[n - 1] = v[k];
            frac[n - 1] = area[n - 1] / al / al;
          },
          firstOnly);
      break;
    }
    case Target::Fetch: {
      float* out = data.FETCH.data() + (target.fetchDirection - 1) * data.FETCH.rows();
      cells.for_each_basin_cell([&](std::int64_t k, std::int32_t n) { out[n - 1] = v[k]; }, firstOnly);
      break;
    }
    case Target::Frac:
      break;
  }
}

void stop_old_format(Console& console) {
  console.line(FreeLine().str());
  console.line((FreeLine() << "Error: old format shd file found").str());
  console.line((FreeLine() << "Please create a new tqvm_shd.r2c file using the").str());
  console.line((FreeLine() << "current version of tqv.exe").str());
  console.line(FreeLine().str());
  stop_run("Program aborted in read_shed_ef @ 447");
}

}  // namespace

std::string attribute_name(const AttributeParam& attribute) {
  std::string ATTRIBNAME = attribute.name;
  TOLOWERCASE(ATTRIBNAME);
  return std::string(trimmed(ATTRIBNAME));
}

std::int32_t map_shed_attributes(WatershedData& data, Console& console, std::string_view fileName) {
  EnSimParam& ensim = data.shedHeader.r2c.ensim;
  const std::int32_t attCount = ensim.attCount;
  const std::int32_t named = attCount - data.classcount;
  const std::int64_t cellCount = data.S.rows() * data.S.cols();

  // Arrays kept from an earlier read must still fit this file's counts.
  if (data.S.rows() != data.ycount || data.S.cols() != data.xcount || data.XXX.extent() < data.totalnumofgrids ||
      data.ACLASS.rows() < data.totalnumofgrids || data.ACLASS.cols() < data.classcount ||
      data.FETCH.rows() < data.totalnumofgrids)
    runtime_error("the grid arrays of an earlier read do not fit the watershed file " +
                  escaped_controls(trimmed(fileName)));

  // Every attribute must hold a value for every cell of the grid.
  for (std::int32_t i = 1; i <= attCount; ++i)
    if (ensim.ATTLIST(i).VAL.extent() < cellCount)
      runtime_error("attribute " + plain_integer(i) + " of " + escaped_controls(trimmed(fileName)) +
                    " holds fewer values than the grid has cells");

  // The named attributes and what each fills.
  std::vector<const AttributeTarget*> targets(static_cast<std::size_t>(named < 0 ? 0 : named) + 1);
  std::int32_t rankAttribute = 0;
  std::int32_t fracAttribute = 0;
  for (std::int32_t i = 1; i <= named; ++i) {
    const std::string name = attribute_name(ensim.ATTLIST(i));
    if (name == "rank") rankAttribute = i;
    targets[static_cast<std::size_t>(i)] = target_of(name);
    if (fracAttribute == 0 && targets[static_cast<std::size_t>(i)] != nullptr &&
        targets[static_cast<std::size_t>(i)]->kind == Target::Frac)
      fracAttribute = i;
  }

  // Pass 1: the rank grid; the last attribute called "rank" decides.
  const float* rank = nullptr;
  if (rankAttribute != 0) {
    rank = ensim.ATTLIST(rankAttribute).VAL.data();
    fill_rank_grid(data, rank, fileName);
  }
  const CellMap cells(data, rank);

  // An old-format file ("frac" among the named attributes) is refused at the
  // first cell inside the basin, after that cell has taken the values of the
  // attributes before "frac".
  if (fracAttribute != 0) {
    bool anyBasinCell = false;
    cells.for_each_basin_cell([&](std::int64_t, std::int32_t) { anyBasinCell = true; }, true);
    if (anyBasinCell) {
      for (std::int32_t i = 1; i < fracAttribute; ++i)
        if (targets[static_cast<std::size_t>(i)] != nullptr)
          store_attribute(data, cells, *targets[static_cast<std::size_t>(i)], ensim.ATTLIST(i), fileName,
                          true);
      stop_old_format(console);
    }
  }

  // Pass 2: the per-grid values, attribute by attribute in file order, so a
  // later attribute or a later cell of the same grid overwrites an earlier one.
  for (std::int32_t i = 1; i <= named; ++i)
    if (targets[static_cast<std::size_t>(i)] != nullptr)
      store_attribute(data, cells, *targets[static_cast<std::size_t>(i)], ensim.ATTLIST(i), fileName, false);

  // Pass 3: the class fractions from the last classcount attributes.
  const std::int64_t grids = data.ACLASS.rows();
  for (std::int32_t j = 1; j <= data.classcount; ++j) {
    const float* v = ensim.ATTLIST(named + j).VAL.data();
    float* out = data.ACLASS.data() + (j - 1) * grids;
    cells.for_each_basin_cell([&](std::int64_t k, std::int32_t n) { out[n - 1] = v[k]; });
  }

  // Pass 4: column and row of every grid.
  std::int32_t* xxx = data.XXX.data();
  std::int32_t* yyy = data.YYY.data();
  std::int32_t highestGrid = 0;
  cells.for_each_basin_cell([&](std::int64_t k, std::int32_t n) {
    xxx[n - 1] = static_cast<std::int32_t>(cells.col_of(k));
    yyy[n - 1] = static_cast<std::int32_t>(cells.row_of(k));
    if (n > highestGrid) highestGrid = n;
  });

  // The work grid reads 0.0 everywhere; only entries that are not 0.0 are
  // written, so new storage stays untouched.
  float* dummy = data.DUMMY.data();
  const std::int64_t dummyCells = data.DUMMY.rows() * data.DUMMY.cols();
  for (std::int64_t i = 0; i < dummyCells; ++i)
    if (dummy[i] != 0.0f || std::signbit(dummy[i])) dummy[i] = 0.0f;
  return highestGrid;
}

}  // namespace kv
