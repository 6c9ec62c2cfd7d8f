#include "parameters/keyword_lines.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/par_line_map.h"
#include "parameters/section_markers.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// How many keywords that a line looks like alike are named.
constexpr std::size_t kKeywordsNamed = 3;

// A keyword's first word is looked for in the columns of a line the model
// reads.
constexpr std::size_t kWordColumns = ParameterStore::kParLineLength;

bool same_value(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same_value(std::int32_t a, std::int32_t b) { return a == b; }
bool same_value(const std::string& a, const std::string& b) { return a == b; }

// What a keyword line gives each of `count` values, read as the section reads
// them (`blank` is a value's field before the read: a name is held in its
// first 10 characters): the value, or nothing where the line leaves the value
// as it was (an empty cell, a slash, the end of the line, or a value that
// does not read).
template <typename T>
std::vector<std::optional<T>> values_given(std::string_view line, std::int64_t count, const T& blank) {
  ListReader reader(line);
  std::string junk = blank_field(ParameterStore::kJunkLength);
  reader(junk);
  std::vector<std::optional<T>> given(static_cast<std::size_t>(count));
  for (std::optional<T>& value : given) {
    T item = blank;
    reader(item);
    const ListReader::Item taken = reader.last_item();
    if (taken == ListReader::Item::None) break;
    if (taken != ListReader::Item::Null) value = item;
  }
  return given;
}

// What two keyword lines give `target`, compared by `compare`, which takes
// the values each gives in the target's own type.
template <typename Compare>
bool compare_given(std::string_view a, std::string_view b, const ValueTarget& target, Compare compare) {
  const std::int64_t n = target.count();
  if (target.names()) {
    const std::string blank = blank_field(ParameterStore::kClassNameLength);
    return compare(values_given(a, n, blank), values_given(b, n, blank));
  }
  if (target.whole_numbers()) return compare(values_given<std::int32_t>(a, n, 0), values_given<std::int32_t>(b, n, 0));
  return compare(values_given<float>(a, n, 0.0f), values_given<float>(b, n, 0.0f));
}

// True when the later line replaces a value that the earlier line gave with
// another one.
bool replaces_values(std::string_view earlier, std::string_view later, const ValueTarget& target) {
  return compare_given(earlier, later, target, [](const auto& before, const auto& after) {
    for (std::size_t i = 0; i < before.size(); ++i)
      if (before[i] && after[i] && !same_value(*before[i], *after[i])) return true;
    return false;
  });
}

int rank(Resemblance r) { return static_cast<int>(r); }

std::string_view marker_name(ParMarker marker) { return par_marker_text(marker).name; }
std::string_view section_name(int section) { return marker_name(par_section_start(section)); }

// What separates a keyword split in two: a blank, tab, comma, quote or slash.
bool splits_keyword(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\'' || c == '"' || c == '/'; }

// True when an item of a line reads as a number.
bool reads_as_number(std::string_view item) {
  ListReader reader(item);
  float value = 0.0f;
  reader(value);
  return reader.ok() && reader.last_item() == ListReader::Item::Plain;
}

}  // namespace

bool gives_same_values(std::string_view a, std::string_view b, const ValueTarget& target) {
  return compare_given(a, b, target, [](const auto& first, const auto& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
      if (first[i].has_value() != second[i].has_value()) return false;
      if (first[i] && !same_value(*first[i], *second[i])) return false;
    }
    return true;
  });
}

std::string not_read_note(RunState& st, std::int32_t k) {
  const ParLineReading& r = par_line_reading(st, k);
  if (r.keywordSection < 0 || r.readBy != 0) return "";
  const ParMarker own = par_section_start(r.keywordSection);
  if (!section_whole(st, own)) return "";
  const std::string word(keyword_name(r.keyword));
  const std::string ofOwn = word + " is a keyword of " + std::string(marker_name(own)) + " and stands ";
  const std::string notRead = ", so the line is not read";
  const std::string outside = ", outside every section" + notRead;
  const auto at = [&st](std::int32_t line) {
    return std::string(marker_name(par_marker_of(st.LINE(line)))) + " on line " + plain_integer(line);
  };
  const ParMarker above = r.markerAbove > 0 ? par_marker_of(st.LINE(r.markerAbove)) : kParMarkerCount;
  const ParMarker below = r.markerBelow > 0 ? par_marker_of(st.LINE(r.markerBelow)) : kParMarkerCount;
  if (above != kParMarkerCount && !is_end_marker(above)) {
    if (par_section_of(above) == r.keywordSection) return "";
    return ofOwn + "in " + std::string(marker_name(above)) + notRead;
  }
  // Outside every section: next to its own section, or elsewhere.
  if (above == par_section_end(own)) return word + " stands below " + at(r.markerAbove) + outside;
  if (below == own) return word + " stands above " + at(r.markerBelow) + outside;
  if (above != kParMarkerCount) return ofOwn + "below " + at(r.markerAbove) + outside;
  return ofOwn + "above " + at(r.markerBelow) + outside;
}

