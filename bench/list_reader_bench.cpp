// Times the free-format reader on grid rows held in memory, the way the
// attribute loader reads a watershed file: rows of reals written over lines,
// each row one read that continues over further lines. Values separated by
// blanks (the usual layout) and, for comparison, by commas; and each row on
// one line, as a watershed file holds them.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/list_reader.h"

namespace {

constexpr std::size_t kValues = 20'000'000;

// Returns false when a read fails.
// Rows of `perRow` values written `perLine` to a line.
bool measure(const char* separator, std::size_t perLine, std::size_t perRow, const char* layout) {
  // Values of the kind a grid file holds: a few digits, some with exponents.
  const char* samples[] = {"0.000",      "1.000",  "0.2500",    "12.75", "-999.0",
                           "0.1234E+02", "3.5e-3", "1234.5678", "0.0",   "47.25"};
  std::vector<std::string> lines;
  lines.reserve(kValues / perLine);
  std::size_t bytes = 0;
  for (std::size_t line = 0; line < kValues / perLine; ++line) {
    std::string text;
    for (std::size_t i = 0; i < perLine; ++i) {
      text += separator;
      text += samples[(line * 7 + i * 3) % 10];
    }
    bytes += text.size() + 1;
    lines.push_back(std::move(text));
  }

  // The best of a few passes, since the machine may be busy.
  std::vector<float> row(perRow);
  double best = 1e30;
  double checksum = 0.0;
  for (int pass = 0; pass < 5; ++pass) {
    checksum = 0.0;
    std::size_t next_line = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t r = 0; r < kValues / perRow; ++r) {
      const std::string& first = lines[next_line++];
      kv::ListReader read(first, [&](std::string& record) {
        if (next_line >= lines.size()) return false;
        record = lines[next_line++];
        return true;
      });
      read.values(row);
      if (!read.ok()) {
        std::fprintf(stderr, "read failed: %s\n", read.failure().c_str());
        return false;
      }
      for (float v : row) checksum += v;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds < best) best = seconds;
  }
  std::printf("%-18s %zu values, %.1f MB, best of 5 passes %.3f s: %.0f MB/s, %.1f million values/s"
              " (checksum %g)\n",
              layout, kValues, static_cast<double>(bytes) / 1e6, best,
              static_cast<double>(bytes) / 1e6 / best, static_cast<double>(kValues) / 1e6 / best,
              checksum);
  return true;
}

}  // namespace

int main() {
  if (!measure(" ", 10, 500, "blank-separated:")) return 1;
  if (!measure(", ", 10, 500, "comma-separated:")) return 1;
  // The layout of a watershed file: each grid row on one line.
  if (!measure(" ", 1000, 1000, "one row a line:")) return 1;
  return 0;
}
