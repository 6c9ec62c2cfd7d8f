#include "parameters/keyword_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parameters/line_words.h"
#include "parameters/par_file_index.h"
#include "parameters/par_line_map.h"
#include "parameters/parameter_sections.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// How many keywords that a line looks like alike are named.
constexpr std::size_t kKeywordsNamed = 3;

int rank(Resemblance r) { return static_cast<int>(r); }

std::string_view marker_name(ParMarker marker) { return par_marker_text(marker).name; }
std::string_view section_name(int section) { return marker_name(par_section_start(section)); }

// True when an item of a line reads as a number.
bool reads_as_number(std::string_view item) {
  ListReader reader(item);
  float value = 0.0f;
  reader(value);
  return reader.ok() && reader.last_item() == ListReader::Item::Plain;
}

// The marker whose name is `name`, or kParMarkerCount.
ParMarker marker_named(std::string_view name) {
  for (int m = 0; m < kParMarkerCount; ++m)
    if (marker_name(static_cast<ParMarker>(m)) == name) return static_cast<ParMarker>(m);
  return kParMarkerCount;
}

// True when the keyword `keyword` of section `section`, written on a line
// from column `at` on, gives a value there that the last line the section
// reads as that keyword does not give: the joined line is then lost.
bool joined_line_lost(RunState& st, std::int32_t k, int section, std::string_view keyword, std::size_t at) {
  const std::vector<SectionKeyword> table = section_keywords(st, par_section_start(section));
  const auto row =
      std::find_if(table.begin(), table.end(), [&](const SectionKeyword& r) { return r.keyword == keyword; });
  if (row == table.end()) return false;
  const std::string_view line = st.LINE(k);
  const GivenValues joined = given_values(line.substr(std::min(at, line.size())), row->target);
  if (std::none_of(joined.values.begin(), joined.values.end(), [](const auto& v) { return v.has_value(); }))
    return false;
  const SectionLines read = section_lines(st, par_section_start(section));
  for (std::int32_t j = std::min(read.last, st.parLineCount); j >= read.first && j >= 1; --j) {
    if (j == k || keyword_of(st.LINE(j), table) != &*row) continue;
    return !covers_given(joined, given_values(st.LINE(j), row->target));
  }
  return true;
}

// A keyword that needs its comma (":ak2,") written without it: followed by a
// blank or tab (":ak2 0.05"), or by a slash or quote typed in its place
// (":ak2/ 0.05", ":a5'0.985"). Such a line is passed over: "" when line does
// not begin so.
std::string comma_fault(std::string_view line, std::span<const SectionKeyword> keywords) {
  for (const SectionKeyword& row : keywords) {
    if (!row.keyword.ends_with(',')) continue;
    const std::string_view stem = keyword_name(row.keyword);
    if (!line.starts_with(stem) || line.size() == stem.size()) continue;
    const char next = line[stem.size()];
    if (next == ' ' || next == '\t')
      return std::string(stem) + " needs its comma (" + std::string(row.keyword) + "); the line is not read";
    if (next != '/' && !is_quote(next)) continue;
    std::size_t end = stem.size();
    while (end < line.size() && (line[end] == '/' || is_quote(line[end]))) ++end;
    return std::string(line.substr(0, end)) + " is not read as the keyword " + std::string(row.keyword) +
           " (a keyword is read only as written, from column 1), so the line is not read";
  }
  return "";
}

}  // namespace

