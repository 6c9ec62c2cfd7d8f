// The words of a parameter file line, as the warnings about lines that read
// otherwise than they are written take them. A keyword line is a keyword
// from column 1 and its values, separated by blanks, tabs or commas (empty
// spreadsheet cells); a quote opens a text; "#" or "!" first makes a remark.
// The reader itself compares a keyword over its own length only
// (begins_with_keyword, par_section.h); these are the words a user sees.
#pragma once

#include <cstddef>
#include <string_view>

#include "rundata/parameter_store.h"
#include "toolkit/text_shape.h"

namespace kv {

// A line's first word is looked for in the columns of a line that the model
// reads, so that the checks cost no more than a look at the start of each
// line, however long the lines are.
inline constexpr std::size_t kWordColumns = ParameterStore::kParLineLength;

// A blank, tab or comma: what separates the cells of a keyword line.
constexpr bool separates_cells(char c) { return c == ' ' || c == '\t' || c == ','; }
constexpr bool is_quote(char c) { return c == '\'' || c == '"'; }
// Where a word as the eye takes it ends: at a cell separator, a quote or a
// slash, so that a keyword quoted, padded by a spreadsheet, split by a
// separator typed into it or followed by a unit is still the word seen.
constexpr bool ends_seen_word(char c) { return separates_cells(c) || is_quote(c) || c == '/'; }

// A keyword as the messages name it: without the comma that some carry.
std::string_view keyword_name(std::string_view keyword);

// A line's first word from column 1 as a keyword line writes it: up to a
// blank, tab or comma.
std::string_view first_word(std::string_view line);

// True when `text` begins with the word `word` whole: `word` followed by the
// end of the text, a blank, a tab or a comma. A keyword that carries its
// comma (":ak,") is whole wherever the text begins with it.
bool begins_with_word(std::string_view text, std::string_view word);

// The first word of a parameter file line as the eye takes it: blanks, tabs,
// commas (empty spreadsheet cells) and invisible characters before it and
// opening quotes passed over, ending where ends_seen_word says.
struct LineWord {
  std::string_view word;
  // The word as the line writes it, so that a warning shows the quotes that
  // keep it from being read: from its opening quotes (all of them, as a
  // spreadsheet doubles quotes inside a quoted cell) through the quotes right
  // after it (":GlobalParameters", """:fmadjust"""), or to its end where more
  // text follows inside the cell (":EndGlobalParameters  # end" gives
  // ":EndGlobalParameters). The word itself where no quote opens it.
  std::string_view written;
  bool indented = false;  // blanks, tabs, commas or invisible characters stand before it, or blanks inside its quotes
  bool quoted = false;    // a quote stands before it
  bool remark = false;    // the line is a remark: "#" or "!" before anything else
  // The first invisible character before it, by name ("a no-break space");
  // empty for none.
  std::string_view invisible;
};
LineWord line_word(std::string_view line);

}  // namespace kv
