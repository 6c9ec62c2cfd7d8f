#include "parameters/section_markers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "parameters/keyword_lines.h"
#include "parameters/line_words.h"
#include "parameters/par_file_index.h"
#include "parameters/par_line_map.h"
#include "parameters/par_line_warning.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

std::string_view name_of(ParMarker marker) { return par_marker_text(marker).name; }

std::string line_text(std::int32_t k) { return "line " + plain_integer(k); }

// "line 7 is" or "lines 7 to 12 are".
std::string lines_are(std::int32_t first, std::int32_t last) {
  if (first == last) return line_text(first) + " is";
  return "lines " + plain_integer(first) + " to " + plain_integer(last) + " are";
}

// Why a line that looks like `marker` does not hold it.
std::string why_no_marker(const LineWord& w, ParMarker marker) {
  const std::string_view name = name_of(marker);
  // A character that shows as nothing is named before the rule it breaks.
  const std::string before =
      w.invisible.empty() ? "" : std::string(w.invisible) + " stands before " + std::string(w.written) + "; ";
  if (w.word != name) return before + "a marker is read only as written, from column 1";
  if (w.quoted) return before + "a marker is read only without quotes, from column 1";
  if (w.indented) return before + "a marker is read only from column 1";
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

// True when a line between `from` and `to` (both excluded) is lost to the
// section: its first word is exactly one of the section's keywords (with its
// comma where the keyword has one), and no line the section reads gives every
// value it gives, the same. What a start marker written twice leaves out of
// the section is then lost.
bool lost_between(SectionReading& reading, std::int32_t from, std::int32_t to) {
  RunState& st = reading.state();
  const auto keywords = reading.keywords();
  for (std::int32_t k = from + 1; k < to; ++k) {
    const std::string& line = st.LINE(k);
    const auto row = std::find_if(keywords.begin(), keywords.end(),
                                  [&](const SectionKeyword& r) { return begins_with_word(line, r.keyword); });
    if (row != keywords.end() && !reading.gives_again(given_values(line, row->target), row->target)) return true;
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

// The lines a section takes in against the user's layout that change what it
// stores: which is the first and how many there are ("line 32 of the
// :GlobalParameters section is read as :alb (and 2 more lines)").
struct TakenLines {
  std::int32_t count = 0;
  std::string words;
};

TakenLines lines_taken(SectionReading& reading) {
  RunState& st = reading.state();
  TakenLines taken;
  for (const std::int32_t k : reading.losing_lines()) {
    if (taken.count++ > 0) continue;
    const ParMarker other = whole_section_holding(st, k, reading.start());
    taken.words = line_text(k);
    if (other != kParMarkerCount) taken.words += " of the " + std::string(name_of(other)) + " section";
    taken.words += " is read as " + std::string(keyword_name(reading.row_of(k)->keyword));
  }
  if (taken.count == 2) taken.words += " (and 1 more line)";
  if (taken.count > 2) taken.words += " (and " + plain_integer(taken.count - 1) + " more lines)";
  return taken;
}

// A section with neither marker found reads nothing. Its keyword lines that no
// section reads are named once, at the first, with how many more there are. A
// line that no section reads and that holds one of its markers after its
// values (two lines joined) is named for that instead. A file without such
// lines, as one that leaves an optional section out, gets no word.
void note_neither_marker(RunState& st, int section, std::vector<Note>& notes) {
  const ParMarker start = par_section_start(section);
  const std::string startName(name_of(start));
  const std::string endName(name_of(par_section_end(start)));
  bool joined = false;
  std::int32_t first = 0;
  std::int32_t more = 0;
  for (std::int32_t k = 1; k <= st.parLineCount; ++k) {
    const ParLineReading& r = par_line_reading(st, k);
    if (r.readBy != 0) continue;
    if (r.joinedSection < 0 && (r.joined == startName || r.joined == endName)) {
      if (std::string note = joined_note(st, k); !note.empty()) {
        notes.push_back({k, std::move(note)});
        joined = true;
      }
    }
    if (r.keywordSection != section) continue;
    if (first == 0) {
      first = k;
    } else {
      ++more;
    }
  }
  if (joined || first == 0) return;
  const std::string place = unread_keyword_place(st, first);
  if (place.empty()) return;
  std::string text = place + ", and the file holds neither " + startName + " nor " + endName +
                     ", so the line is not read";
  if (more == 1) text += " (and 1 more line)";
  if (more > 1) text += " (and " + plain_integer(more) + " more lines)";
  notes.push_back({first, text});
}

}  // namespace

void check_section_markers(SectionReading& reading) {
  RunState& st = reading.state();
  const ParMarker start = reading.start();
  const ParMarker end = par_section_end(start);
  const std::int32_t s = st.ParSectionLines[start];
  const std::int32_t e = st.ParSectionLines[end];
  const std::string startName(name_of(start));
  const std::string endName(name_of(end));
  const std::string sectionName = "the " + startName + " section";
  const bool readFromTop = s == 0 && e > 0 && reading.lines().last > 0;

  // The lines that hold the start marker, the first line below the start
  // marker that holds the end marker, and the lines that look like a marker.
  std::vector<std::int32_t> starts;
  std::int32_t firstEnd = 0;
  std::vector<Lookalike> startLooks;
  std::vector<Lookalike> endLooks;
  for (std::int32_t k = 1; k <= st.parLineCount; ++k) {
    const std::string& line = st.LINE(k);
    const ParMarker held = par_marker_of(line);
    if (held == start) starts.push_back(k);
    if (held == end && k > s && firstEnd == 0) firstEnd = k;
    if (held != kParMarkerCount) continue;
    const LineWord w = line_word(line);
    if (w.remark || w.word.empty()) continue;
    if (looks_like_marker(w.word, start)) startLooks.push_back({k, w});
    else if (looks_like_marker(w.word, end)) endLooks.push_back({k, w});
  }

  std::vector<Note> notes;
  const auto note_lookalike = [&](const Lookalike& look, ParMarker marker, const std::string& outcome) {
    notes.push_back({look.line, std::string(look.word.written) + " is not read as the section marker " +
                                    std::string(name_of(marker)) + " (" + why_no_marker(look.word, marker) +
                                    "), so " + outcome});
  };
  const std::string passedOver = "the line is passed over";
  const std::string notRead = sectionName + " is not read";
  const std::string noEnd = startName + " on line " + plain_integer(s) + " has no end marker below it and none of "
                            "the section's lines is read";

  // The lines the user wrote for the section. Read from line 1, it was begun
  // at the last line like its start marker above its end marker, if any, and
  // the lines of the other sections are theirs. With its end marker written
  // twice below its start marker and another section's marker between the
  // copies, it was ended at the first copy (with none between, the first
  // copy is the stray one: a line written twice within the section).
  std::int32_t intendedStart = 0;
  bool endTwice = false;
  if (readFromTop) {
    for (const Lookalike& look : startLooks)
      if (look.line < e) intendedStart = look.line;
    reading.set_meant({intendedStart + 1, e - 1}, true);
  } else if (reading.whole() && firstEnd < e) {
    for (std::int32_t k = firstEnd + 1; k < e && !endTwice; ++k) {
      const ParMarker held = par_marker_of(st.LINE(k));
      endTwice = held != kParMarkerCount && par_section_of(held) != reading.section();
    }
    if (endTwice) reading.set_meant({s + 1, firstEnd - 1}, false);
  }

  // A line that looks like the start marker. Where the section is read from
  // line 1 and it is where the user began the section, the reading is right
  // unless the lines taken in change what the section stores.
  for (const Lookalike& look : startLooks) {
    if (s == 0 && !readFromTop) {
      note_lookalike(look, start, notRead);
    } else if (look.line == intendedStart) {
      const TakenLines taken = lines_taken(reading);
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
  if (starts.size() > 1 && lost_between(reading, starts.front(), s)) {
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

  // The end marker written twice: the section ends at the last one, and the
  // lines between the two are read as part of it, which is named where that
  // changes what it stores.
  if (endTwice) {
    const TakenLines taken = lines_taken(reading);
    if (taken.count > 0)
      notes.push_back({e, endName + " is also on line " + plain_integer(firstEnd) +
                              "; the section ends at the last one, so " + lines_are(firstEnd + 1, e - 1) +
                              " read as part of it, and " + taken.words});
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
    const TakenLines taken = lines_taken(reading);
    if (taken.count > 0)
      notes.push_back({e, endName + " has no " + startName + " above it, so " + sectionName + " is read from line 1, and " +
                              taken.words});
  }

  const int section = reading.section();
  if (s == 0 && e == 0 && start != GlobalParLimitsLine && startLooks.empty() && endLooks.empty())
    note_neither_marker(st, section, notes);

  // The lines written for this section that no section reads: its keyword
  // lines in another section or outside every section, and its markers with
  // a keyword line joined to them.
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
