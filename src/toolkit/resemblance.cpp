/*
 * Grades how close a word written in a file is to the word it may have been meant for, comparing
 * ASCII letters case-blind through folded. resemblance tries exact equality, then case-blind
 * equality, and rejects lengths more than one apart. Otherwise it skips the shared case-blind
 * beginning and checks that the rest agrees once one changed, added or dropped letter is set
 * aside, or, when asked, one swapped pair.
 */
#include "toolkit/resemblance.h"

#include <cstddef>

namespace kv {

namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_letters(char a, char b) { return folded(a) == folded(b); }

}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_letters(a[i], b[i])) return false;
  return true;
}

Resemblance resemblance(std::string_view written, std::string_view meant, Swaps swaps) {
  if (written == meant) return Resemblance::Same;
  if (equal_ignoring_case(written, meant)) return Resemblance::OtherCase;
  const std::size_t w = written.size();
  const std::size_t m = meant.size();
  if (w > m + 1 || m > w + 1) return Resemblance::Unlike;
  // Past the common beginning, the rest must agree once the one slip is
  // taken out.
  std::size_t i = 0;
  while (i < w && i < m && same_letters(written[i], meant[i])) ++i;
  bool oneApart = false;
  if (w == m) {
    // Changed letter at i: "cat" against "cot" stops at i = 1, then compares "t" with "t" and
    // gives OneLetter.
    oneApart = equal_ignoring_case(written.substr(i + 1), meant.substr(i + 1));
    if (!oneApart && swaps == Swaps::Yes && i + 1 < w) {
      oneApart = same_letters(written[i], meant[i + 1]) && same_letters(written[i + 1], meant[i]) &&
                 equal_ignoring_case(written.substr(i + 2), meant.substr(i + 2));
    }
  } else if (w == m + 1) {
    // written holds the extra letter, so it is skipped at i while meant resumes there.
    oneApart = equal_ignoring_case(written.substr(i + 1), meant.substr(i));
  } else {
    oneApart = equal_ignoring_case(written.substr(i), meant.substr(i + 1));
  }
  return oneApart ? Resemblance::OneLetter : Resemblance::Unlike;
}

}  // namespace kv
