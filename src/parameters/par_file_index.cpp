#include "parameters/par_file_index.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "parameters/line_words.h"
#include "parameters/par_line_bytes.h"
#include "parameters/par_line_warning.h"
#include "parameters/par_messages.h"
#include "rundata/file_shape_warnings.h"
#include "rundata/folder_warning.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

// The markers in test order: the columns a line must begin with, and the
// marker as it is written in a file. ":GlobalParameters" is compared over 19
// columns, so its columns 18 and 19 must be blank; the hydrological markers
// over their first 18 and 21 characters.
constexpr std::array<ParMarkerText, kParMarkerCount> kMarkers = {{
    {":GlobalParameters  ", ":GlobalParameters"},
    {":EndGlobalParameters", ":EndGlobalParameters"},
    {":RoutingParameters", ":RoutingParameters"},
    {":EndRoutingParameters", ":EndRoutingParameters"},
    {":HydrologicalParam", ":HydrologicalParameters"},
    {":EndHydrologicalParam", ":EndHydrologicalParameters"},
    {":SnowParameters", ":SnowParameters"},
    {":EndSnowParameters", ":EndSnowParameters"},
    {":InterceptionCapacity", ":InterceptionCapacity"},
    {":EndInterceptionCapacity", ":EndInterceptionCapacity"},
    {":MonthlyEvap", ":MonthlyEvap"},
    {":EndMonthlyEvap", ":EndMonthlyEvap"},
    {":OptimizationSwitches", ":OptimizationSwitches"},
    {":EndOptimizationSwitches", ":EndOptimizationSwitches"},
    {":APILimits", ":APILimits"},
    {":EndAPILimits", ":EndAPILimits"},
    {":HydrologicalParLimits", ":HydrologicalParLimits"},
    {":EndHydrologicalParLimits", ":EndHydrologicalParLimits"},
    {":GlobalSnowParLimits", ":GlobalSnowParLimits"},
    {":EndGlobalSnowParLimits", ":EndGlobalSnowParLimits"},
    {":SnowParLimits", ":SnowParLimits"},
    {":EndSnowParLimits", ":EndSnowParLimits"},
    {":RoutingParLimits", ":RoutingParLimits"},
    {":EndRoutingParLimits", ":EndRoutingParLimits"},
    {":GlobalParLimits", ":GlobalParLimits"},
    {":EndGlobalParLimits", ":EndGlobalParLimits"},
}};

// Every start marker is followed in the table by its own end marker, whose
// name is the start marker's with "End" after the colon: the section numbers
// of par_file_index.h rest on it.
constexpr bool markers_alternate() {
  for (std::size_t m = 0; m + 1 < kMarkers.size(); m += 2) {
    const std::string_view start = kMarkers[m].name;
    const std::string_view end = kMarkers[m + 1].name;
    if (start.starts_with(":End") || !end.starts_with(":End") || end.substr(4) != start.substr(1)) return false;
  }
  return kMarkers.size() % 2 == 0;
}
static_assert(markers_alternate(), "each start marker must be followed by its end marker");

// The first line where a keyword (or marker) is followed by a semicolon, as
// a spreadsheet set to a semicolon list separator writes every cell: the
// keyword is then not read apart from its values. 0 when there is none; a
// semicolon after a blank (a remark after the values) does not count.
std::int32_t first_semicolon_line(const ParameterStore& s, std::string_view& keyword) {
  for (std::int32_t k = 1; k <= s.parLineCount; ++k) {
    const std::string& line = s.LINE(k);
    if (line[0] != ':') continue;
    std::size_t end = 1;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
    if (end == 1) continue;
    const std::size_t semicolon = end < line.size() && line[end] == ',' ? end + 1 : end;
    if (semicolon < line.size() && line[semicolon] == ';') {
      keyword = std::string_view(line).substr(0, end);
      return k;
    }
  }
  return 0;
}

// A cell written as a number with a decimal comma ("0,985"), between
// semicolons or at a line's end.
bool decimal_comma(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  const std::size_t last = cell.find_last_not_of(' ');
  if (first == std::string_view::npos) return false;
  cell = cell.substr(first, last - first + 1);
  if (cell.starts_with('-') || cell.starts_with('+')) cell.remove_prefix(1);
  const std::size_t comma = cell.find(',');
  if (comma == 0 || comma == std::string_view::npos || comma + 1 == cell.size()) return false;
  for (std::size_t i = 0; i < cell.size(); ++i)
    if (i != comma && !std::isdigit(static_cast<unsigned char>(cell[i]))) return false;
  return true;
}

// The first number with a decimal comma in a cell after a keyword's
// semicolon, from line `from` on; its line in `line`, "" for none.
std::string first_decimal_comma(const ParameterStore& s, std::int32_t from, std::int32_t& line) {
  for (std::int32_t k = from; k <= s.parLineCount; ++k) {
    const std::string_view text = s.LINE(k);
    if (text[0] != ':') continue;
    std::size_t cell = text.find(';');
    while (cell != std::string_view::npos) {
      const std::size_t next = text.find(';', cell + 1);
      const std::string_view value = text.substr(cell + 1, next == std::string_view::npos ? std::string_view::npos
                                                                                          : next - cell - 1);
      if (decimal_comma(value)) {
        line = k;
        const std::size_t first = value.find_first_not_of(' ');
        return std::string(value.substr(first, value.find_last_not_of(' ') - first + 1));
      }
      cell = next;
    }
  }
  return "";
}

