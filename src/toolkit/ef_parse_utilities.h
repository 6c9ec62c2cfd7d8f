// Line primitives of the keyword-file readers: splitting a keyword line into
// its first word and the rest, folding to lower case, tab removal, number and
// file-name tests. They work on fixed-length, blank-padded strings (see
// fixed_text.h): `word`, `rest`, `root` keep the caller's lengths.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Splits `line` into its first word and the left-adjusted rest (the blank is
// the only separator once tabs are blanks; a double quote at the start groups
// words). Returns 0 for a blank line (word and rest unchanged), 1 for one
// word, 2 when text follows the first word.
int SPLITLINE(std::string_view line, std::string& word, std::string& rest);

// The last component of `path` ("/" separates; a backslash does not).
// Returns 0 for an empty path (root unchanged), otherwise 1.
int EXTRACTFILENAMEROOT(std::string_view path, std::string& root);

// The number of blank-separated words of `line`.
int COUNTWORDS(std::string_view line);

// Tabs within the trimmed length become blanks; true when any was replaced.
bool DETAB(std::string& LINE);
// "/" and code 28 within the trimmed length become blanks.
bool DESLASH(std::string& LINE);
// A-Z within the trimmed length become a-z; true when any letter changed.
bool TOLOWERCASE(std::string& LINE);
// True when every character up to the trimmed length is a digit, ".", "-" or "+".
bool ISNUMBER(std::string_view STR);

}  // namespace kv
