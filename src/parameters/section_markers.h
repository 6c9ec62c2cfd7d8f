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
// found without its partner, a marker written twice with lines between, and
// a keyword line of the section that stands outside every section. What is
// read and stored does not change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

// The first word of a parameter file line as the eye takes it: blanks and
// tabs before it and opening quotes passed over, ending at a blank, tab,
// comma, slash or quote.
struct LineWord {
  std::string_view word;
  bool indented = false;  // blanks or tabs stand before it
  bool quoted = false;    // a quote stands before it
  bool remark = false;    // the line is a remark: "#" or "!" before anything else
};
LineWord line_word(std::string_view line);

// True when a line holds nothing but blanks, or is a remark.
bool blank_or_remark(std::string_view line);

// The lines a section reads, from `first` to `last` (none when last < first).
struct SectionLines {
  std::int32_t first = 1;
  std::int32_t last = 0;
  bool holds(std::int32_t k) const { return k >= first && k <= last; }
};

// The lines the section of the start marker `start` reads, as the markers
// found give them.
SectionLines section_lines(const RunState& st, ParMarker start);

// True when both markers of the section are found, the start above the end:
// the section reads the lines the user wrote between them.
bool section_whole(const RunState& st, ParMarker start);

// The keyword of a section's table that a line begins with (the first that
// matches), or nullptr.
const SectionKeyword* keyword_of(std::string_view line, std::span<const SectionKeyword> keywords);

// A keyword as the messages name it: without the comma that some carry.
std::string_view keyword_name(std::string_view keyword);

// Warns about the markers of the section from `start` to `end` and about its
// keyword lines outside every section; `keywords` is the section's table.
void check_section_markers(RunState& st, ParMarker start, ParMarker end, std::span<const SectionKeyword> keywords);

}  // namespace kv
