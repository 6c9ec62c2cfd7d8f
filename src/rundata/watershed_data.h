// Watershed scalars, per-grid arrays, class fractions and model work arrays
// that the watershed file reader leaves for the rest of the run.
//
// Every array is indexed from 1 and is created by the reader, sized by the
// counts of the watershed header; creation hands out zero-filled storage. A
// grid number n (1 to totalnumofgrids) indexes the per-grid arrays; a class j
// (1 to classcount) the per-class ones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/arrays.h"
#include "toolkit/ensim_records.h"

namespace kv {

// A numbered family of arrays, GRID_WORK(1) to GRID_WORK(87) for example;
// the number is checked.
template <typename A, int N>
class ArrayFamily {
 public:
  static constexpr int kCount = N;
  A& operator()(int n) {
    if (n < 1 || n > N) array_index_error("array family", n, N);
    return items_[static_cast<std::size_t>(n - 1)];
  }
  const A& operator()(int n) const {
    if (n < 1 || n > N) array_index_error("array family", n, N);
    return items_[static_cast<std::size_t>(n - 1)];
  }

 private:
  std::array<A, N> items_;
};

struct WatershedData {
  // The most river classes a watershed file may have.
  static constexpr std::int32_t kMaxRiverClasses = 10000;

  // --- Watershed scalars, copied from the header of the watershed file. ---
  std::string COORDSYS1 = std::string(10, ' ');  // first 10 characters of the projection
  std::int32_t xcount = 0;                       // grid columns
  std::int32_t ycount = 0;                       // grid rows
  float xorigin = 0.0f;
  float yorigin = 0.0f;
  float xdelta = 0.0f;
  float ydelta = 0.0f;
  float al = 0.0f;                               // nominal side length of a grid
  std::int32_t classcountLessOne = 0;
  std::int32_t classcount = 0;                   // land-cover classes
  std::int32_t numriverclasses = 0;              // river classes
  std::int32_t totalnumofgrids = 0;              // extent of every per-grid array
  std::int32_t numgridsinbasin = 0;              // grids 1..numgridsinbasin lie in the basin
  std::int32_t debuggridno = 0;

  // The watershed file's header with its attribute list; the attribute value
  // grids live here only while the reader maps them into the arrays below.
  ShedParam shedHeader;
  // Header lines meant as ":AttributeName" that the header does not read (the
  // keyword joined to its number by a comma, or misspelt): each moves the
  // attributes after it one place up, and so the class names.
  std::int32_t attributeLinesUnread = 0;

  // Spare texts (100 x 80 characters), created on the first event.
  Array1<std::string> SPARE_TEXT;

  // --- Grid block: created together, in this order. ---
  Array2<std::int16_t> S;        // (ycount, xcount): grid number of each cell, < 1 outside the basin
  Array2<float> DUMMY;           // (ycount, xcount): work grid of the reader, all 0.0
  Array1<std::int32_t> XXX;      // column of the grid's cell
  Array1<std::int32_t> YYY;      // row of the grid's cell
  Array1<float> DA;              // drainage area
  Array1<float> BNKFLL;          // bankfull
  Array1<float> SLOPE;           // square root of the channel slope
  Array1<float> ELEV;
  Array1<float> RL;              // channel length
  Array1<std::int32_t> IBN;      // river class
  Array1<float> SL1;             // interior slope
  Array1<float> SL2;             // square root of SL1
  Array1<float> GRID_SPARE1;
  Array1<std::int32_t> ICHNL;
  Array1<std::int32_t> NEXT;     // receiving grid
  Array1<std::int32_t> IREACH;
  Array1<float> FRAC;            // grid area over al squared
  Array2<float> ACLASS;          // (grid, class): land-cover class fractions
  Array1<std::int8_t> GRID_SPARE2;
  Array1<float> FLZ;
  Array1<float> PWR;
  Array1<float> R1N;
  Array1<float> R2N;
  Array1<float> MNDR;
  Array1<float> AA2;
  Array1<float> AA3;
  Array1<float> AA4;
  Array1<float> WIDEP;
  Array1<float> THETA;
  Array1<float> KCOND;
  Array1<float> POOL;
  Array1<float> RLAKE;
  Array1<float> GRID_SPARE3;
  Array1<float> FPFACTOR;
  Array1<float> GRID_SPARE4;
  Array1<float> GRID_SPARE5;
  Array1<float> GRID_AREA;
  Array1<float> GRID_SPARE6;
  Array1<float> GRID_SPARE7;
  Array1<float> POT;             // per land-cover class
  Array1<float> POTFS;           // per land-cover class

  // (grid, direction): fetch lengths ne, e, se, s, sw, w, nw, n.
  Array2<float> FETCH;

  // --- Model work arrays, created at the end of the read; nothing in this
  // program reads them. ---
  Array1<float> R1;
  Array1<float> R2;
  ArrayFamily<Array1<float>, 87> GRID_WORK;             // per grid
  Array1<std::int32_t> STORE_ERROR_FLAG;                // per grid
  ArrayFamily<Array2<float>, 24> GRID_CLASS_WORK;       // (grid, class)
  ArrayFamily<Array1<float>, 12> CLASS_WORK;            // per class
  Array1<float> QQLOW;                                  // per grid

  // Test hook: when set, the creation of an array for which it answers true
  // fails as if its storage could not be had. `name` is the array's name, or
  // its family's ("GRID_WORK"), with `number` its number in the family (0 for
  // a single array). Never set in a real run.
  std::function<bool(std::string_view name, int number)> refuseArrayCreation;
};

}  // namespace kv
