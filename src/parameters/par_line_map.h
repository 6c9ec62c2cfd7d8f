// What each line of the parameter file is read as. A section reads the lines
// between its two markers as found (section_lines, par_file_index.h), and
// takes a line as the first keyword of its table that the line begins with.
// Sections can overlap when a marker is misplaced, and a line can stand
// between the markers of one section as the user wrote them and be read by
// another, or by none.
//
// The map answers, once per file and from the same marker and keyword tables
// the sections read with, what the warnings about a line need to know: which
// sections' lines hold it, which of them read it as a keyword, of which
// section its first word is exactly a keyword, which marker it names, which
// marker lines stand around it, and what a second keyword or marker joined to
// it is.
#pragma once

#include <cstdint>

#include "rundata/run_state.h"

namespace kv {

// The reading of line k (1 to parLineCount) of the file in LINE, worked out
// for the whole file on first use after the file was read.
const ParLineReading& par_line_reading(RunState& st, std::int32_t k);

}  // namespace kv
