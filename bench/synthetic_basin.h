// A generator of synthetic, valid r2c watershed files of any size, for the
// watershed read benchmark and its test: a grid of nx x ny cells, every cell
// inside the basin, every named attribute and `classes` land-cover classes.
//
// The rank grid holds 16-bit grid numbers, so a basin has at most 32767
// grids; larger grids number their cells 1..32767 over and over (several
// cells per grid), which keeps every cell busy in the mapping.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::bench {

struct BasinSize {
  std::int32_t nx = 1000;
  std::int32_t ny = 1000;
  std::int32_t classes = 16;
};

inline std::int32_t basin_grids(const BasinSize& size) {
  const std::int64_t cells = std::int64_t{size.nx} * size.ny;
  return static_cast<std::int32_t>(std::min<std::int64_t>(cells, 32767));
}

// Writes the file through `sink(std::string_view)` in chunks of about 1 MiB,
// so that the whole text is never held in memory.
template <typename Sink>
void write_synthetic_basin(const BasinSize& size, Sink&& sink) {
  std::string out;
  out.reserve(1 << 21);
  const auto flush = [&](bool force) {
    if (force || out.size() >= (1u << 20)) {
      sink(std::string_view(out));
      out.clear();
    }
  };
  const auto put_int = [&](std::int64_t v) {
    char buffer[24];
    out.append(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, v).ptr - buffer));
  };
  // A fixed-point value with `decimals` digits after the point.
  const auto put_fixed = [&](std::int64_t scaled, int decimals) {
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    put_int(scaled / unit);
    out += '.';
    std::int64_t fraction = scaled % unit;
    for (std::int64_t d = unit / 10; d > 0; d /= 10) {
      out += static_cast<char>('0' + fraction / d);
      fraction %= d;
    }
  };

  const std::int32_t grids = basin_grids(size);
  const std::vector<std::string> named = {
      "Rank",   "Next",    "DA",      "Bankfull", "ChnlSlope", "Elev",    "ChnlLength", "IAK",
      "IntSlope", "Chnl",  "Reach",   "FLZ",      "PWR",       "R1N",     "R2N",        "MNDR",
      "AA2",    "AA3",     "AA4",     "WIDEP",    "GridArea",  "FetchNE", "FetchE",     "FetchSE",
      "FetchS", "FetchSW", "FetchW",  "FetchNW",  "FetchN"};

  out += "#########################################################################\n";
  out += ":FileType r2c  ASCII  EnSim 1.0\n#\n:Application EnSimHydrologic\n:WrittenBy synthetic_basin\n";
  out += ":CreationDate 2024-05-01 12:00\n#\n:Projection UTM\n:Ellipsoid GRS80\n:Zone 17\n#\n";
  out += ":xOrigin 500000.0\n:yOrigin 4800000.0\n#\n";
  out += ":xCount ";
  put_int(size.nx);
  out += "\n:yCount ";
  put_int(size.ny);
  out += "\n:xDelta 1000.0\n:yDelta 1000.0\n#\n:NominalGridSize_AL 1000.0\n:ContourInterval 1.0\n";
  out += ":ElevConversion 1.0\n:ClassCount ";
  put_int(size.classes);
  out += "\n:NumRiverClasses 5\n:TotalNumOfGrids ";
  put_int(grids);
  out += "\n:NumGridsInBasin ";
  put_int(grids);
  out += "\n:DebugGridNo 1\n#\n";
  int number = 0;
  for (const std::string& name : named) {
    out += ":AttributeName ";
    put_int(++number);
    out += ' ' + name + '\n';
  }
  for (std::int32_t c = 1; c <= size.classes; ++c) {
    out += ":AttributeName ";
    put_int(++number);
    out += " Class";
    put_int(c);
    out += '\n';
  }
  out += ":EndHeader\n";

  const auto block = [&](auto&& value) {
    for (std::int64_t row = 0; row < size.ny; ++row) {
      for (std::int64_t col = 0; col < size.nx; ++col) {
        if (col > 0) out += ' ';
        value(row * size.nx + col);
      }
      out += '\n';
      flush(false);
    }
  };
  for (std::size_t a = 0; a < named.size(); ++a) {
    const std::string& name = named[a];
    if (name == "Rank") {
      block([&](std::int64_t k) { put_int(k % grids + 1); });
    } else if (name == "Next") {
      block([&](std::int64_t k) { put_int((k + 1) % grids + 1); });
    } else if (name == "IAK") {
      block([&](std::int64_t k) { put_int(k % 5 + 1); });
    } else if (name == "Chnl" || name == "Reach") {
      block([&](std::int64_t k) { put_int(k % 3); });
    } else if (name == "GridArea") {
      block([&](std::int64_t k) { put_fixed(1000000 - (k % 1000) * 100, 1); });
    } else if (name == "ChnlSlope" || name == "IntSlope") {
      block([&](std::int64_t k) { put_fixed((k * 7919 + static_cast<std::int64_t>(a) * 31) % 50000, 6); });
    } else {
      // Values of a few digits on either side of the point.
      block([&](std::int64_t k) { put_fixed((k * 104729 + static_cast<std::int64_t>(a) * 7919) % 10000000, 3); });
    }
  }
  for (std::int32_t c = 1; c <= size.classes; ++c) {
    // Fractions of 1/classes with a small wobble, so that most grids need
    // normalising.
    block([&](std::int64_t k) { put_fixed(10000 / size.classes + (k + c) % 7, 4); });
  }
  flush(true);
}

}  // namespace kv::bench
