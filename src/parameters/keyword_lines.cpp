#include "parameters/keyword_lines.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/section_markers.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// How many keywords that a line looks like alike are named.
constexpr std::size_t kKeywordsNamed = 3;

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

// True when the later line replaces a value that the earlier line gave with
// another one.
template <typename T>
bool replaces(std::string_view earlier, std::string_view later, std::int64_t count, const T& blank) {
  const std::vector<std::optional<T>> before = values_given(earlier, count, blank);
  const std::vector<std::optional<T>> after = values_given(later, count, blank);
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] && after[i] && !same_value(*before[i], *after[i])) return true;
  return false;
}

bool replaces_values(std::string_view earlier, std::string_view later, const ValueTarget& target) {
  const std::int64_t n = target.count();
  if (target.names()) return replaces(earlier, later, n, blank_field(ParameterStore::kClassNameLength));
  if (target.whole_numbers()) return replaces<std::int32_t>(earlier, later, n, 0);
  return replaces<float>(earlier, later, n, 0.0f);
}

int rank(Resemblance r) { return static_cast<int>(r); }

}  // namespace

KeywordLineCheck::KeywordLineCheck(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords)
    : st_(st), keywords_(keywords), whole_(section_whole(st, start)), lastLine_(keywords.size(), 0) {}

void KeywordLineCheck::line(std::int32_t k) {
  if (!whole_) return;
  const std::string& text = st_.LINE(k);

  if (const SectionKeyword* row = keyword_of(text, keywords_)) {
    // A keyword written twice: the later line's values stand.
    const auto index = static_cast<std::size_t>(row - keywords_.data());
    std::size_t earlier = index;
    std::int32_t earlierLine = 0;
    for (std::size_t j = 0; j < keywords_.size(); ++j) {
      if (lastLine_[j] > earlierLine && keywords_[j].target.same_values_as(row->target)) {
        earlier = j;
        earlierLine = lastLine_[j];
      }
    }
    lastLine_[index] = k;
    if (earlierLine == 0 || !replaces_values(st_.LINE(earlierLine), text, row->target)) return;
    const std::string name(keyword_name(row->keyword));
    const std::string earlierName(keyword_name(keywords_[earlier].keyword));
    const std::string where = "line " + plain_integer(earlierLine);
    const std::string given = earlier == index ? name + " is also on " + where
                                               : name + " fills what " + earlierName + " on " + where + " fills";
    warn_par_line(st_, k, given + ", with other values; the values of this line replace those of " + where);
    return;
  }

  // A line that looks like one of the section's keywords.
  if (par_marker_of(text) != kParMarkerCount) return;
  const LineWord w = line_word(text);
  if (w.remark || w.word.empty()) return;
  if (!w.indented && !w.quoted) {
    // A keyword that needs its comma, written without it, has a warning of
    // its own.
    for (const SectionKeyword& row : keywords_)
      if (row.keyword.ends_with(',') && w.word == keyword_name(row.keyword)) return;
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
  if (best == Resemblance::Unlike) return;
  std::string named;
  for (std::size_t i = 0; i < meant.size() && i < kKeywordsNamed; ++i)
    named += (i == 0 ? "" : " or ") + std::string(meant[i]);
  if (meant.size() > kKeywordsNamed)
    named += " or " + plain_integer(static_cast<std::int64_t>(meant.size() - kKeywordsNamed)) + " more like them";
  const std::string why = best != Resemblance::Same ? "a keyword is read only as written, from column 1"
                          : w.quoted                ? "a keyword is read only without quotes, from column 1"
                                                    : "a keyword is read only from column 1";
  warn_par_line(st_, k, std::string(w.word) + " is not read as the keyword " + named + " (" + why +
                            "), so the line is not read");
}

}  // namespace kv
