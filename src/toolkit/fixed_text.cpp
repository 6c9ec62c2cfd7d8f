/*
 * Builds, assigns, trims, left-adjusts and compares blank-padded fixed-length fields; trimming and
 * comparison both rest on trimmed_length, which strips only trailing blanks.
 */
#include "toolkit/fixed_text.h"

#include <algorithm>

namespace kv {

std::string fixed(std::string_view text, std::size_t length) {
  std::string field(length, ' ');
  // Only the first `length` characters of the text are copied, so "abcdef" in 4 gives "abcd" and
  // "ab" gives "ab  ".
  field.replace(0, std::min(length, text.size()), text.substr(0, length));
  return field;
}

void assign(std::string& field, std::string_view text) {
  const std::size_t n = std::min(field.size(), text.size());
  // `text` may alias `field`: move the characters before padding.
  for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
  for (std::size_t i = n; i < field.size(); ++i) field[i] = ' ';
}

std::size_t trimmed_length(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

std::string_view trimmed(std::string_view text) { return text.substr(0, trimmed_length(text)); }

void left_adjust(std::string& field) {
  std::size_t first = 0;
  while (first < field.size() && field[first] == ' ') ++first;
  // A field that starts non-blank, or is all blanks, is left unchanged.
  if (first == 0 || first == field.size()) return;
  field.erase(0, first);
  // Appending as many blanks as were erased keeps the size, so "  ab" becomes "ab  ".
  field.append(first, ' ');
}

bool same_text(std::string_view a, std::string_view b) { return trimmed(a) == trimmed(b); }

}  // namespace kv
