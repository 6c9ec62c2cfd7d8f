/*
 * Checks the text helpers the header readers share: splitting a line into a keyword and the rest,
 * taking the last part of a path, counting words, and in-place rewrites of tabs, case and slashes.
 * The outputs are fixed-width strings sized by the caller. The helpers write into them without
 * changing their length: they pad with blanks, cut what does not fit, and leave the old text when
 * they have nothing to store. Most comparisons trim the outputs first, so padding does not decide
 * a case.
 */
#include "toolkit/ef_parse_utilities.h"

#include <gtest/gtest.h>

#include "toolkit/fixed_text.h"

namespace kv {
namespace {

// The result counts the parts found: 0 for a blank line, 1 for a keyword alone, 2 for a keyword
// and a rest.
struct SplitCase {
  const char* line;
  int result;
  const char* word;  // trimmed expectation
  const char* rest;
};

TEST(SplitLine, SplitsKeywordAndLeftAdjustedRest) {
  // A word in double quotes loses its quotes even when text follows with no blank. An opening
  // quote with no closing one becomes a blank in front of the word, as " abc" shows. A quote
  // inside a word is kept.
  const SplitCase cases[] = {
      {":xcount 10", 2, ":xcount", "10"},
      {" \t :xcount \t  10", 2, ":xcount", "10"},
      {":endheader   ", 1, ":endheader", ""},
      {":name a,b  c", 2, ":name", "a,b  c"},
      {"\"my basin\"", 1, "my basin", ""},
      {"\"my basin\" rest of it", 2, "my basin", "rest of it"},
      {"\"my basin\"rest", 2, "my basin", "rest"},
      {"\"\"", 1, "", ""},
      {"\"\" text", 2, "", "text"},
      {"\"abc def", 2, " abc", "def"},
      {"\"abc", 1, " abc", ""},
      {"a\"b c", 2, "a\"b", "c"},
  };
  for (const auto& c : cases) {
    // Both outputs are prefilled with letters, so any position SPLITLINE failed to overwrite would
    // show after trimming; their widths must come back unchanged.
    std::string word(128, 'x');
    std::string rest(4096, 'y');
    EXPECT_EQ(SPLITLINE(c.line, word, rest), c.result) << c.line;
    EXPECT_EQ(word.size(), 128u);
    EXPECT_EQ(rest.size(), 4096u);
    EXPECT_EQ(std::string(trimmed(word)), c.word) << c.line;
    EXPECT_EQ(std::string(trimmed(rest)), c.rest) << c.line;
  }
}

TEST(SplitLine, BlankLineLeavesWordAndRest) {
  for (const char* line : {"", "    ", " \t\t  "}) {
    // fixed pads to the given width. A line of blanks or tabs returns 0 and leaves both earlier
    // values in place.
    std::string word = fixed("old", 128);
    std::string rest = fixed("older", 4096);
    EXPECT_EQ(SPLITLINE(line, word, rest), 0);
    EXPECT_EQ(std::string(trimmed(word)), "old");
    EXPECT_EQ(std::string(trimmed(rest)), "older");
  }
}

TEST(SplitLine, CutsToCallerLengths) {
  std::string word(128, ' ');
  // The rest starts after the one blank that ends the keyword, so it is four blanks and 12345. Cut
  // to 8 that is "    1234", and left-adjusted it becomes "1234    ". The 200 k's of the keyword
  // are cut to 128.
  std::string rest(8, ' ');
  const std::string longword(200, 'k');
  EXPECT_EQ(SPLITLINE(longword + "     12345", word, rest), 2);
  EXPECT_EQ(word, std::string(128, 'k'));
  // The rest is cut before it is left-adjusted: the blanks count.
  EXPECT_EQ(rest, "1234    ");
}

// Only a forward slash separates parts, and a trailing slash is dropped. A path that leaves
// nothing returns 0 with root unchanged.
TEST(ExtractFileNameRoot, TakesLastComponent) {
  struct Case {
    const char* path;
    int result;
    const char* root;
  } cases[] = {
      {"basin/shed.r2c", 1, "shed.r2c"},
      {"basin\\shed.r2c", 1, "basin\\shed.r2c"},
      {"a/b/c.txt", 1, "c.txt"},
      {"basin/", 1, "basin"},
      {"/", 0, "keep"},
      {"   ", 0, "keep"},
  };
  for (const auto& c : cases) {
    std::string root = fixed("keep", 128);
    EXPECT_EQ(EXTRACTFILENAMEROOT(c.path, root), c.result) << c.path;
    EXPECT_EQ(std::string(trimmed(root)), c.root) << c.path;
  }
}

// A 130-character name after a directory comes back as 127 characters in a 128-wide root.
TEST(ExtractFileNameRoot, RootAfterComponentKeepsOneCharacterLess) {
  std::string root(128, ' ');
  EXPECT_EQ(EXTRACTFILENAMEROOT("dir/" + std::string(130, 'f'), root), 1);
  EXPECT_EQ(std::string(trimmed(root)), std::string(127, 'f'));
}

// Quotes do not group words here: the quoted "a b" counts as two words.
TEST(CountWords, CountsBlankSeparatedWords) {
  EXPECT_EQ(COUNTWORDS(""), 0);
  EXPECT_EQ(COUNTWORDS("   "), 0);
  EXPECT_EQ(COUNTWORDS("one  two\tthree"), 3);
  EXPECT_EQ(COUNTWORDS("  \"a b\" c "), 3);
}

// Each helper returns whether it changed any character, so a second TOLOWERCASE on lowered text
// returns false. DETAB puts one blank for each tab, keeping the length.
TEST(CaseAndTabs, ReportWhetherAnythingChanged) {
  std::string s = "no tabs ";
  EXPECT_FALSE(DETAB(s));
  EXPECT_EQ(s, "no tabs ");
  s = "a\tb\t";
  EXPECT_TRUE(DETAB(s));
  EXPECT_EQ(s, "a b ");
  s = "ABC1 ";
  EXPECT_TRUE(TOLOWERCASE(s));
  EXPECT_EQ(s, "abc1 ");
  EXPECT_FALSE(TOLOWERCASE(s));
  // Bytes above 127 are left as they are; only the X is lowered, and that change alone makes the
  // result true.
  s = "\xC3\x89X";
  EXPECT_TRUE(TOLOWERCASE(s));
  EXPECT_EQ(s, "\xC3\x89x");
  // The literal is split so the hex escape ends before c. DESLASH blanks the slash and that byte
  // but keeps the backslash.
  s = "a/b\x1c" "c\\d";
  EXPECT_TRUE(DESLASH(s));
  EXPECT_EQ(s, "a b c\\d");
}

// Only characters are checked, not their order or count, so "+" and "1.2.3" pass. Trailing blanks
// and an all-blank word pass, while a leading blank, an exponent letter or a comma fails.
TEST(IsNumber, AcceptsOnlyDigitsPointsAndSigns) {
  for (const char* yes : {"123", "-1.5", "+", "1.2.3", "   ", "12   "}) EXPECT_TRUE(ISNUMBER(yes)) << yes;
  for (const char* no : {"1e5", "1,5", " 12", "12a"}) EXPECT_FALSE(ISNUMBER(no)) << no;
}

}  // namespace
}  // namespace kv
