#include "parameters/line_words.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::testing {
namespace {

TEST(LineWords, LineWordIsTheFirstWordAsTheEyeTakesIt) {
  struct Row {
    const char* line;
    const char* word;
    bool indented;
    bool quoted;
    bool remark;
    const char* invisible;
  };
  const Row rows[] = {
      {":fpet 2.0", ":fpet", false, false, false, ""},
      {":fm,0.1", ":fm", false, false, false, ""},
      {":ClassName/x", ":ClassName", false, false, false, ""},
      {"\t :FPET\t2.0", ":FPET", true, false, false, ""},
      {"'':fpet'' 2.0", ":fpet", false, true, false, ""},
      {"  \":EndSnowParameters\",,", ":EndSnowParameters", true, true, false, ""},
      {"\" :fmadjust 0.1\"", ":fmadjust", true, true, false, ""},
      {"#:fpet 2.0", "", false, false, true, ""},
      {"   ! switched off", "", true, false, true, ""},
      {",,,,", "", true, false, false, ""},
      {",:a5dlt 1.0", ":a5dlt", true, false, false, ""},
      {"", "", false, false, false, ""},
      {" \t ", "", true, false, false, ""},
      // Characters that show as nothing, as pasted text carries them.
      {"\xC2\xA0:pwrlow 0.5", ":pwrlow", true, false, false, "a no-break space"},
      {"\xE2\x80\x8B:pwrlow 0.5", ":pwrlow", true, false, false, "a zero-width space"},
      {"\xE2\x80\x8C:pwrlow", ":pwrlow", true, false, false, "a zero-width non-joiner"},
      {"\xE2\x80\x8D:pwrlow", ":pwrlow", true, false, false, "a zero-width joiner"},
      {"\xE2\x81\xA0:pwrlow", ":pwrlow", true, false, false, "a word joiner"},
      {"\xEF\xBB\xBF:GlobalParameters", ":GlobalParameters", true, false, false, "a byte-order mark"},
      {"\xA0:fmadjust 0.1", ":fmadjust", true, false, false, "a Latin-1 no-break space"},
      {" \xC2\xA0 \xE2\x80\x8B:fm, 0.1", ":fm", true, false, false, "a no-break space"},
      {"\xC2\xA0# remark", "", true, false, true, "a no-break space"},
      // A no-break space after the keyword, or a character that only begins
      // like one, is part of the word.
      {":pwrlow\xC2\xA0" "0.5", ":pwrlow\xC2\xA0" "0.5", false, false, false, ""},
      {"\xC3\xA0:fm", "\xC3\xA0:fm", false, false, false, ""},
      {"\xE2\x80\x8E:fm", "\xE2\x80\x8E:fm", false, false, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const LineWord w = line_word(r.line);
    EXPECT_EQ(w.word, r.word);
    EXPECT_EQ(w.indented, r.indented);
    EXPECT_EQ(w.quoted, r.quoted);
    EXPECT_EQ(w.remark, r.remark);
    EXPECT_EQ(w.invisible, r.invisible);
  }
}

// The word as the line writes it shows the quotes that keep it from being
// read: all the opening quotes, and the quotes right after the word, or only
// the opening ones where more text follows inside the cell.
TEST(LineWords, TheWordAsWrittenKeepsItsQuotes) {
  struct Row {
    const char* line;
    const char* written;
  };
  const Row rows[] = {
      {":fpet 2.0", ":fpet"},
      {"  :fpet 2.0", ":fpet"},
      {"\":GlobalParameters\"", "\":GlobalParameters\""},
      {"\":a1\",\"  -999.0\"", "\":a1\""},
      // A cell that holds quotes, quoted again as a spreadsheet saves it.
      {"\"\"\":fmadjust\"\"\",0.1", "\"\"\":fmadjust\"\"\""},
      {"\":EndGlobalParameters  # end\"", "\":EndGlobalParameters"},
      {"\":iopt                  0\"", "\":iopt"},
      {"\":ak2,\"", "\":ak2"},
      {"':fmadjust' 0.1", "':fmadjust'"},
      {",,\":EndSnowParameters\",,", "\":EndSnowParameters\""},
      {"\xC2\xA0\":pwrlow\" 0.5", "\":pwrlow\""},
      {"\":fmadjust", "\":fmadjust"},  // a quote left open
      {"\"  :fmadjust              0.1\"", "\"  :fmadjust"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(line_word(r.line).written, r.written);
  }
}

TEST(LineWords, OnlyTheStartOfALongLineIsLookedAt) {
  // A word past the columns a marker can stand in is no word of the line.
  const std::string far = std::string(ParameterStore::kParLineLength, ' ') + ":EndSnowParameters";
  EXPECT_EQ(line_word(far).word, "");
  const std::string longWord(100000, 'x');
  EXPECT_EQ(line_word(longWord).word.size(), ParameterStore::kParLineLength);
  // The quotes around a long word too.
  const std::string quotedLong = "\"" + longWord + "\"";
  EXPECT_EQ(line_word(quotedLong).written, quotedLong.substr(0, ParameterStore::kParLineLength));
}

TEST(LineWords, AWordIsWholeUpToACellSeparatorAndAKeywordWithItsCommaWherever) {
  struct Row {
    const char* text;
    const char* word;
    bool whole;
  };
  const Row rows[] = {
      {":fpet 2.0", ":fpet", true},       {":fpet,2.0", ":fpet", true},  {":fpet\t2.0", ":fpet", true},
      {":fpet", ":fpet", true},           {":fpetdlt 1.0", ":fpet", false}, {":fpe", ":fpet", false},
      {":ak,12.0,6.0", ":ak,", true},     {":ak, 12.0", ":ak,", true},   {":ak 12.0", ":ak,", false},
      {":akfs 12.0", ":ak,", false},      {":fpet/2.0", ":fpet", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " / " + r.word);
    EXPECT_EQ(begins_with_word(r.text, r.word), r.whole);
  }
  EXPECT_EQ(first_word(":ak,12.0"), ":ak");
  EXPECT_EQ(first_word(":pwr/dlt 1.0"), ":pwr/dlt");
  EXPECT_EQ(keyword_name(":ak,"), ":ak");
  EXPECT_EQ(keyword_name(":fpet"), ":fpet");
}

}  // namespace
}  // namespace kv::testing
