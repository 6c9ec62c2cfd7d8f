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
// inside are kept with the clause that names it (parLineCrs), and a file
// whose cells are separated by semicolons, and one in which no line holds a
// section marker, are named once the lines have been read.
void read_par_file_lines(RunState& st, std::int32_t unitNumber);

// The warning for a CR alone inside line k, when the line has one and has
// had no warning yet (a warning about the line names it with its other
// losses): before a run-time error that the line's values end in.
void warn_par_line_cr(RunState& st, std::int32_t k);

// After the sections have been read: the warning of each line whose CR alone
// hides a keyword line, when the line has had no warning yet.
void warn_par_line_crs(RunState& st);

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

// Rewinds the file and keeps the comment lines ("#" in column 1) up to the
// ":GlobalParameters" line in PARFILECOMMENT; from the 101st on, each one is
// reported with a pause instead.
void capture_par_comments(RunState& st, std::int32_t unitNumber);

}  // namespace kv
