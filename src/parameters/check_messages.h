// Message helpers shared by the checks and corrections that run after the
// parameter file is closed: free-format lines to the console and to the logs
// on units 98 and 63, and the Enter-key pause.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rundata/run_state.h"
#include "toolkit/field_editor.h"

namespace kv::checks {

inline constexpr int kLogUnit = 98;
inline constexpr int kSnowLogUnit = 63;
inline constexpr std::string_view kContinuePrompt = "paused, type [enter] to continue";

// One free-format line on the console.
inline void say(RunState& rs, const FreeLine& line) { rs.console.line(line.str()); }
// An empty free-format line on the console.
inline void say_empty(RunState& rs) { rs.console.line(FreeLine().str()); }
// One free-format line in the log (unit 98).
inline void log(RunState& rs, const FreeLine& line) { rs.units.write_line(kLogUnit, line.str()); }
// The prompt "paused, type [enter] to continue" and the wait for Enter.
inline void pause_to_continue(RunState& rs) { rs.console.pause(kContinuePrompt); }

// The text lines of a notice, each a free-format line; nullptr stands for an
// empty line.
using Lines = std::vector<const char*>;
inline void say_lines(RunState& rs, const Lines& lines) {
  for (const char* text : lines) {
    if (text == nullptr) {
      say_empty(rs);
    } else {
      say(rs, FreeLine() << text);
    }
  }
}

// True when the one-character switch holds the lower-case letter "y".
inline bool is_y(char flag) { return flag == 'y'; }
inline bool is_y(std::string_view flag) { return flag.size() >= 1 && flag[0] == 'y'; }

}  // namespace kv::checks
