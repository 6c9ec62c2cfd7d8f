#include "parameters/par_file_index.h"

#include <array>
#include <string>
#include <utility>

#include "parameters/par_messages.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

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

// A file that does not read as lines of text ends in a stop that blames a
// section or a value far from the cause: say the cause once, first.
void warn_unreadable_lines(RunState& st) {
  const ParameterStore& s = st;
  std::string_view cause;
  if (s.parLineCount == 0) {
    cause = "is empty";
  } else {
    bool nul = false;
    bool cr = false;
    for (std::int32_t k = 1; k <= s.parLineCount; ++k) {
      const std::string& line = s.LINE(k);
      nul = nul || line.find('\0') != std::string::npos;
      cr = cr || line.find('\r') != std::string::npos;
    }
    if (nul) {
      cause = "holds NUL bytes, as UTF-16 text does; save it as plain text";
    } else if (cr && s.parLineCount == 1) {
      cause = "its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends";
    }
  }
  if (!cause.empty()) warn(st, s.parFileName + ": " + std::string(cause));
}

std::string first_chars(const std::string& text, std::size_t n) { return fixed(text, n); }

}  // namespace

void open_par_file(RunState& st, std::int32_t unitNumber, std::int32_t fileSlot) {
  const std::string& name = st.FLN(fileSlot);
  st.parFileName = std::string(trimmed(name));
  if (!st.units.exists(name)) {
    par_console(st, "");
    par_console(st, "Fatal error");
    par_console(st, "Attempting to open the par file");
    par_console(st, "file name " + first_chars(name, 40));
    par_console(st, "but it is not found (in this location)");
    par_console(st, "check for correct keyword and/or file name");
    par_console(st, "");
    par_log(st, "Error: Attempting to open the par file");
    par_log(st, "Error: file name " + first_chars(name, 40));
    par_log(st, "Error: but it is not found (in this location)");
    par_log(st, "Error: check for correct keyword and/or file name");
    par_log(st, "Error: Program aborted in read_par_parser @ 326");
    stop_run("Program aborted in read_par_parser @ 280");
  }
  st.ioStatus = st.units.open_read(unitNumber, name);
  if (st.ioStatus != 0) {
    par_console(st, " Error opening" + first_chars(name, 40));
    par_console(st, FreeLine() << "on unit=" << unitNumber);
    par_console(st, "");
    par_log(st, FreeLine() << "Error: opening " + first_chars(name, 50) + "on unit=" << unitNumber);
    par_log(st, FreeLine() << "on unit=" << unitNumber);
    par_log(st, "Error: Program aborted in read_par_parser @ 289");
    stop_run(" Program aborted in read_par_parser @ 289");
  }
  par_log(st, FreeLine() << "Info: Opened unit" << unitNumber << "fln=" + first_chars(name, 30));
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
      runtime_error(s.parFileName + ":" + plain_integer(s.parLineCount + 1) + ": read error");
    }
    if (s.parLineCount == ParameterStore::kMaxParLines) {
      const FreeLine limit = FreeLine() << "holds more than" << ParameterStore::kMaxParLines
                                        << "lines, the most a par file may have";
      par_console(st, "");
      par_console(st, "Fatal error");
      par_console(st, "the par file " + s.parFileName);
      par_console(st, limit);
      par_console(st, "");
      par_log(st, "Error: the par file " + s.parFileName);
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
  warn_unreadable_lines(st);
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
