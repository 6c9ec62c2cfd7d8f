#include "watershed/header_end_look_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/file_system.h"

namespace kv::test {
namespace {

// The lines below a line that ended the header, up to the first ":endheader"
// line (as the reader takes it) or the first row of numbers, and the unit
// left where the attribute rows begin: the next read gives the line after
// the stray line, counted as such, whether the look-ahead read one line
// (a step back), several, or ran to the end of the file (read again from the
// file's start).
TEST(HeaderEndLookAhead, FindsTheEndLineAndTheKeywordsBelowAStrayLineAndLeavesTheUnitAtTheRows) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // the stray line is line 3
    long endHeaderLine;
    long countLine;
    long iakLine;
    std::string iakText;
  };
  const Case cases[] = {
      {"keywords, then :EndHeader",
       {":xCount 3", "# tools", "Tanager classes", ":NumGridsInBasin 4", ":AttributeName 8 IAK", ":EndHeader",
        "1 2 3"},
       6, 4, 5, ":AttributeName 8 IAK"},
      {":EndHeader indented, in capitals, with words after it",
       {"", "", "AttributeName 14 crops", "", "\t  :ENDHEADER of the Tanager grid", "1 2 3"}, 5, 0, 0, ""},
      {"the first of two :EndHeader lines, a remark one passed over",
       {"", "", "stray", "# :EndHeader", ":endheaders", ":EndHeader", ":EndHeader", "1"}, 6, 0, 0, ""},
      {"a row of numbers ends the stretch",
       {"", "", "stray", "-1 2 3", ":EndHeader", ":NumGridsInBasin 4"}, 0, 0, 0, ""},
      {"text lines and a row beginning with a value that is no number are passed over",
       {"", "", "stray", "from the 2019 map", "x 2 3", ":NumGridsInBasin 4", ".5", ":EndHeader"}, 0, 6, 0, ""},
      {"no row and no :EndHeader: to the end of the file",
       {"", "", "stray", ":numgridsinbasin 4", "# end"}, 0, 4, 0, ""},
      {"the stray line is the first row",
       {":xCount 3", ":yCount 1", "1 2 3", "4 5 6", ":EndHeader"}, 0, 0, 0, ""},
      {"the stray line is the last line", {"", "", "stray"}, 0, 0, 0, ""},
      {"the first attribute line that names IAK as the mapping compares names",
       {"", "", "stray", ":AttributeName x IAK", ":AttributeName 7 IAK_1", ":AttributeName 8",
        ":attributename  9  'iak'  river classes", ":AttributeName 10 IAK", "1"},
       0, 0, 7, ":attributename 9 'iak'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "\xEF\xBB\xBF";  // read again from the start, the byte-order mark is passed over again
    for (const std::string& line : c.lines) text += line + "\n";
    MemoryFileSystem fs;
    fs.files["basin/x.r2c"] = text;
    Units units(fs);
    ASSERT_EQ(units.open_read(31, "basin\\x.r2c"), 0);
    std::string line;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(units.read_line(31, line), 0);

    const HeaderEndLookAhead below = look_past_header_end(units, 31);
    EXPECT_EQ(below.strayLine, 3);
    EXPECT_EQ(below.endHeaderLine, c.endHeaderLine);
    EXPECT_EQ(below.countLine, c.countLine);
    EXPECT_EQ(below.iakLine, c.iakLine);
    EXPECT_EQ(below.iakText, c.iakText);

    EXPECT_EQ(units.line_number(31), 3);
    if (c.lines.size() == 3) {
      EXPECT_EQ(units.read_line(31, line), -1);
      continue;
    }
    ASSERT_EQ(units.read_line(31, line), 0);
    EXPECT_EQ(line, c.lines[3]);
    EXPECT_EQ(units.line_number(31), 4);
    // The attribute loader reads its first line and steps back over it.
    EXPECT_TRUE(units.backspace(31));
    ASSERT_EQ(units.read_line(31, line), 0);
    EXPECT_EQ(line, c.lines[3]);
  }
}

}  // namespace
}  // namespace kv::test
