/*
 * Works out, for one section, which lines its reading takes in and what each of them stores. Lines
 * that begin with one of the section's keywords are listed once, in line order, and their values
 * are parsed lazily. Lines that fill the same values are grouped, and one backward pass marks the
 * values a later line overwrites. losing_lines and misreading_loses then judge whether a line
 * changes the store, and gives_again whether a line's values recur in the section. Until set_meant
 * is called, no line counts as taken in.
 */
#include "parameters/section_reading.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "parameters/line_words.h"
#include "parameters/par_line_map.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"

namespace kv {

namespace {

// Numbers are kept as their raw bytes, so two values compare equal only when their bit patterns
// match; for a float, 0.0 and -0.0 differ.
template <typename T>
std::string bytes_of(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    std::string bytes(sizeof(T), '\0');
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
  }
}

// The keyword is read first into a junk field and discarded, then up to count values are read. A
// slot stays empty when the line runs out or the item is null. readsWhole records whether the
// reader ended without error.
template <typename T>
GivenValues read_given(std::string_view line, std::int64_t count, const T& blank) {
  ListReader reader(line);
  std::string junk = blank_field(ParameterStore::kJunkLength);
  reader(junk);
  GivenValues given;
  given.values.resize(static_cast<std::size_t>(count));
  for (std::optional<std::string>& value : given.values) {
    T item = blank;
    reader(item);
    const ListReader::Item taken = reader.last_item();
    if (taken == ListReader::Item::None) break;
    if (taken != ListReader::Item::Null) value = bytes_of(item);
  }
  given.readsWhole = reader.ok();
  return given;
}

}  // namespace

GivenValues given_values(std::string_view line, const ValueTarget& target) {
  const std::int64_t n = target.count();
  if (target.names()) return read_given(line, n, blank_field(ParameterStore::kClassNameLength));
  if (target.whole_numbers()) return read_given<std::int32_t>(line, n, 0);
  return read_given<float>(line, n, 0.0f);
}

bool replaces_given(const GivenValues& earlier, const GivenValues& later) {
  for (std::size_t i = 0; i < earlier.values.size() && i < later.values.size(); ++i)
    if (earlier.values[i] && later.values[i] && *earlier.values[i] != *later.values[i]) return true;
  return false;
}

// True when each slot that a gives is given with the same value by b. b may give more, and an a
// with nothing given is always covered.
bool covers_given(const GivenValues& a, const GivenValues& b) {
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (a.values[i] && (i >= b.values.size() || b.values[i] != a.values[i])) return false;
  return true;
}

// meant_ starts out equal to the read bounds, so taken_in returns false for every line until
// set_meant narrows them.
SectionReading::SectionReading(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords)
    : st_(st),
      start_(start),
      keywords_(keywords),
      lines_(section_lines(st, start)),
      whole_(section_whole(st, start)),
      meant_(lines_) {}

void SectionReading::set_meant(SectionLines meant, bool othersExcluded) {
  meant_ = meant;
  othersExcluded_ = othersExcluded;
}

bool SectionReading::meant(std::int32_t k) {
  return meant_.holds(k) && !(othersExcluded_ && stands_in_other_section(k));
}

bool SectionReading::checked(std::int32_t k) {
  if (whole_) return meant(k);
  return k >= 1 && k <= st_.parLineCount && par_line_reading(st_, k).ownOf == section();
}

// A line is taken in when it lies inside the read bounds and starts with a section keyword, but is
// not one the user meant for this section.
bool SectionReading::taken_in(std::int32_t k) { return lines_.holds(k) && row_of(k) != nullptr && !meant(k); }

const SectionKeyword* SectionReading::row_of(std::int32_t k) const {
  if (k < 1 || k > st_.parLineCount) return nullptr;
  return keyword_of(st_.LINE(k), keywords_);
}

const std::vector<SectionReading::ReadLine>& SectionReading::read_lines() {
  if (!listed_) {
    listed_ = true;
    for (std::int32_t k = std::max(lines_.first, 1); k <= lines_.last && k <= st_.parLineCount; ++k)
      if (const SectionKeyword* row = row_of(k)) read_.push_back({k, row});
    given_.resize(read_.size());
  }
  return read_;
}

const GivenValues& SectionReading::given(std::size_t index) {
  read_lines();
  std::optional<GivenValues>& slot = given_.at(index);
  if (!slot) slot = given_values(st_.LINE(read_[index].line), read_[index].row->target);
  return *slot;
}

// Binary search relies on read_ being in ascending line order. It returns the position where line
// k is or would be, so callers must check that the line matches.
std::size_t SectionReading::index_of(std::int32_t k) {
  const std::vector<ReadLine>& lines = read_lines();
  const auto at = std::lower_bound(lines.begin(), lines.end(), k,
                                   [](const ReadLine& line, std::int32_t number) { return line.line < number; });
  return static_cast<std::size_t>(at - lines.begin());
}

bool SectionReading::stands_in_other_section(std::int32_t k) {
  const std::uint16_t held = par_line_reading(st_, k).heldBy;
  for (int s = 0; s < kParSectionCount; ++s) {
    if (s == section() || (held & (1u << s)) == 0) continue;
    if (section_whole(st_, par_section_start(s))) return true;
  }
  return false;
}

