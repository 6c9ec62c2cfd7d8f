// The warnings about the shape of an input file's bytes, the same for the
// event, watershed and parameter file: a file that does not read as lines
// (empty, UTF-16 text, CR alone as the line end), named once before its
// reader reads it, and the clause that names a CR alone inside one line.
#pragma once

#include <string>
#include <string_view>

#include "rundata/run_state.h"
#include "toolkit/text_shape.h"

namespace kv {

// Unit `unit` has just been opened on the file `fileName` (as the reader
// names it in its messages): when the file does not read as lines, warns
// "<file>: <cause>; <what to do>" and returns true. The reader then reads the
// file as it would have, and leaves out its own warnings, which the shape
// explains.
bool warn_file_shape(RunState& rs, int unit, std::string_view fileName);

// The clause of a line's warning that names its CRs alone: "a CR alone in
// column 43 is not read as a line end: what follows it, :pwrhgh ..., is
// read as part of this line; put a line break in its place" (the first word
// of what the first CR hides, and how many more CRs follow). Expects
// crs.any().
std::string lone_cr_clause(const LoneCrs& crs);

}  // namespace kv