std::string unread_keyword_place(RunState& st, std::int32_t k) {
  const ParLineReading& r = par_line_reading(st, k);
  if (r.keywordSection < 0 || r.readBy != 0) return "";
  const ParMarker own = par_section_start(r.keywordSection);
  const std::string word(keyword_name(r.keyword));
  const std::string ofOwn = word + " is a keyword of " + std::string(marker_name(own)) + " and stands ";
  const std::string outside = ", outside every section";
  const auto at = [&st](std::int32_t line) {
    return std::string(marker_name(par_marker_of(st.LINE(line)))) + " on line " + plain_integer(line);
  };
  // Among the lines the user wrote for a section without its start marker.
  if (r.ownOf >= 0) return ofOwn + "in " + std::string(section_name(r.ownOf));
  const ParMarker above = r.markerAbove > 0 ? par_marker_of(st.LINE(r.markerAbove)) : kParMarkerCount;
  const ParMarker below = r.markerBelow > 0 ? par_marker_of(st.LINE(r.markerBelow)) : kParMarkerCount;
  if (above != kParMarkerCount && !is_end_marker(above)) {
    if (par_section_of(above) == r.keywordSection) return "";
    return ofOwn + "in " + std::string(marker_name(above));
  }
  // Outside every section: next to its own section, or elsewhere.
  if (above == par_section_end(own)) return word + " stands below " + at(r.markerAbove) + outside;
  if (below == own) return word + " stands above " + at(r.markerBelow) + outside;
  if (above != kParMarkerCount) return ofOwn + "below " + at(r.markerAbove) + outside;
  // In a file without a marker, which is named as a whole, it stands nowhere.
  if (below == kParMarkerCount) return "";
  return ofOwn + "above " + at(r.markerBelow) + outside;
}

std::string not_read_note(RunState& st, std::int32_t k) {
  const ParLineReading& r = par_line_reading(st, k);
  if (r.keywordSection < 0) return "";
  const ParMarker own = par_section_start(r.keywordSection);
  if (!section_whole(st, own) && !section_without_start(st, own)) return "";
  const std::string place = unread_keyword_place(st, k);
  return place.empty() ? "" : place + ", so the line is not read";
}

std::string joined_note(RunState& st, std::int32_t k) {
  const ParLineReading& r = par_line_reading(st, k);
  if (r.joined.empty()) return "";
  const bool marker = r.joinedSection < 0;
  if (marker) {
    const ParMarker joinedMarker = marker_named(r.joined);
    if (joinedMarker == kParMarkerCount || st.ParSectionLines[joinedMarker] != 0) return "";
  } else if (!joined_line_lost(st, k, r.joinedSection, r.joinedKeyword, r.joinedAt)) {
    return "";
  }
  const std::string joined(r.joined);
  const bool onMarker = r.markerWord != kParMarkerCount;
  return std::string(first_word(st.LINE(k))) + " holds " + joined + (onMarker ? " after it" : " after its values") +
         ", as two lines joined; the " + joined + (marker ? " marker is not found" : " line is not read");
}

KeywordLineCheck::KeywordLineCheck(SectionReading& reading)
    : st_(reading.state()), reading_(reading), lastLine_(reading.keywords().size(), 0) {}

ReadLineNotes KeywordLineCheck::read_line(std::int32_t k, const SectionKeyword& row) {
  ReadLineNotes notes;
  if (reading_.taken_in(k)) {
    notes.quiet = true;
    return notes;
  }
  const ParLineReading& r = par_line_reading(st_, k);
  const std::string name(keyword_name(row.keyword));
  if (r.keywordSection >= 0 && r.keywordSection != reading_.section() && keyword_name(r.keyword) != name) {
    // A longer keyword of another section, which this section reads as the
    // shorter keyword that begins it: named where that loses something.
    if (!reading_.misreading_loses(k)) {
      notes.quiet = true;
      return notes;
    }
    notes.lead = std::string(keyword_name(r.keyword)) + " is a keyword of " +
                 std::string(section_name(r.keywordSection)) + "; here it is read as the keyword " + name +
                 ", which begins it";
  } else {
    notes.lead = joined_note(st_, k);
  }
  if (!reading_.checked(k)) return notes;

  // A keyword written twice: the later line's values stand.
  const std::span<const SectionKeyword> keywords = reading_.keywords();
  const auto index = static_cast<std::size_t>(&row - keywords.data());
  std::size_t earlier = index;
  std::int32_t earlierLine = 0;
  for (std::size_t j = 0; j < keywords.size(); ++j) {
    if (lastLine_[j] > earlierLine && keywords[j].target.same_values_as(row.target)) {
      earlier = j;
      earlierLine = lastLine_[j];
    }
  }
  lastLine_[index] = k;
  if (earlierLine == 0 ||
      !replaces_given(given_values(st_.LINE(earlierLine), row.target), given_values(st_.LINE(k), row.target)))
    return notes;
  const std::string earlierName(keyword_name(keywords[earlier].keyword));
  const std::string where = "line " + plain_integer(earlierLine);
  const std::string given = earlier == index ? name + " is also on " + where
                                             : name + " fills what " + earlierName + " on " + where + " fills";
  notes.replaced = given + ", with other values; the values of this line replace those of " + where;
  return notes;
}

