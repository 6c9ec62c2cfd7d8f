// Where the reading of a section differs from the section the user wrote,
// because of its markers. A section is read from the line after its start
// marker to the line before its end marker, and a marker is found only where
// a line begins with it, from column 1 and in its own case (the last such
// line counts). So a marker that is misspelt, indented, in another case or
// missing changes what the section reads without a word: an end marker not
// found leaves the section empty, a start marker not found has it read from
// line 1 (taking keyword lines of the sections above as its own), and a
// marker written twice moves the section's bounds.
//
// The checks warn, when the section is read, at the line concerned: a line
// that looks like one of the section's markers without being one, a marker
// found without its partner, a start marker written twice where a keyword
// line between the two copies is lost, a start marker not found or an end
// marker written twice where the lines the section takes in change what it
// stores, and the lines that no section reads although they are written for
// this one: a keyword line of the section that stands in another section or
// outside every section, and one of the section's markers with a keyword line
// joined to it. A section with neither marker found reads nothing: its keyword
// lines that no section reads are named once, at the first, unless a line
// like one of its markers or one that holds a marker after its values (two
// lines joined) is named for it; a file that leaves the section out gets no
// word. What is read and stored does not change.
#pragma once

#include "parameters/section_reading.h"
#include "rundata/run_state.h"

namespace kv {

// Warns about the markers of the section that `reading` reads and about the
// lines written for it that no section reads, and tells `reading` which lines
// the user wrote for the section.
void check_section_markers(SectionReading& reading);

}  // namespace kv
