#include "parameters/section_markers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "parameters/keyword_lines.h"
#include "parameters/par_file_index.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// A line's first word is looked for in the columns of a line that the model
// reads, so that the checks cost no more than a look at the start of each
// line, however long the lines are.
constexpr std::size_t kWordColumns = ParameterStore::kParLineLength;

bool blank_char(char c) { return c == ' ' || c == '\t'; }
bool quote_char(char c) { return c == '\'' || c == '"'; }
// Where the first word of a line, as the eye takes it, ends: at a blank,
// tab, comma, slash or quote, so that a marker or keyword quoted, padded by a
// spreadsheet or followed by a unit is still the word seen.
bool ends_seen_word(char c) { return blank_char(c) || quote_char(c) || c == ',' || c == '/'; }

std::string_view name_of(ParMarker marker) { return par_marker_text(marker).name; }

std::string line_text(std::int32_t k) { return "line " + plain_integer(k); }

// "line 7 is" or "lines 7 to 12 are".
std::string lines_are(std::int32_t first, std::int32_t last) {
  if (first == last) return line_text(first) + " is";
  return "lines " + plain_integer(first) + " to " + plain_integer(last) + " are";
}

// True when the word looks like the marker: it is the marker in another case
// or one letter from it, or the marker itself where the line does not hold it
// (indented, quoted, or without the blanks a marker needs after it).
bool looks_like(std::string_view word, ParMarker marker) {
  const ParMarkerText& text = par_marker_text(marker);
  return resemblance(word, text.name, Swaps::No) != Resemblance::Unlike ||
         resemblance(word, trimmed(text.compared), Swaps::No) != Resemblance::Unlike;
}

// Why a line that looks like `marker` does not hold it.
std::string why_no_marker(const LineWord& w, ParMarker marker) {
  const std::string_view name = name_of(marker);
  if (w.word != name) return "a marker is read only as written, from column 1";
  if (w.quoted) return "a marker is read only without quotes, from column 1";
  if (w.indented) return "a marker is read only from column 1";
  // Only a marker compared over more columns than its own (":GlobalParameters")
  // is written in column 1 and still not held.
  return "it is the marker only with blanks in columns " + plain_integer(static_cast<std::int64_t>(name.size()) + 1) +
         " and " + plain_integer(static_cast<std::int64_t>(name.size()) + 2);
}

// A line that looks like one of the section's markers.
struct Lookalike {
  std::int32_t line;
  LineWord word;
};

// A warning waiting to be given in line order.
struct Note {
  std::int32_t line;
  std::string text;
};

// True when a line between `from` and `to` (both excluded) holds a keyword
// line of the section that the section does not read, with the same values,
// in the lines it reads: what a start marker written twice leaves out of the
// section is then lost.
bool loses_a_keyword_line(const RunState& st, ParMarker start, std::int32_t from, std::int32_t to,
                          std::span<const SectionKeyword> keywords) {
  const SectionLines read = section_lines(st, start);
  for (std::int32_t k = from + 1; k < to; ++k) {
    const SectionKeyword* row = keyword_of(st.LINE(k), keywords);
    if (row == nullptr) continue;
    bool kept = false;
    for (std::int32_t j = read.first; j <= read.last && !kept; ++j) {
      const SectionKeyword* other = keyword_of(st.LINE(j), keywords);
      kept = other != nullptr && other->target.same_values_as(row->target) &&
             gives_same_values(st.LINE(k), st.LINE(j), row->target);
    }
    if (!kept) return true;
  }
  return false;
}

// The whole section (both markers found, start above end) other than
// `besides` whose lines hold line k, or kParMarkerCount.
ParMarker whole_section_holding(RunState& st, std::int32_t k, ParMarker besides) {
  const std::uint16_t held = par_line_reading(st, k).heldBy;
  for (int s = 0; s < kParSectionCount; ++s) {
    const ParMarker start = par_section_start(s);
    if (start != besides && (held & (1u << s)) != 0 && section_whole(st, start)) return start;
  }
  return kParMarkerCount;
}

// The keyword lines that a section read from line 1 takes against the user's
// layout: those above `intendedStart` (0 when not known) and those that stand
// in another section. Says which is the first and how many there are.
struct TakenLines {
  std::int32_t first = 0;
  std::int32_t count = 0;
  std::string words;  // "line 32 of the :GlobalParameters section is read as :alb"
};

TakenLines lines_taken(RunState& st, ParMarker start, std::int32_t lastLine, std::int32_t intendedStart,
                       std::span<const SectionKeyword> keywords) {
  TakenLines taken;
  for (std::int32_t k = 1; k <= lastLine; ++k) {
    const SectionKeyword* row = keyword_of(st.LINE(k), keywords);
    if (row == nullptr) continue;
    const ParMarker other = whole_section_holding(st, k, start);
    if (k > intendedStart && other == kParMarkerCount) continue;
    if (taken.count++ > 0) continue;
    taken.first = k;
    taken.words = line_text(k);
    if (other != kParMarkerCount) taken.words += " of the " + std::string(name_of(other)) + " section";
    taken.words += " is read as " + std::string(keyword_name(row->keyword));
  }
  if (taken.count > 1) taken.words += " (and " + plain_integer(taken.count - 1) + " more lines)";
  return taken;
}

}  // namespace

