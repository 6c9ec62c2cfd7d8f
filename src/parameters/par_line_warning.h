// The one warning a line of the parameter file gets: every check that finds
// a line read otherwise than it is written says so here, and a line that has
// had its warning gets no other, whichever section looks at it next.
#pragma once

#include <cstdint>
#include <string>

#include "rundata/run_state.h"

namespace kv {

// One warning about line `lineNumber` of the parameter file, on the console
// and in the log: "<file>:<line>: <what>"; nothing when `what` is empty, the
// line has had its one warning, or the file as a whole was named for not
// reading as lines. A CR alone or a NUL byte inside the line comes first in
// it: it is what makes the line read otherwise than the user's editor shows
// it.
void warn_par_line(RunState& st, std::int32_t lineNumber, const std::string& what);

// True when line `lineNumber` has had its one warning.
bool par_line_warned(const RunState& st, std::int32_t lineNumber);

// The warning for a CR alone or a NUL byte inside line k, when the line has
// one and has had no warning yet (a warning about the line names it with its
// other losses): before a run-time error that the line's values end in.
void warn_stray_bytes_of_line(RunState& st, std::int32_t k);

// After the sections have been read: the warning of every line whose CR
// alone hides a keyword line or that holds a NUL byte the warnings name
// (par_line_bytes.h), when the line has had no warning yet.
void warn_stray_bytes_after_sections(RunState& st);

}  // namespace kv
