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
// found without its partner, a start marker written twice where the lines
// between hold a keyword line that the section does not read below it, and
// the lines that no section reads although they are written for this one: a
// keyword line of the section that stands in another section or outside
// every section, and one of the section's markers with a keyword line joined
// to it. What is read and stored does not change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "parameters/par_line_map.h"
#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

// The first word of a parameter file line as the eye takes it: blanks, tabs
// and commas (empty spreadsheet cells) before it and opening quotes passed
// over, ending at a blank, tab, comma, slash or quote.
struct LineWord {
  std::string_view word;
  bool indented = false;  // blanks, tabs or commas stand before it
  bool quoted = false;    // a quote stands before it
  bool remark = false;    // the line is a remark: "#" or "!" before anything else
};
LineWord line_word(std::string_view line);

// Warns about the markers of the section from `start` to `end` and about
// the lines written for it that no section reads; `keywords` is the
// section's table.
void check_section_markers(RunState& st, ParMarker start, ParMarker end, std::span<const SectionKeyword> keywords);

}  // namespace kv
