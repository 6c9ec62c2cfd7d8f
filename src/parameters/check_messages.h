// Message helpers of the checks and corrections that run after the parameter
// file is closed: free-format lines to the console and the log (unit 98),
// notices of several lines, and the Enter-key pause.
#pragma once

#include <string_view>
#include <vector>

#include "parameters/par_messages.h"
#include "rundata/run_state.h"
#include "toolkit/field_editor.h"

namespace kv::checks {

inline constexpr int kSnowLogUnit = 63;
inline constexpr std::string_view kContinuePrompt = "paused, type [enter] to continue";

inline void say(RunState& rs, const FreeLine& line) { par_console(rs, line); }
inline void say_empty(RunState& rs) { par_console(rs, FreeLine()); }
inline void log(RunState& rs, const FreeLine& line) { par_log(rs, line); }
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
inline bool is_y(std::string_view flag) { return flag == "y"; }

}  // namespace kv::checks
