/*
 * Checks resemblance() against a table of written/meant pairs, each giving the expected grade with
 * neighbour swaps off and on. The grades run from Same, through OtherCase, where only ASCII letter
 * case differs, and OneLetter, where one letter is dropped, added or changed once case is set
 * aside, to Unlike. The loop checks both modes and, with swaps on, the arguments in reverse order.
 */
#include "toolkit/resemblance.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

struct Pair {
  const char* written;
  const char* meant;
  Resemblance withoutSwaps;
  Resemblance withSwaps;
};

TEST(Resemblance, TellsSameCaseAndOneLetterSlipsFromOtherWords) {
  using R = Resemblance;
  // Two worked rows: ":SnowParameter" against ":snowparameters" differs in case and in a dropped
  // final s, yet is OneLetter because case is ignored when counting; "" against ":a" needs two
  // added letters and so is Unlike.
  const Pair pairs[] = {
      {":fpet", ":fpet", R::Same, R::Same},
      {":FPET", ":fpet", R::OtherCase, R::OtherCase},
      {":snowparameters", ":SnowParameters", R::OtherCase, R::OtherCase},
      // one letter dropped, added or changed, wherever it stands
      {":fpe", ":fpet", R::OneLetter, R::OneLetter},
      {"fpet", ":fpet", R::OneLetter, R::OneLetter},
      {":Monthly_ET_Jan", ":Montly_ET_Jan", R::OneLetter, R::OneLetter},
      {":smoothdistdlt", ":smoothdisdlt", R::OneLetter, R::OneLetter},
      {":r2n", ":r1n", R::OneLetter, R::OneLetter},
      {":fpeu", ":fpet", R::OneLetter, R::OneLetter},
      // letter case aside
      {":SnowParameter", ":snowparameters", R::OneLetter, R::OneLetter},
      {":FPE", ":fpet", R::OneLetter, R::OneLetter},
      // two neighbours swapped: one letter apart only where asked for
      {":fpte", ":fpet", R::Unlike, R::OneLetter},
      {":EndSnowParametres", ":EndSnowParameters", R::Unlike, R::OneLetter},
      {"ab", "ba", R::Unlike, R::OneLetter},
      // further apart
      {":fp", ":fpet", R::Unlike, R::Unlike},
      {":fpetxx", ":fpet", R::Unlike, R::Unlike},
      {":ptfe", ":fpet", R::Unlike, R::Unlike},
      {":fpte1", ":fpet", R::Unlike, R::Unlike},
      {":akdlt", ":aklow", R::Unlike, R::Unlike},
      {"", ":a", R::Unlike, R::Unlike},
      {"", "a", R::OneLetter, R::OneLetter},
      {"", "", R::Same, R::Same},
      // only ASCII letters have another case
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", R::OneLetter, R::OneLetter},
      {"a1", "A1", R::OtherCase, R::OtherCase},
      {"[", "{", R::OneLetter, R::OneLetter},
  };
  for (const Pair& p : pairs) {
    // Labels any failure with the pair under test.
    SCOPED_TRACE(std::string(p.written) + " / " + p.meant);
    EXPECT_EQ(resemblance(p.written, p.meant, Swaps::No), p.withoutSwaps);
    EXPECT_EQ(resemblance(p.written, p.meant, Swaps::Yes), p.withSwaps);
    // The relation is symmetric.
    EXPECT_EQ(resemblance(p.meant, p.written, Swaps::Yes), p.withSwaps);
  }
}

}  // namespace
}  // namespace kv
