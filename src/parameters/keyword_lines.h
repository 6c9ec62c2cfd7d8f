// The keyword lines that the reader passes over, overwrites or reads as
// another keyword without a word. A section reads a line only when it begins,
// from column 1 and in its own case, with one of the section's keywords, and
// takes it as the first keyword of its table that the line begins with; any
// other line is passed over, so that a file written for another version of
// the model still reads. So a keyword misspelt by one letter, in capitals,
// indented (also by a character that shows as nothing, such as a no-break
// space), quoted or split by a blank is lost as quietly as a remark; a
// keyword that needs its comma loses its line without it; a keyword line
// moved into another section is lost, or read as a shorter keyword of that
// section; a line joined to the one above it is lost after the first keyword;
// and a keyword written twice leaves only the values of its later line.
//
// Each check reads the map of what every line is read as (par_line_map.h),
// so that a line read right by one section gets no word from another whose
// lines also hold it. What is read and stored does not change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "parameters/par_section.h"
#include "parameters/section_reading.h"
#include "rundata/run_state.h"

namespace kv {

// What a keyword line loses beyond its own values: `lead`, the keyword of
// another section read as a shorter one of this section, or a keyword or
// marker joined to the line; `replaced`, the values of an earlier line of the
// same keyword that this line's values replace. `quiet` is true for a line
// that gets no warning from this section: one the section takes in against
// the user's layout (section_reading.h), for which the marker warnings speak,
// and one it misreads without losing anything, whose own section reads it.
struct ReadLineNotes {
  std::string lead;
  std::string replaced;
  bool quiet = false;
};

class KeywordLineCheck {
 public:
  // The check of the section that `reading` reads.
  explicit KeywordLineCheck(SectionReading& reading);

  // Line k, which the section reads as `row`. Lines must come in file order.
  ReadLineNotes read_line(std::int32_t k, const SectionKeyword& row);

  // Why line k, which no keyword of the section takes, is not read, or ""
  // when it reads as meant: a keyword of another section standing here, a
  // marker with a keyword line joined to it, a keyword that needs its comma
  // written without it, a keyword split by a blank or separator, or - among
  // the lines the user wrote for the section, between its own markers or,
  // without its start marker, its own lines above its end marker - a line
  // whose first word looks like one of the section's keywords (the same
  // in another case or after an invisible character, or one letter apart:
  // dropped, added, changed, or two neighbours swapped). Remarks and keywords
  // of other versions that look like none of the section's get "".
  std::string unread_line(std::int32_t k);

 private:
  std::string split_keyword(std::int32_t k) const;
  std::string lookalike(std::int32_t k) const;

  RunState& st_;
  SectionReading& reading_;
  // The last line read for each row of the table (0 for none yet).
  std::vector<std::int32_t> lastLine_;
};

// Where line k stands when its first word, from column 1, is exactly a
// keyword of a section and no section whose lines hold it reads it: in
// another section (":a5dlt is a keyword of :APILimits and stands in
// :GlobalParLimits"), among the lines the user wrote for a section without its
// start marker (likewise "stands in" it), or outside every section (":a5dlt
// stands above :APILimits on line 143, outside every section", or "... is a
// keyword of ... and stands below :EndOptimizationSwitches on line 140,
// outside every section" away from its own section). "" for any other line,
// for one that stands between its own section's start marker and where that
// section's reading ends (the marker warnings speak for it), and in a file
// in which no line holds a marker (named as a whole).
std::string unread_keyword_place(RunState& st, std::int32_t k);

// Why line k is not read, as unread_keyword_place says where it stands
// ("..., so the line is not read"), for a keyword of a section whose markers
// are both found or whose end marker is found without its start marker. ""
// for any other line; a section with neither marker has its keyword lines
// named once by the marker check.
std::string not_read_note(RunState& st, std::int32_t k);

// A keyword or marker joined to line k, as a lost line break gives it
// (":pwrdlt holds :pwrlow after its values, as two lines joined; the :pwrlow
// line is not read"), or "". A joined keyword is named only when a value
// follows it and the last line read as that keyword does not give the same
// values; a joined marker only when no line of the file holds the marker.
// So a remark that names a keyword or marker after a line's values is quiet.
std::string joined_note(RunState& st, std::int32_t k);

}  // namespace kv
