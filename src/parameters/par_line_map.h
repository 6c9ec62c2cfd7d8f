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
// marker lines stand around it, among the own lines of which section without
// its start marker it stands, and what a second keyword or marker joined to it
// is.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// True when a line's first word as the eye takes it (line_word) looks like
// `marker`: it is the marker in another case or one letter from it, or the
// marker itself where the line does not hold it (indented, quoted, or without
// the blanks a marker needs after it).
bool looks_like_marker(std::string_view word, ParMarker marker);

// True when the section of the start marker `start` has no start marker
// found and its end marker is: it is read from line 1 to the line before its
// end marker. Not for the global limits section, which then reads nothing.
bool section_without_start(const RunState& st, ParMarker start);

// The reading of line k (1 to parLineCount) of the file in LINE, worked out
// for the whole file on first use after the file was read.
//
// The own lines of a section without its start marker (ownOf) are the lines
// the user wrote for it: from the line after the nearest line above its end
// marker that holds a marker (passing over copies of its own end marker and
// the start marker of a section whose two markers enclose its end marker) to
// the line before its end marker. Where a line between looks like the
// missing start marker, they begin after that line. Where no line above holds
// a marker, they begin at line 1, leaving out any text above the first line
// whose first word begins with ":" (a header, a note).
const ParLineReading& par_line_reading(RunState& st, std::int32_t k);

}  // namespace kv
