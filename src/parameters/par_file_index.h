// The parameter file as a whole: the existence test and opening, the reading
// of the whole file into the line table LINE with the location of the 26
// section markers, and the capture of the comment lines before the global
// section.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Opens the file named in FLN(fileSlot) on `unitNumber`; a missing file or
// one that cannot be opened (a directory among them) stops the run.
void open_par_file(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot);

// Reads every line of the open file whole into LINE and locates the markers.
// A file of more than 1000 lines stops the run; a read error is a run-time
// error naming the file and the line that could not be read. A file that
// does not read as lines is named first; otherwise the lines with a CR alone
// or a NUL byte inside are kept with the clause that names it
// (parLineBytes), and a file
// whose cells are separated by semicolons, and one in which no line holds a
// section marker, are named once the lines have been read.
void read_par_file_lines(RunState& st, std::int32_t unitNumber);


// One section marker: the columns a line must begin with to hold it, and the
// marker as it is written in a file (":HydrologicalParameters" for the
// columns ":HydrologicalParam").
struct ParMarkerText {
  std::string_view compared;
  std::string_view name;
};

// The text of one marker (not kParMarkerCount).
const ParMarkerText& par_marker_text(ParMarker marker);

// The marker a line holds, or kParMarkerCount for none.
ParMarker par_marker_of(std::string_view line);

// The thirteen sections, numbered 0 to 12 in the order the reader reads them.
// Each has a start and an end marker, next to each other in the marker table
// (the table is checked for that when it is compiled).
inline constexpr int kParSectionCount = kParMarkerCount / 2;
// The start marker of section `section`.
constexpr ParMarker par_section_start(int section) { return static_cast<ParMarker>(2 * section); }
// The section that `marker` starts or ends.
constexpr int par_section_of(ParMarker marker) { return static_cast<int>(marker) / 2; }
// The end marker that goes with `marker` (itself for an end marker).
constexpr ParMarker par_section_end(ParMarker marker) { return static_cast<ParMarker>(2 * par_section_of(marker) + 1); }
constexpr bool is_end_marker(ParMarker marker) { return marker != kParMarkerCount && marker % 2 == 1; }

// The lines a section reads, from `first` to `last` (none when last <
// first): those strictly between the lines that hold its start and end
// markers, a missing start marker counting as line 0 and a missing end marker
// leaving none. The global limits section is not read at all without its
// start marker: it takes defaults instead (`read` is false).
struct SectionLines {
  std::int32_t first = 1;
  std::int32_t last = 0;
  bool read = true;
  bool holds(std::int32_t k) const { return k >= first && k <= last; }
};

// The lines the section of the start marker `start` reads, as the markers
// found give them: what every section reads, and what the warnings say it reads.
SectionLines section_lines(const RunState& st, ParMarker start);

// True when both markers of the section are found, the start above the end:
// the section reads the lines the user wrote between them.
bool section_whole(const RunState& st, ParMarker start);

// Rewinds the file and keeps the comment lines ("#" in column 1) up to the
// ":GlobalParameters" line in PARFILECOMMENT; from the 101st on, each one is
// reported with a pause instead.
void capture_par_comments(RunState& st, std::int32_t unitNumber);

}  // namespace kv
