#include "parameters/par_line_map.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/parameter_sections.h"

namespace kv {

namespace {

bool separates_words(char c) { return c == ' ' || c == '\t' || c == ','; }
bool quote_char(char c) { return c == '\'' || c == '"'; }

// Every section's keywords and every marker's name, by the word a line
// writes them as (a keyword without its comma), for the joined-line test.
using WordTable = std::unordered_map<std::string_view, std::string_view>;

WordTable all_words(const std::array<std::vector<SectionKeyword>, kParSectionCount>& tables) {
  WordTable words;
  for (const std::vector<SectionKeyword>& table : tables)
    for (const SectionKeyword& row : table) words.emplace(keyword_name(row.keyword), row.keyword);
  for (int m = 0; m < kParMarkerCount; ++m) {
    const std::string_view name = par_marker_text(static_cast<ParMarker>(m)).name;
    words.emplace(name, name);
  }
  return words;
}

// The first word after the first one that is exactly a keyword or a
// marker's name; quoted texts are passed over whole, and a word that begins
// with "#" or "!" starts a remark that ends the search.
std::string_view joined_word(std::string_view line, const WordTable& words) {
  std::size_t i = first_word(line).size();
  while (i < line.size()) {
    const char c = line[i];
    if (separates_words(c)) {
      ++i;
      continue;
    }
    if (c == '#' || c == '!') break;
    if (quote_char(c)) {
      const std::size_t close = line.find(c, i + 1);
      if (close == std::string_view::npos) break;
      i = close + 1;
      continue;
    }
    std::size_t j = i;
    while (j < line.size() && !separates_words(line[j])) ++j;
    if (const auto found = words.find(line.substr(i, j - i)); found != words.end()) {
      if (!found->second.ends_with(',') || (j < line.size() && line[j] == ',')) return keyword_name(found->second);
    }
    i = j;
  }
  return {};
}

void build(RunState& st) {
  std::vector<ParLineReading>& map = st.parLineReadings;
  const std::int32_t n = st.parLineCount;
  map.assign(static_cast<std::size_t>(n) + 1, ParLineReading{});

  std::array<std::vector<SectionKeyword>, kParSectionCount> tables;
  std::array<SectionLines, kParSectionCount> ranges;
  for (int s = 0; s < kParSectionCount; ++s) {
    tables[static_cast<std::size_t>(s)] = section_keywords(st, par_section_start(s));
    ranges[static_cast<std::size_t>(s)] = section_lines(st, par_section_start(s));
  }
  const WordTable words = all_words(tables);

  std::int32_t above = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    ParLineReading& r = map[static_cast<std::size_t>(k)];
    const std::string& line = st.LINE(k);
    r.markerAbove = above;
    if (par_marker_of(line) != kParMarkerCount) above = k;

    for (int s = 0; s < kParSectionCount; ++s) {
      const auto index = static_cast<std::size_t>(s);
      if (!ranges[index].holds(k)) continue;
      r.heldBy = static_cast<std::uint16_t>(r.heldBy | (1u << s));
      if (keyword_of(line, tables[index]) != nullptr) r.readBy = static_cast<std::uint16_t>(r.readBy | (1u << s));
    }
    for (int s = 0; s < kParSectionCount && r.keywordSection < 0; ++s) {
      for (const SectionKeyword& row : tables[static_cast<std::size_t>(s)]) {
        if (!begins_with_word(line, row.keyword)) continue;
        r.keywordSection = static_cast<std::int8_t>(s);
        r.keyword = row.keyword;
        break;
      }
    }
    for (int m = 0; m < kParMarkerCount; ++m) {
      if (begins_with_word(line, par_marker_text(static_cast<ParMarker>(m)).name)) {
        r.markerWord = static_cast<ParMarker>(m);
        break;
      }
    }
    if (r.readBy != 0 || r.keywordSection >= 0 || r.markerWord != kParMarkerCount) r.joined = joined_word(line, words);
  }
  std::int32_t below = 0;
  for (std::int32_t k = n; k >= 1; --k) {
    map[static_cast<std::size_t>(k)].markerBelow = below;
    if (par_marker_of(st.LINE(k)) != kParMarkerCount) below = k;
  }
}

}  // namespace

SectionLines section_lines(const RunState& st, ParMarker start) {
  const std::int32_t s = st.ParSectionLines[start];
  const std::int32_t e = st.ParSectionLines[par_section_end(start)];
  // The global limits section reads nothing without its start marker, and
  // takes its defaults instead.
  if (start == GlobalParLimitsLine && s <= 0) return {1, 0};
  return {s + 1, e - 1};
}

bool section_whole(const RunState& st, ParMarker start) {
  const std::int32_t s = st.ParSectionLines[start];
  return s > 0 && st.ParSectionLines[par_section_end(start)] > s;
}

const SectionKeyword* keyword_of(std::string_view line, std::span<const SectionKeyword> keywords) {
  for (const SectionKeyword& row : keywords)
    if (begins_with_keyword(line, row.keyword)) return &row;
  return nullptr;
}

std::string_view keyword_name(std::string_view keyword) {
  return keyword.ends_with(',') ? keyword.substr(0, keyword.size() - 1) : keyword;
}

std::string_view first_word(std::string_view line) {
  std::size_t j = 0;
  while (j < line.size() && !separates_words(line[j])) ++j;
  return line.substr(0, j);
}

bool begins_with_word(std::string_view text, std::string_view word) {
  if (!begins_with_keyword(text, word)) return false;
  return word.ends_with(',') || text.size() == word.size() || separates_words(text[word.size()]);
}

const ParLineReading& par_line_reading(RunState& st, std::int32_t k) {
  if (st.parLineReadings.size() != static_cast<std::size_t>(st.parLineCount) + 1) build(st);
  return st.parLineReadings.at(static_cast<std::size_t>(k));
}

bool take_line_warning(RunState& st, std::int32_t k) {
  if (k < 1 || k > st.parLineCount) return true;
  par_line_reading(st, k);
  ParLineReading& r = st.parLineReadings.at(static_cast<std::size_t>(k));
  if (r.warned) return false;
  r.warned = true;
  return true;
}

}  // namespace kv
