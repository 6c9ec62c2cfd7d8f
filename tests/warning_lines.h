// The warning lines of a run's console or log text, for tests that compare
// them apart from everything else the run writes.
#pragma once

#include <string>
#include <vector>

namespace kv::testing {

// The lines of `text` that begin " Warning: ", in order.
inline std::vector<std::string> warning_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.starts_with(" Warning: ")) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace kv::testing
