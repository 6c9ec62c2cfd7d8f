// How closely a word written in a file stands to a word it may have been
// meant for: the same, the same in another letter case, or one letter apart
// (a letter dropped, added or changed, and where asked for two neighbouring
// letters swapped), letter case aside. Letters are compared as ASCII: only A
// to Z and a to z have another case.
#pragma once

#include <string_view>

namespace kv {

enum class Resemblance {
  Same,       // equal, character for character
  OtherCase,  // equal when letter case is ignored
  OneLetter,  // one letter apart, letter case ignored
  Unlike,     // further apart
};

// Whether two neighbouring letters swapped count as one letter apart.
enum class Swaps { No, Yes };

// True when the two words are equal with ASCII letters in either case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// How `written` stands to `meant`.
Resemblance resemblance(std::string_view written, std::string_view meant, Swaps swaps);

}  // namespace kv