std::string joined_note(RunState& st, std::int32_t k) {
  const ParLineReading& r = par_line_reading(st, k);
  if (r.joined.empty()) return "";
  bool marker = false;
  for (int m = 0; m < kParMarkerCount; ++m) marker = marker || marker_name(static_cast<ParMarker>(m)) == r.joined;
  const std::string joined(r.joined);
  const bool onMarker = r.markerWord != kParMarkerCount;
  return std::string(first_word(st.LINE(k))) + " holds " + joined + (onMarker ? " after it" : " after its values") +
         ", as two lines joined; the " + joined + (marker ? " marker is not found" : " line is not read");
}

KeywordLineCheck::KeywordLineCheck(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords)
    : st_(st),
      section_(par_section_of(start)),
      keywords_(keywords),
      whole_(section_whole(st, start)),
      lastLine_(keywords.size(), 0) {}

ReadLineNotes KeywordLineCheck::read_line(std::int32_t k, const SectionKeyword& row) {
  ReadLineNotes notes;
  const ParLineReading& r = par_line_reading(st_, k);
  const std::string name(keyword_name(row.keyword));
  if (r.keywordSection >= 0 && r.keywordSection != section_ && keyword_name(r.keyword) != name) {
    // A longer keyword of another section, which this section reads as the
    // shorter keyword that begins it.
    notes.lead = std::string(keyword_name(r.keyword)) + " is a keyword of " +
                 std::string(section_name(r.keywordSection)) + "; here it is read as the keyword " + name +
                 ", which begins it";
  } else {
    notes.lead = joined_note(st_, k);
  }
  if (!whole_) return notes;

  // A keyword written twice: the later line's values stand.
  const auto index = static_cast<std::size_t>(&row - keywords_.data());
  std::size_t earlier = index;
  std::int32_t earlierLine = 0;
  for (std::size_t j = 0; j < keywords_.size(); ++j) {
    if (lastLine_[j] > earlierLine && keywords_[j].target.same_values_as(row.target)) {
      earlier = j;
      earlierLine = lastLine_[j];
    }
  }
  lastLine_[index] = k;
  if (earlierLine == 0 || !replaces_values(st_.LINE(earlierLine), st_.LINE(k), row.target)) return notes;
  const std::string earlierName(keyword_name(keywords_[earlier].keyword));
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
  if (par_marker_of(st_.LINE(k)) != kParMarkerCount) return "";
  if (std::string split = split_keyword(k); !split.empty()) return split;
  if (!whole_) return "";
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
  while (i < n && splits_keyword(text[i])) ++i;
  if (i >= n || text[i] != ':') return "";
  std::size_t j = i;
  while (j < n && !splits_keyword(text[j])) ++j;
  std::size_t m = j;
  while (m < n && splits_keyword(text[m])) ++m;
  if (m >= n) return "";
  std::size_t q = m;
  while (q < n && !splits_keyword(text[q])) ++q;
  if (reads_as_number(std::string_view(text).substr(m, q - m))) return "";
  const std::string joined = text.substr(i, j - i) + text.substr(m, q - m);
  for (const SectionKeyword& row : keywords_) {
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
  if (!w.indented && !w.quoted) {
    // A keyword that needs its comma, written without it, has a warning of
    // its own.
    for (const SectionKeyword& row : keywords_)
      if (row.keyword.ends_with(',') && w.word == keyword_name(row.keyword)) return "";
  }
  // The keywords it looks like most; a few are named.
  Resemblance best = Resemblance::Unlike;
  std::vector<std::string_view> meant;
  for (const SectionKeyword& row : keywords_) {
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
  const std::string why = best != Resemblance::Same ? "a keyword is read only as written, from column 1"
                          : w.quoted                ? "a keyword is read only without quotes, from column 1"
                                                    : "a keyword is read only from column 1";
  return std::string(w.word) + " is not read as the keyword " + named + " (" + why + "), so the line is not read";
}

}  // namespace kv