// A file saved with semicolons between its cells ends in a stop that blames
// a value or a line far from the cause: said once, first, at its first line
// where a keyword is followed by a semicolon, with the decimal commas that
// commas in place of the semicolons would split.
void warn_semicolon_cells(RunState& st) {
  const ParameterStore& s = st;
  std::string_view keyword;
  const std::int32_t k = first_semicolon_line(s, keyword);
  if (k == 0) return;
  const bool marker =
      std::any_of(kMarkers.begin(), kMarkers.end(), [keyword](const ParMarkerText& m) { return m.name == keyword; });
  std::string what = (marker ? "the marker " : "the keyword ") + std::string(keyword) +
                     " is followed by a semicolon: the cells of this file are separated by semicolons, as a "
                     "spreadsheet set to a semicolon list separator saves them, and a keyword is read apart from "
                     "its values only at a comma or blank; save the file with commas or blanks between its cells";
  std::int32_t line = 0;
  const std::string number = first_decimal_comma(s, k, line);
  if (!number.empty()) {
    what += "; its numbers are written with decimal commas (" + number + " on line " + plain_integer(line) +
            "): write them with decimal points first, since commas in place of the semicolons would split them";
  }
  warn_par_line(st, k, what);
}

// The first line that holds a section marker in quotes, as a spreadsheet
// saves every text cell in quotes (":GlobalParameters"): its number (0 for
// none), the marker, and the word as the line writes it.
struct QuotedMarker {
  std::int32_t line = 0;
  ParMarker marker = kParMarkerCount;
  std::string_view written;
};

QuotedMarker first_quoted_marker(const ParameterStore& s) {
  for (std::int32_t k = 1; k <= s.parLineCount; ++k) {
    const LineWord w = line_word(s.LINE(k));
    if (!w.quoted) continue;
    // The word as a line of its own, blank after it, as a marker compared
    // over more columns than its name (":GlobalParameters") needs it.
    const ParMarker marker = par_marker_of(std::string(w.word) + "  ");
    if (marker != kParMarkerCount) return {k, marker, w.written};
  }
  return {};
}

// A file in which no line holds a section marker has none of its values
// read, and ends in a stop about a value far from the cause (a watershed
// file named as the parameter file, a file of a layout without sections, or
// one saved with its cells in quotes).
void warn_without_markers(RunState& st) {
  const ParameterStore& s = st;
  for (const std::int32_t line : s.ParSectionLines)
    if (line != 0) return;
  std::string what = s.parFileName +
                     ": no line of it is a section marker (such as :GlobalParameters, written from column 1), so "
                     "none of its lines is read; ";
  if (const QuotedMarker quoted = first_quoted_marker(s); quoted.line > 0) {
    what += "line " + plain_integer(quoted.line) + " holds the marker " +
            std::string(par_marker_text(quoted.marker).name) + " in quotes (" + std::string(quoted.written) +
            "), and a marker is read only without quotes: save the file without quotes around its cells";
  } else {
    what += "check that :parfilename in the event file names the parameter file, and that the file is written in "
            "sections";
  }
  warn(st, what);
}

// The first `n` characters of a file name, blank-padded, with its control
// bytes written as escapes: a name taken from the event file may hold an
// escape sequence or a CR that would recolour the terminal or send the cursor
// back over the line. An escape makes the padded name longer by its extra
// characters.
std::string shown_name(const std::string& name, std::size_t n) { return escaped_controls(fixed(name, n)); }

}  // namespace

void open_par_file(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot) {
  const std::string& name = st.FLN(fileSlot);
  st.parFileName = std::string(trimmed(name));
  if (!st.units.exists(name)) {
    par_console(st, "");
    par_console(st, "Fatal error");
    par_console(st, "Attempting to open the par file");
    par_console(st, "file name " + shown_name(name, 40));
    par_console(st, "but it is not found (in this location)");
    par_console(st, "check for correct keyword and/or file name");
    par_console(st, "");
    par_log(st, "Error: Attempting to open the par file");
    par_log(st, "Error: file name " + shown_name(name, 40));
    par_log(st, "Error: but it is not found (in this location)");
    par_log(st, "Error: check for correct keyword and/or file name");
    par_log(st, "Error: Program aborted in read_par_parser @ 326");
    stop_run("Program aborted in read_par_parser @ 280");
  }
  st.ioStatus = st.units.open_read(unitNumber, name);
  if (st.ioStatus != 0) {
    warn_if_folder(st, name, st.parFileName);
    par_console(st, " Error opening" + shown_name(name, 40));
    par_console(st, FreeLine() << "on unit=" << unitNumber);
    par_console(st, "");
    par_log(st, FreeLine() << "Error: opening " + shown_name(name, 50) + "on unit=" << unitNumber);
    par_log(st, FreeLine() << "on unit=" << unitNumber);
    par_log(st, "Error: Program aborted in read_par_parser @ 289");
    stop_run(" Program aborted in read_par_parser @ 289");
  }
  par_log(st, FreeLine() << "Info: Opened unit" << unitNumber << "fln=" + shown_name(name, 30));
}