std::string KeywordLineCheck::unread_line(std::int32_t k) {
  const ParLineReading& r = par_line_reading(st_, k);
  // Another section whose lines hold it reads it.
  if (r.readBy != 0) return "";
  if (r.keywordSection >= 0) return not_read_note(st_, k);
  if (r.markerWord != kParMarkerCount) return joined_note(st_, k);
  const std::string& line = st_.LINE(k);
  if (par_marker_of(line) != kParMarkerCount) return "";
  if (std::string split = split_keyword(k); !split.empty()) return split;
  if (std::string comma = comma_fault(line, reading_.keywords()); !comma.empty()) return comma;
  if (!reading_.checked(k)) return "";
  return lookalike(k);
}

// A keyword of the section split in two by a blank or separator typed into
// it (":fm adjust", ":pwr/dlt", ":fmad'just", ":ak 2dlt"). A line whose second
// item is a number (":ak 12 6 ...") is a keyword written without its comma,
// never a split one.
std::string KeywordLineCheck::split_keyword(std::int32_t k) const {
  const std::string& text = st_.LINE(k);
  const std::size_t n = std::min(text.size(), kWordColumns);
  std::size_t i = 0;
  while (i < n && ends_seen_word(text[i])) ++i;
  if (i >= n || text[i] != ':') return "";
  std::size_t j = i;
  while (j < n && !ends_seen_word(text[j])) ++j;
  std::size_t m = j;
  while (m < n && ends_seen_word(text[m])) ++m;
  if (m >= n) return "";
  std::size_t q = m;
  while (q < n && !ends_seen_word(text[q])) ++q;
  if (reads_as_number(std::string_view(text).substr(m, q - m))) return "";
  const std::string joined = text.substr(i, j - i) + text.substr(m, q - m);
  for (const SectionKeyword& row : reading_.keywords()) {
    if (joined != keyword_name(row.keyword)) continue;
    if (row.keyword.ends_with(',') && (q >= text.size() || text[q] != ',')) continue;
    return text.substr(i, q - i) + " is not read as the keyword " + std::string(row.keyword) +
           " (a keyword is read only as written, from column 1), so the line is not read";
  }
  return "";
}

std::string KeywordLineCheck::lookalike(std::int32_t k) const {
  const LineWord w = line_word(st_.LINE(k));
  if (w.remark || w.word.empty()) return "";
  const std::span<const SectionKeyword> keywords = reading_.keywords();
  if (!w.indented && !w.quoted) {
    // A keyword that needs its comma, written without it, has a warning of
    // its own.
    for (const SectionKeyword& row : keywords)
      if (row.keyword.ends_with(',') && w.word == keyword_name(row.keyword)) return "";
  }
  // The keywords it looks like most; a few are named.
  Resemblance best = Resemblance::Unlike;
  std::vector<std::string_view> meant;
  for (const SectionKeyword& row : keywords) {
    const Resemblance r = resemblance(w.word, keyword_name(row.keyword), Swaps::Yes);
    if (rank(r) > rank(best)) continue;
    if (rank(r) < rank(best)) meant.clear();
    best = r;
    meant.push_back(row.keyword);
  }
  if (best == Resemblance::Unlike) return "";
  std::string named;
  for (std::size_t i = 0; i < meant.size() && i < kKeywordsNamed; ++i)
    named += (i == 0 ? "" : " or ") + std::string(meant[i]);
  if (meant.size() > kKeywordsNamed)
    named += " or " + plain_integer(static_cast<std::int64_t>(meant.size() - kKeywordsNamed)) + " more like them";
  std::string why = best != Resemblance::Same ? "a keyword is read only as written, from column 1"
                    : w.quoted                ? "a keyword is read only without quotes, from column 1"
                                              : "a keyword is read only from column 1";
  if (!w.invisible.empty()) why = std::string(w.invisible) + " stands before " + std::string(w.written) + "; " + why;
  return std::string(w.written) + " is not read as the keyword " + named + " (" + why + "), so the line is not read";
}

}  // namespace kv
