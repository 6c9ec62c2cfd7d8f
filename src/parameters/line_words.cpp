/*
 * Cuts parameter file lines into the words the warnings show. keyword_name drops a keyword's
 * trailing comma, and first_word takes a line's first word up to a cell separator.
 * begins_with_word tests for a whole word at a text's start. line_word reads the first word more
 * fully: within the first kWordColumns columns, it passes leading separators, invisible characters
 * and quotes.
 */
#include "parameters/line_words.h"

#include <algorithm>

namespace kv {

namespace {

bool blank_char(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view keyword_name(std::string_view keyword) {
  return keyword.ends_with(',') ? keyword.substr(0, keyword.size() - 1) : keyword;
}

std::string_view first_word(std::string_view line) {
  std::size_t j = 0;
  while (j < line.size() && !separates_cells(line[j])) ++j;
  return line.substr(0, j);
}

bool begins_with_word(std::string_view text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  // A keyword ending in a comma is whole whatever text follows it; otherwise ":ak" begins ":ak 1"
  // but not ":akx".
  return word.ends_with(',') || text.size() == word.size() || separates_cells(text[word.size()]);
}

LineWord line_word(std::string_view line) {
  LineWord w;
  const std::size_t n = std::min(line.size(), kWordColumns);
  const WordStart start = word_start(line.substr(0, n), " \t,");
  std::size_t i = start.offset;
  w.invisible = start.invisible;
  w.indented = i > 0;
  if (i < n && (line[i] == '#' || line[i] == '!')) {
    w.remark = true;
    return w;
  }
  const std::size_t opening = i;
  // All opening quotes are passed over, as a spreadsheet doubles them.
  while (i < n && is_quote(line[i])) {
    w.quoted = true;
    ++i;
  }
  // Blanks inside the quoted cell, before the word (" :fmadjust 0.1").
  if (w.quoted)
    while (i < n && blank_char(line[i])) {
      w.indented = true;
      ++i;
    }
  std::size_t j = i;
  while (j < n && !ends_seen_word(line[j])) ++j;
  w.word = line.substr(i, j - i);
  std::size_t closing = j;
  if (w.quoted)
    while (closing < n && is_quote(line[closing])) ++closing;
  w.written = w.quoted ? line.substr(opening, closing - opening) : w.word;
  return w;
}

}  // namespace kv