const ParMarkerText& par_marker_text(ParMarker marker) { return kMarkers.at(static_cast<std::size_t>(marker)); }

ParMarker par_marker_of(std::string_view line) {
  for (int m = 0; m < kParMarkerCount; ++m) {
    const std::string_view marker = kMarkers[static_cast<std::size_t>(m)].compared;
    if (line.size() >= marker.size() && line.compare(0, marker.size(), marker) == 0)
      return static_cast<ParMarker>(m);
  }
  return kParMarkerCount;
}

SectionLines section_lines(const RunState& st, ParMarker start) {
  const std::int32_t s = st.ParSectionLines[start];
  const std::int32_t e = st.ParSectionLines[par_section_end(start)];
  if (start == GlobalParLimitsLine && s <= 0) return {1, 0, false};
  return {s + 1, e - 1, true};
}

bool section_whole(const RunState& st, ParMarker start) {
  const std::int32_t s = st.ParSectionLines[start];
  return s > 0 && st.ParSectionLines[par_section_end(start)] > s;
}

void read_par_file_lines(RunState& st, std::int32_t unitNumber) {
  ParameterStore& s = st;
  s.ParSectionLines.fill(0);
  s.parLineCount = 0;
  s.parLineBytes.clear();
  // A file that does not read as lines ends in a stop that blames a section
  // or a value far from the cause: named once, first.
  s.parFileShapeNamed = warn_file_shape(st, unitNumber, s.parFileName);
  if (!s.LINE.allocated() && !s.LINE.allocate(ParameterStore::kMaxParLines))
    stop_run("Program aborted in read_par_parser: no memory for the par file's lines");
  std::string text;
  st.ioStatus = 0;
  for (;;) {
    const int status = st.units.read_line(unitNumber, text);
    if (status < 0) break;  // the end of the file
    if (status > 0) {
      // The rest of the file cannot be had: reading on from the lines read
      // so far would take defaults for everything after them.
      runtime_error(escaped_controls(s.parFileName) + ":" + plain_integer(s.parLineCount + 1) + ": read error");
    }
    if (s.parLineCount == ParameterStore::kMaxParLines) {
      const FreeLine limit = FreeLine() << "holds more than" << ParameterStore::kMaxParLines
                                        << "lines, the most a par file may have";
      par_console(st, "");
      par_console(st, "Fatal error");
      par_console(st, "the par file " + escaped_controls(s.parFileName));
      par_console(st, limit);
      par_console(st, "");
      par_log(st, "Error: the par file " + escaped_controls(s.parFileName));
      par_log(st, FreeLine() << "Error: holds more than" << ParameterStore::kMaxParLines
                             << "lines, the most a par file may have");
      stop_run("Program aborted in read_par_parser: par file longer than 1000 lines");
    }
    ++s.parLineCount;
    // A line is kept whole; a shorter one is padded with blanks to the
    // line length, so that a keyword's compared columns past its end are blanks.
    std::string& entry = s.LINE(s.parLineCount);
    if (text.size() < ParameterStore::kParLineLength) text.resize(ParameterStore::kParLineLength, ' ');
    entry = std::move(text);
    const ParMarker marker = par_marker_of(entry);
    if (marker != kParMarkerCount) s.ParSectionLines[marker] = s.parLineCount;
  }
  s.parLineReadings.clear();
  s.parLinesWarned.assign(static_cast<std::size_t>(s.parLineCount) + 1, false);
  if (!s.parFileShapeNamed) {
    find_par_line_bytes(st);
    warn_semicolon_cells(st);
    warn_without_markers(st);
  }
}

void capture_par_comments(RunState& st, std::int32_t unitNumber) {
  ParameterStore& s = st;
  st.units.rewind(unitNumber);
  if (!s.PARFILECOMMENT.allocated() &&
      !s.PARFILECOMMENT.allocate(ParameterStore::kMaxComments, blank_field(ParameterStore::kCommentLength)))
    stop_run("Program aborted in read_par_parser: no memory for the par file's comments");
  const std::int32_t last = s.ParSectionLines[GlobalParLine];
  for (std::int32_t k = 1; k <= last; ++k) {
    const std::string& line = s.LINE(k);
    if (line[0] != '#') continue;
    if (s.ncomment < ParameterStore::kMaxComments) {
      ++s.ncomment;
      s.PARFILECOMMENT(s.ncomment) = fixed(line, ParameterStore::kCommentLength);
    } else {
      par_console(st, "max number of comments in the parfile ");
      par_console(st, "GlobalParameter section exceeds 100");
      par_console(st, "Rest of comments are not passed on");
      st.console.pause("paused, type [enter] to continue");
    }
  }
}

}  // namespace kv
