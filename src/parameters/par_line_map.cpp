#include "parameters/par_line_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "parameters/line_words.h"
#include "parameters/par_file_index.h"
#include "parameters/parameter_sections.h"
#include "toolkit/fixed_text.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// Every section's keywords and every marker's name, by the word a line
// writes them as (a keyword without its comma), for the joined-line test:
// the keyword as its table writes it, and its section (-1 for a marker).
struct WordOf {
  std::string_view keyword;
  std::int8_t section;
};
using WordTable = std::unordered_map<std::string_view, WordOf>;

WordTable all_words(const std::array<std::vector<SectionKeyword>, kParSectionCount>& tables) {
  WordTable words;
  for (int s = 0; s < kParSectionCount; ++s)
    for (const SectionKeyword& row : tables[static_cast<std::size_t>(s)])
      words.emplace(keyword_name(row.keyword), WordOf{row.keyword, static_cast<std::int8_t>(s)});
  for (int m = 0; m < kParMarkerCount; ++m) {
    const std::string_view name = par_marker_text(static_cast<ParMarker>(m)).name;
    words.emplace(name, WordOf{name, -1});
  }
  return words;
}

// The first word after the first one that is exactly a keyword or a
// marker's name, with where it begins; quoted texts are passed over whole,
// and a word that begins with "#" or "!" starts a remark that ends the search.
void find_joined_word(std::string_view line, const WordTable& words, ParLineReading& r) {
  std::size_t i = first_word(line).size();
  while (i < line.size()) {
    const char c = line[i];
    if (separates_cells(c)) {
      ++i;
      continue;
    }
    if (c == '#' || c == '!') return;
    if (is_quote(c)) {
      const std::size_t close = line.find(c, i + 1);
      if (close == std::string_view::npos) return;
      i = close + 1;
      continue;
    }
    std::size_t j = i;
    while (j < line.size() && !separates_cells(line[j])) ++j;
    if (const auto found = words.find(line.substr(i, j - i)); found != words.end()) {
      const WordOf& word = found->second;
      if (!word.keyword.ends_with(',') || (j < line.size() && line[j] == ',')) {
        r.joined = keyword_name(word.keyword);
        r.joinedKeyword = word.keyword;
        r.joinedSection = word.section;
        r.joinedAt = i;
        return;
      }
    }
    i = j;
  }
}

// True when the section of `start` has both markers found and they enclose
// line k.
bool encloses(const RunState& st, ParMarker start, std::int32_t k) {
  return section_whole(st, start) && st.ParSectionLines[start] < k && k < st.ParSectionLines[par_section_end(start)];
}

// The own lines of the section without its start marker `start` (see
// par_line_reading).
SectionLines own_lines(const RunState& st, ParMarker start) {
  const ParMarker end = par_section_end(start);
  const std::int32_t e = st.ParSectionLines[end];
  std::int32_t above = e - 1;
  for (; above >= 1; --above) {
    const ParMarker held = par_marker_of(st.LINE(above));
    if (held == kParMarkerCount || held == end) continue;
    if (!is_end_marker(held) && encloses(st, held, e)) continue;
    break;
  }
  std::int32_t first = above + 1;
  for (std::int32_t k = above + 1; k < e; ++k) {
    const std::string& line = st.LINE(k);
    if (par_marker_of(line) != kParMarkerCount) continue;
    const LineWord w = line_word(line);
    if (!w.remark && !w.word.empty() && looks_like_marker(w.word, start)) first = k + 1;
  }
  if (above == 0 && first == 1) {
    while (first < e) {
      const LineWord w = line_word(st.LINE(first));
      if (!w.remark && w.word.starts_with(':')) break;
      ++first;
    }
  }
  return {first, e - 1};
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
    if (r.readBy != 0 || r.keywordSection >= 0 || r.markerWord != kParMarkerCount) find_joined_word(line, words, r);
  }
  std::int32_t below = 0;
  for (std::int32_t k = n; k >= 1; --k) {
    map[static_cast<std::size_t>(k)].markerBelow = below;
    if (par_marker_of(st.LINE(k)) != kParMarkerCount) below = k;
  }
  // The own lines of two sections without their start marker never overlap:
  // those of the lower one begin below the end marker of the upper one.
  for (int s = 0; s < kParSectionCount; ++s) {
    if (!section_without_start(st, par_section_start(s))) continue;
    const SectionLines own = own_lines(st, par_section_start(s));
    for (std::int32_t k = std::max(own.first, 1); k <= own.last && k <= n; ++k)
      map[static_cast<std::size_t>(k)].ownOf = static_cast<std::int8_t>(s);
  }
}

}  // namespace

bool looks_like_marker(std::string_view word, ParMarker marker) {
  const ParMarkerText& text = par_marker_text(marker);
  return resemblance(word, text.name, Swaps::No) != Resemblance::Unlike ||
         resemblance(word, trimmed(text.compared), Swaps::No) != Resemblance::Unlike;
}

bool section_without_start(const RunState& st, ParMarker start) {
  return start != GlobalParLimitsLine && st.ParSectionLines[start] == 0 &&
         st.ParSectionLines[par_section_end(start)] > 0;
}

const ParLineReading& par_line_reading(RunState& st, std::int32_t k) {
  if (st.parLineReadings.size() != static_cast<std::size_t>(st.parLineCount) + 1) build(st);
  return st.parLineReadings.at(static_cast<std::size_t>(k));
}

}  // namespace kv
