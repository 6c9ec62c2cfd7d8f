// Shared helpers of the ENSIM header keyword parsers (r2c grids and tb0
// tables alike): the exact keyword test and the table-driven storing of a
// simple keyword's value, the first word of the rest of the line read
// free-format into its field.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/ensim_header_parsers.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"

namespace kv::header_keywords {

// Lengths of the scratch word and rest into which a value is split.
constexpr std::size_t kWordLength = 128;
constexpr std::size_t kRestLength = 32768;

// The first keyLen characters of KEYWORD equal `literal`, trailing blanks not
// counting.
inline bool keyword_is(std::string_view KEYWORD, std::int32_t keyLen, std::string_view literal) {
  const auto n = static_cast<std::size_t>(
      std::clamp<std::int64_t>(keyLen, 0, static_cast<std::int64_t>(KEYWORD.size())));
  return same_text(KEYWORD.substr(0, n), literal);
}

// Reads `word` as one free-format item into `field`; a malformed or missing
// value is a run-time error naming the header line.
template <typename T>
void read_word(std::string_view word, T& field, const HeaderLineContext& context) {
  ListReader read(word);
  read(field);
  if (!read.ok()) require(read, std::string(context.where));
}

// A simple keyword: its value is the first word of the rest of the line.
// Returns -1 when the rest is blank (the field keeps its value), else 1.
template <typename T>
int store_first_word(T& field, std::string_view subString, const HeaderLineContext& context) {
  std::string word(kWordLength, ' ');
  std::string rest(1, ' ');  // the rest after the value is not used
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  read_word(word, field, context);
  return 1;
}

// One row of a parser's keyword table: the keyword and the field of the
// record part R that receives its value.
template <typename R>
struct SimpleKeyword {
  std::string_view keyword;
  std::variant<std::int32_t R::*, float R::*, std::string R::*> field;
};

// Looks KEYWORD up in `table` (first match wins) and stores the value.
// Returns 0 when the table does not hold the keyword, else 1 or -1.
template <typename R, std::size_t N>
int parse_simple(R& record, const std::array<SimpleKeyword<R>, N>& table,
                 std::string_view KEYWORD, std::int32_t keyLen, std::string_view subString,
                 const HeaderLineContext& context) {
  for (const SimpleKeyword<R>& entry : table) {
    if (!keyword_is(KEYWORD, keyLen, entry.keyword)) continue;
    return std::visit(
        [&](auto member) { return store_first_word(record.*member, subString, context); },
        entry.field);
  }
  return 0;
}

}  // namespace kv::header_keywords
