// Helpers shared by the fuzz targets: the input as text, split into the files
// of a working directory, and one run of a reader that may end with a stop or
// a run-time error (both are normal outcomes for a bad file; anything else
// that escapes, a crash or a sanitizer report is a finding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv::fuzz {

// The bytes of one fuzz input as text.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The line that separates the files of one input.
inline constexpr std::string_view kSeparator = "%%%%";

// Splits the input into at most `count` files at lines that read exactly
// "%%%%" (a CR before the line end counts as part of the line end): one file
// more than there are separators, and a separator after the last expected one
// stays in the last file.
inline std::vector<std::string> split_files(std::string_view text, std::size_t count) {
  std::vector<std::string> files(1);
  std::size_t file = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == kSeparator && file + 1 < count) {
      ++file;
      files.emplace_back();
    } else {
      files[file].append(text.substr(pos, next - pos));
    }
    pos = next;
  }
  return files;
}

// Runs `body`; a stop or run-time error ends it like a normal return.
// Returns the exit status the program would give (0, 1 or 2). With FUZZ_SHOW
// set in the environment the stop's message goes to standard error (to see
// how the inputs of a corpus end).
template <typename Body>
int run_one(Body&& body) {
  try {
    body();
    return 0;
  } catch (const RunStop& stop) {
    static const bool show = std::getenv("FUZZ_SHOW") != nullptr;
    if (show) std::fprintf(stderr, "exit %d: %s\n", stop.exit_status(), stop.what());
    const int status = stop.exit_status();
    if (status != 1 && status != 2) __builtin_trap();
    return status;
  }
}

}  // namespace kv::fuzz
