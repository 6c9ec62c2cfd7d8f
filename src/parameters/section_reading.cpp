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

bool same_given(const GivenValues& a, const GivenValues& b) { return a.values == b.values; }

bool replaces_given(const GivenValues& earlier, const GivenValues& later) {
  for (std::size_t i = 0; i < earlier.values.size() && i < later.values.size(); ++i)
    if (earlier.values[i] && later.values[i] && *earlier.values[i] != *later.values[i]) return true;
  return false;
}

bool covers_given(const GivenValues& a, const GivenValues& b) {
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (a.values[i] && (i >= b.values.size() || b.values[i] != a.values[i])) return false;
  return true;
}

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

// True when a line the section reads after the one at `index` gives value
// `value` (0-based) of the same target.
bool SectionReading::later_stores_over(std::size_t index, std::int64_t value) {
  const ValueTarget& target = read_[index].row->target;
  const auto v = static_cast<std::size_t>(value);
  for (std::size_t j = index + 1; j < read_.size(); ++j) {
    if (!read_[j].row->target.same_values_as(target)) continue;
    const GivenValues& later = given(j);
    if (v < later.values.size() && later.values[v]) return true;
  }
  return false;
}

// True when the read of the line at `index` fails and that stands: a read
// without status ends the run, and the failed status of a read with status
// reaches the section's end test unless a later read with status succeeds.
bool SectionReading::read_fails_for_good(std::size_t index) {
  if (given(index).readsWhole) return false;
  if (!read_[index].row->withStatus) return true;
  for (std::size_t j = index + 1; j < read_.size(); ++j)
    if (read_[j].row->withStatus && given(j).readsWhole) return false;
  return true;
}

std::vector<std::int32_t> SectionReading::losing_lines() {
  std::vector<std::int32_t> losing;
  const std::vector<ReadLine>& lines = read_lines();
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::int32_t k = lines[index].line;
    if (!taken_in(k)) continue;
    const SectionKeyword& row = *lines[index].row;
    bool loses = static_cast<bool>(row.after) || !own_section_reads(k) || read_fails_for_good(index);
    const std::vector<std::optional<std::string>>& values = given(index).values;
    for (std::size_t v = 0; v < values.size() && !loses; ++v) {
      if (!values[v] || later_stores_over(index, static_cast<std::int64_t>(v))) continue;
      // The line leaves this value: lost unless the section's own lines
      // store the same one there.
      const std::optional<std::string>* own = nullptr;
      for (std::size_t j = 0; j < lines.size(); ++j) {
        if (taken_in(lines[j].line) || !lines[j].row->target.same_values_as(row.target)) continue;
        const GivenValues& theirs = given(j);
        if (v < theirs.values.size() && theirs.values[v]) own = &theirs.values[v];
      }
      loses = own == nullptr || *own != values[v];
    }
    if (loses) losing.push_back(k);
  }
  return losing;
}

bool SectionReading::misreading_loses(std::int32_t k) {
  const std::size_t index = index_of(k);
  if (index >= read_.size() || read_[index].line != k) return true;
  if (read_[index].row->after || !own_section_reads(k) || read_fails_for_good(index)) return true;
  const std::vector<std::optional<std::string>>& values = given(index).values;
  for (std::size_t v = 0; v < values.size(); ++v)
    if (values[v] && !later_stores_over(index, static_cast<std::int64_t>(v))) return true;
  return false;
}

}  // namespace kv
