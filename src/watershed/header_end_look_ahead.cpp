#include "watershed/header_end_look_ahead.h"

#include "toolkit/attribute_loader.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

// The number and name that the rest of an ":attributename" line gives, as
// written, and the name as the parser would store it and the mapping compare
// it (folded to lower case, trimmed); false when the line gives no number and
// name that the parser would take.
struct AttributeLineWords {
  std::string number;
  std::string name;
  std::string compared;
};

bool attribute_line_words(std::string_view rest, AttributeLineWords& words) {
  std::string word = blank_field(kHeaderKeywordLength);
  std::string after = blank_field(kHeaderLineLength);
  if (SPLITLINE(rest, word, after) == 0 || !ISNUMBER(word)) return false;
  words.number = std::string(trimmed(word));
  if (SPLITLINE(std::string(after), word, after) == 0) return false;
  words.name = std::string(trimmed(word));
  std::string name = blank_field(64);
  ListReader read(word);
  read(name);
  if (!read.ok()) return false;
  TOLOWERCASE(name);
  words.compared = std::string(trimmed(name));
  return true;
}

// Notes what a keyword line of the stretch below the stray line tells; true
// when it is the ":endheader" line, which ends the stretch.
bool note_keyword_line(HeaderEndLookAhead& below, long line, std::string_view keyword, std::string_view LINE,
                       std::string_view subString) {
  if (keyword == ":endheader") {
    below.endHeaderLine = line;
    return true;
  }
  if (keyword == ":numgridsinbasin" && below.countLine == 0) below.countLine = line;
  AttributeLineWords words;
  if (keyword == ":attributename" && below.iakLine == 0 && attribute_line_words(subString, words) &&
      words.compared == "iak") {
    below.iakLine = line;
    below.iakText = std::string(LINE.substr(0, LINE.find(' '))) + " " + words.number + " " + words.name;
  }
  return false;
}

}  // namespace

std::int32_t take_header_line(std::string_view record, std::string& LINE, std::string& KEYWORD,
                              std::string& subString) {
  assign(LINE, record);
  DETAB(LINE);
  left_adjust(LINE);
  if (LINE[0] != ':') return 0;
  SPLITLINE(LINE, KEYWORD, subString);
  TOLOWERCASE(KEYWORD);
  return static_cast<std::int32_t>(trimmed_length(KEYWORD));
}

HeaderEndLookAhead look_past_header_end(Units& units, int unit) {
  HeaderEndLookAhead below;
  below.strayLine = units.line_number(unit);
  std::string LINE = blank_field(kHeaderLineLength);
  std::string KEYWORD = blank_field(kHeaderKeywordLength);
  std::string subString = blank_field(kHeaderLineLength);
  std::string_view record;
  long read = 0;
  while (units.read_line(unit, record) == 0) {
    ++read;
    const std::int32_t keyLen = take_header_line(record, LINE, KEYWORD, subString);
    if (keyLen > 0) {
      const std::string_view keyword = std::string_view(KEYWORD).substr(0, static_cast<std::size_t>(keyLen));
      if (note_keyword_line(below, units.line_number(unit), keyword, LINE, subString)) break;
      continue;
    }
    if (LINE[0] == '#' || trimmed_length(LINE) == 0) continue;
    if (leading_numbers(trimmed(LINE), 1) > 0) break;  // the first row of numbers
  }

  // Back to the line after the stray line: one step back when only that line
  // was read, else from the file's start.
  if (read == 0 || (read == 1 && units.backspace(unit))) return below;
  units.rewind(unit);
  for (long line = 0; line < below.strayLine; ++line)
    if (units.read_line(unit, record) != 0)
      runtime_error(units.where(unit) + ": cannot return to line " + std::to_string(below.strayLine + 1));
  return below;
}

}  // namespace kv