LineWord line_word(std::string_view line) {
  LineWord w;
  const std::size_t n = std::min(line.size(), kWordColumns);
  std::size_t i = 0;
  while (i < n && (blank_char(line[i]) || line[i] == ',')) ++i;
  w.indented = i > 0;
  if (i < n && (line[i] == '#' || line[i] == '!')) {
    w.remark = true;
    return w;
  }
  while (i < n && quote_char(line[i])) {
    w.quoted = true;
    ++i;
  }
  std::size_t j = i;
  while (j < n && !ends_seen_word(line[j])) ++j;
  w.word = line.substr(i, j - i);
  return w;
}

void check_section_markers(RunState& st, ParMarker start, ParMarker end, std::span<const SectionKeyword> keywords) {
  const std::int32_t s = st.ParSectionLines[start];
  const std::int32_t e = st.ParSectionLines[end];
  const std::string startName(name_of(start));
  const std::string endName(name_of(end));
  const std::string sectionName = "the " + startName + " section";
  const bool readFromTop = s == 0 && e > 0 && section_lines(st, start).last > 0;

  // The lines that hold the start marker, and those that look like a marker.
  std::vector<std::int32_t> starts;
  std::vector<Lookalike> startLooks;
  std::vector<Lookalike> endLooks;
  for (std::int32_t k = 1; k <= st.parLineCount; ++k) {
    const std::string& line = st.LINE(k);
    const ParMarker held = par_marker_of(line);
    if (held == start) starts.push_back(k);
    if (held != kParMarkerCount) continue;
    const LineWord w = line_word(line);
    if (w.remark || w.word.empty()) continue;
    if (looks_like(w.word, start)) startLooks.push_back({k, w});
    else if (looks_like(w.word, end)) endLooks.push_back({k, w});
  }

  std::vector<Note> notes;
  const auto note_lookalike = [&](const Lookalike& look, ParMarker marker, const std::string& outcome) {
    notes.push_back({look.line, std::string(look.word.word) + " is not read as the section marker " +
                                    std::string(name_of(marker)) + " (" + why_no_marker(look.word, marker) +
                                    "), so " + outcome});
  };
  const std::string passedOver = "the line is passed over";
  const std::string notRead = sectionName + " is not read";
  const std::string noEnd = startName + " on line " + plain_integer(s) + " has no end marker below it and none of "
                            "the section's lines is read";

  // A line that looks like the start marker. Where the section is read from
  // line 1, the last such line above the end marker is where the user began
  // it: the reading is right when no keyword line of the section stands above
  // it nor in another section.
  std::int32_t intendedStart = 0;
  if (readFromTop)
    for (const Lookalike& look : startLooks)
      if (look.line < e) intendedStart = look.line;
  for (const Lookalike& look : startLooks) {
    if (s == 0 && !readFromTop) {
      note_lookalike(look, start, notRead);
    } else if (look.line == intendedStart) {
      const TakenLines taken = lines_taken(st, start, e - 1, intendedStart, keywords);
      if (taken.count > 0)
        note_lookalike(look, start, sectionName + " is read from line 1, and " + taken.words);
    } else {
      note_lookalike(look, start, passedOver);
    }
  }

  // A line that looks like the end marker.
  bool endExplained = false;
  for (const Lookalike& look : endLooks) {
    if (s == 0 && !readFromTop) {
      note_lookalike(look, end, notRead);
    } else if (s > 0 && (e == 0 || e < s) && look.line > s) {
      note_lookalike(look, end, noEnd);
      endExplained = true;
    } else {
      note_lookalike(look, end, passedOver);
    }
  }

  // The start marker written twice: the section begins at the last one, and
  // what stands between the two is lost where the section does not read it
  // again below.
  bool startExplained = false;
  if (starts.size() > 1 && loses_a_keyword_line(st, start, starts.front(), s, keywords)) {
    const std::int32_t first = starts.front();
    std::string outcome;
    if (e > s) {
      outcome = "so " + lines_are(first + 1, s - 1) + " not read as part of it";
    } else if (e > 0) {
      outcome = "below its " + endName + " on line " + plain_integer(e) + ", so none of its lines is read";
    } else {
      outcome = "which has no " + endName + " below it, so none of its lines is read";
    }
    notes.push_back({s, startName + " is also on line " + plain_integer(first) +
                            "; the section begins at the last one, " + outcome});
    startExplained = true;
  }

  // A marker found without its partner.
  if (s > 0 && !endExplained && !startExplained) {
    if (e == 0) {
      notes.push_back({s, startName + " has no " + endName + " below it, so none of the section's lines is read"});
    } else if (e < s) {
      notes.push_back({s, startName + " has its " + endName + " above it, on line " + plain_integer(e) +
                              ", so none of the section's lines is read"});
    }
  }
  if (readFromTop && intendedStart == 0) {
    const TakenLines taken = lines_taken(st, start, e - 1, 0, keywords);
    if (taken.count > 0)
      notes.push_back({e, endName + " has no " + startName + " above it, so " + sectionName + " is read from line 1, and " +
                              taken.words});
  }

  // The lines written for this section that no section reads: its keyword
  // lines in another section or outside every section, and its markers with
  // a keyword line joined to them.
  const int section = par_section_of(start);
  for (std::int32_t k = 1; k <= st.parLineCount; ++k) {
    const ParLineReading& r = par_line_reading(st, k);
    if (r.heldBy != 0) continue;
    if (r.keywordSection == section) notes.push_back({k, not_read_note(st, k)});
    if (r.markerWord != kParMarkerCount && par_section_of(r.markerWord) == section)
      notes.push_back({k, joined_note(st, k)});
  }

  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.line < b.line; });
  for (const Note& note : notes) warn_par_line(st, note.line, note.text);
}

}  // namespace kv
