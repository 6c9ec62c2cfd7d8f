// What each line of the parameter file is read as. A section reads the lines
// between its two markers as found (a marker is found only where a line
// begins with it, and the last such line counts), and takes a line as the
// first keyword of its table that the line begins with. Sections can overlap
// when a marker is misplaced, and a line can stand between the markers of one
// section as the user wrote them and be read by another, or by none.
//
// The map answers, once per file and from the same marker and keyword tables
// the sections read with, what the warnings about a line need to know: which
// sections' lines hold it, which of them read it as a keyword, of which
// section its first word is exactly a keyword, which marker it names, which
// marker lines stand around it, and what a second keyword or marker joined to
// it is. It also keeps which lines have had their one warning.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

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

// A line's first word from column 1 as a keyword line writes it: up to a
// blank, tab or comma.
std::string_view first_word(std::string_view line);

// True when `text` begins with the word `word` whole: `word` followed by the
// end of the text, a blank, a tab or a comma. A keyword that carries its
// comma (":ak,") is whole wherever the text begins with it.
bool begins_with_word(std::string_view text, std::string_view word);

// The reading of line k (1 to parLineCount) of the file in LINE, worked out
// for the whole file on first use after the file was read.
const ParLineReading& par_line_reading(RunState& st, std::int32_t k);

// Marks line k as warned about; false when it had its warning already.
bool take_line_warning(RunState& st, std::int32_t k);

}  // namespace kv