bool SectionReading::own_section_reads(std::int32_t k) {
  const ParLineReading& r = par_line_reading(st_, k);
  if (r.keywordSection < 0 || r.keywordSection == section()) return true;
  return (r.readBy & (1u << r.keywordSection)) != 0;
}

// Example: same-group lines A, B and C, each with two slots. C gives slot 0, B gives slots 0 and
// 1, and A gives slot 1. Working upward, C marks nothing, B has slot 0 marked and A has slot 1
// marked, so those values do not survive.
void SectionReading::work_out_stores() {
  if (stored_) return;
  stored_ = true;
  const std::vector<ReadLine>& lines = read_lines();
  // Lines whose keywords fill the same values form one group.
  std::vector<const ValueTarget*> targets;
  group_.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ValueTarget& target = lines[i].row->target;
    std::size_t g = 0;
    while (g < targets.size() && !targets[g]->same_values_as(target)) ++g;
    if (g == targets.size()) targets.push_back(&target);
    group_[i] = g;
  }
  // One pass from the last line up: which of a line's values a later line
  // gives again.
  std::vector<std::vector<char>> givenLater(targets.size());
  storedOver_.resize(lines.size());
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::vector<std::optional<std::string>>& values = given(i).values;
    std::vector<char>& later = givenLater[group_[i]];
    if (later.size() < values.size()) later.resize(values.size(), 0);
    storedOver_[i].assign(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(values.size()));
    for (std::size_t v = 0; v < values.size(); ++v)
      if (values[v]) later[v] = 1;
  }
}

// True when the read of the line at `index` fails and that stands: a read
// without status ends the run, and the failed status of a read with status
// reaches the section's end test unless a later read with status succeeds.
bool SectionReading::read_fails_for_good(std::size_t index) {
  // A line that reads whole never fails. A failed line without status fails for good. A failed
  // line with status is rescued by any later line with status that reads whole, because that later
  // status is the one the end test sees.
  if (given(index).readsWhole) return false;
  if (!read_[index].row->withStatus) return true;
  for (std::size_t j = index + 1; j < read_.size(); ++j)
    if (read_[j].row->withStatus && given(j).readsWhole) return false;
  return true;
}

// Returns the taken-in lines that change the store. A line counts when it has an after row, is
// unread by its own section, fails for good, or leaves a value that the section's own lines do not
// give identically.
std::vector<std::int32_t> SectionReading::losing_lines() {
  std::vector<std::int32_t> losing;
  const std::vector<ReadLine>& lines = read_lines();
  bool anyTaken = false;
  for (const ReadLine& line : lines) anyTaken = anyTaken || taken_in(line.line);
  if (!anyTaken) return losing;
  work_out_stores();
  // What the section's own lines leave in each value of each group.
  std::vector<std::vector<const std::optional<std::string>*>> ownOfGroup(lines.size());
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (taken_in(lines[j].line)) continue;
    const std::vector<std::optional<std::string>>& values = given(j).values;
    std::vector<const std::optional<std::string>*>& left = ownOfGroup[group_[j]];
    if (left.size() < values.size()) left.resize(values.size(), nullptr);
    for (std::size_t v = 0; v < values.size(); ++v)
      if (values[v]) left[v] = &values[v];
  }
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::int32_t k = lines[index].line;
    if (!taken_in(k)) continue;
    bool loses = static_cast<bool>(lines[index].row->after) || !own_section_reads(k) || read_fails_for_good(index);
    const std::vector<std::optional<std::string>>& values = given(index).values;
    const std::vector<const std::optional<std::string>*>& left = ownOfGroup[group_[index]];
    for (std::size_t v = 0; v < values.size() && !loses; ++v) {
      // A value that a later line overwrites is not kept from this line, so it cannot be lost
      // here.
      if (!values[v] || storedOver_[index][v]) continue;
      // The line leaves this value: lost unless the section's own lines
      // store the same one there.
      loses = v >= left.size() || left[v] == nullptr || *left[v] != values[v];
    }
    if (loses) losing.push_back(k);
  }
  return losing;
}

bool SectionReading::gives_again(const GivenValues& values, const ValueTarget& target) {
  const std::vector<ReadLine>& lines = read_lines();
  for (std::size_t j = 0; j < lines.size(); ++j)
    if (lines[j].row->target.same_values_as(target) && covers_given(values, given(j))) return true;
  return false;
}

// Returns true when line k is not listed, has an after row, is unread by its own section, fails
// for good, or gives any value that no later line overwrites.
bool SectionReading::misreading_loses(std::int32_t k) {
  const std::size_t index = index_of(k);
  if (index >= read_.size() || read_[index].line != k) return true;
  if (read_[index].row->after || !own_section_reads(k) || read_fails_for_good(index)) return true;
  work_out_stores();
  const std::vector<std::optional<std::string>>& values = given(index).values;
  for (std::size_t v = 0; v < values.size(); ++v)
    if (values[v] && !storedOver_[index][v]) return true;
  return false;
}

}  // namespace kv
