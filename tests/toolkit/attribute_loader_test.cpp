#include "toolkit/attribute_loader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv {
namespace {

using namespace std::string_literals;

using Grid = std::vector<float>;

// Loads `body` (the file's lines after the header) for `attributes` attributes
// of an nx by ny grid; the unit is left where the loader leaves it.
struct Loaded {
  MemoryFileSystem fs;
  Units units{fs};
  EnSimParam header;
  AttributeLoadReport report;

  Loaded(const std::string& body, int attributes, std::int32_t nx, std::int32_t ny) {
    fs.files["basin_shd.r2c"] = body;
    if (units.open_read(31, "basin_shd.r2c") != 0) throw std::logic_error("open");
    INITENSIMPARAM(header);
    header.attCount = attributes;
    report = LOADATTRIBUTEDATA(header, nx, ny, 31, units);
  }

  Grid values(int i) const {
    const Array1<float>& v = header.ATTLIST(i).VAL;
    return Grid(v.begin(), v.end());
  }
};

// The stop or run-time error that loading `body` ends with.
RunStop load_failure(const std::string& body, int attributes, std::int32_t nx, std::int32_t ny) {
  try {
    Loaded loaded(body, attributes, nx, ny);
  } catch (const RunStop& stop) {
    return stop;
  }
  ADD_FAILURE() << "the load did not end the run";
  return RunStop(StopKind::Stop, "");
}

struct BlockCase {
  const char* name;
  const char* body;
  std::vector<Grid> expected;  // one grid per attribute
};

TEST(AttributeLoader, BlocksFillTheValueGridsRowByRow) {
  // Two attributes on a 3 by 2 grid.
  const Grid first{1, 2, 3, 4, 5, 6};
  const Grid second{7, 8, 9, 10, 11, 12};
  const BlockCase cases[] = {
      {"plain blocks", "1 2 3\n4 5 6\n7 8 9\n10 11 12\n", {first, second}},
      {"comment line before each block", "# rank\n1 2 3\n4 5 6\n#next\n7 8 9\n10 11 12\n",
       {first, second}},
      {"blank lines before a comment line and between rows",
       "#a\n1 2 3\n\n4 5 6\n\n\n#b\n7 8 9\n10 11 12\n", {first, second}},
      {"commas and tabs as separators", "1,2,3\n4\t5 , 6\n7,8,9\n10,11,12\n", {first, second}},
      {"row over two lines", "1 2\n3\n4\n5 6\n7 8 9\n10\n11 12\n", {first, second}},
      {"values after the row's last are ignored", "1 2 3 99\n4 5 6 98 97\n7 8 9 0\n10 11 12 -1\n",
       {first, second}},
      {"CR LF line ends", "1 2 3\r\n4 5 6\r\n7 8 9\r\n10 11 12\r\n", {first, second}},
      // With a comment line before the first block only, the second block's
      // first row is taken as its comment line and its last row stays unset.
      {"comment line before the first block only", "#a\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n",
       {first, {10, 11, 12, 0, 0, 0}}},
      // A "#" not in column 1 marks nothing: that line is a row that fails.
      {"comment sign not in column 1", " # a\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n",
       {{0, 0, 0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}}},
      // A short row runs on into the next line; the end of the file leaves the
      // remaining rows and attributes at zero.
      {"short row takes values from the next line", "1 2\n4 5 6\n7 8 9\n",
       {{1, 2, 4, 7, 8, 9}, {0, 0, 0, 0, 0, 0}}},
      {"file ends inside the second block", "1 2 3\n4 5 6\n7 8\n", {first, {7, 8, 0, 0, 0, 0}}},
      // A bad value or a slash ends that row only.
      {"bad value ends its row", "1 x 3\n4 5 6\n7 8 9\n10 11 12\n", {{1, 0, 0, 4, 5, 6}, second}},
      {"slash ends its row", "1 /\n4 5 6\n7 8 9 / 13\n10 11 12\n", {{1, 0, 0, 4, 5, 6}, second}},
      // A quote where a value is wanted is a bad value on its own line: the
      // read does not run on through later lines to find the closing quote,
      // so the next row is read from the line after it.
      {"quote in a row", "1 2 3\n4 5 '6\n7' 8 9\n10 11 12\n13 14 15\n",
       {{1, 2, 3, 4, 5, 0}, {0, 0, 0, 10, 11, 12}}},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded loaded(c.body, 2, 3, 2);
    ASSERT_EQ(loaded.header.attCount, 2);
    EXPECT_EQ(loaded.values(1), c.expected[0]);
    EXPECT_EQ(loaded.values(2), c.expected[1]);
  }
}

TEST(AttributeLoader, LeavesTheUnitAfterTheLastRowAndTouchesNoFurtherEntry) {
  Loaded loaded("#a\n1.5 -2\n#b\n3e2 4\nafter\n", 2, 2, 1);
  EXPECT_EQ(loaded.values(1), (Grid{1.5f, -2.0f}));
  EXPECT_EQ(loaded.values(2), (Grid{300.0f, 4.0f}));
  EXPECT_FALSE(loaded.header.ATTLIST(3).VAL.allocated());
  std::string line;
  ASSERT_EQ(loaded.units.read_line(31, line), 0);
  EXPECT_EQ(line, "after");
}

TEST(AttributeLoader, NoAttributesReadsOnlyTheLookAheadLine) {
  Loaded loaded("1 2 3\n", 0, 0, 0);  // extents are not needed when nothing is loaded
  EXPECT_FALSE(loaded.header.ATTLIST(1).VAL.allocated());
  std::string line;
  ASSERT_EQ(loaded.units.read_line(31, line), 0);
  EXPECT_EQ(line, "1 2 3");
}

TEST(AttributeLoader, MissingBodyOrCommentLineIsARunTimeError) {
  struct Case {
    const char* body;
    int attributes;
    const char* message;
  };
  const Case cases[] = {
      {"", 0, "basin_shd.r2c:1: end of file"},
      {"", 2, "basin_shd.r2c:1: end of file"},
      {"#a\n1 2\n", 2, "basin_shd.r2c:3: end of file"},
      {"#a\n1 2\n\n\n", 2, "basin_shd.r2c:4: end of file at item 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const RunStop stop = load_failure(c.body, c.attributes, 2, 1);
    EXPECT_EQ(stop.exit_status(), 2);
    EXPECT_STREQ(stop.what(), c.message);
  }
}

TEST(AttributeLoader, GridExtentsAreCheckedBeforeAnythingIsAllocated) {
  struct Case {
    std::int32_t nx, ny;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {1, 1, ""},
      {65536, 32768, ""},  // 2^31 cells
      {0, 5,
       "Error in basin_shd.r2c: the grid needs :xcount and :ycount of at least 1, found xcount 0 "
       "and ycount 5"},
      {5, -2,
       "Error in basin_shd.r2c: the grid needs :xcount and :ycount of at least 1, found xcount 5 "
       "and ycount -2"},
      {65536, 32769,
       "Error in basin_shd.r2c: the grid of 65536 x 32769 = 2147549184 cells is larger than the "
       "2147483648 cells the program can hold"},
      {2147483647, 2147483647,
       "Error in basin_shd.r2c: the grid of 2147483647 x 2147483647 = 4611686014132420609 cells is "
       "larger than the 2147483648 cells the program can hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (*c.message == '\0') {
      EXPECT_NO_THROW(check_grid_extents(c.nx, c.ny, "basin_shd.r2c   "));
      continue;
    }
    try {
      check_grid_extents(c.nx, c.ny, "basin_shd.r2c   ");
      FAIL() << "accepted";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.exit_status(), 1);
      EXPECT_STREQ(stop.what(), c.message);
    }
  }
  // The loader applies the check before it reserves a grid.
  const RunStop stop = load_failure("1 2 3\n", 1, 0, 3);
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(),
               "Error in basin_shd.r2c: the grid needs :xcount and :ycount of at least 1, found "
               "xcount 0 and ycount 3");
}

TEST(AttributeLoader, ALowerGridLimitRefusesTheGridItExceeds) {
  try {
    check_grid_extents(300, 300, "basin_shd.r2c", 65536);
    FAIL() << "accepted";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_STREQ(stop.what(),
                 "Error in basin_shd.r2c: the grid of 300 x 300 = 90000 cells is larger than the 65536 "
                 "cells the program can hold");
  }
  EXPECT_NO_THROW(check_grid_extents(256, 256, "basin_shd.r2c", 65536));
}

TEST(AttributeLoader, AFileThatEndsEarlyLeavesEveryLaterRowAtZeroWithoutReadingOn) {
  // A truncated file of a very tall grid: once the file has ended no row is
  // tried again (before, each of the 50 million missing rows of each attribute
  // was read and failed in turn).
  Loaded loaded("1\n2\n", 2, 1, 50000000);
  const Array1<float>& first = loaded.header.ATTLIST(1).VAL;
  EXPECT_EQ(first(1), 1.0f);
  EXPECT_EQ(first(2), 2.0f);
  EXPECT_EQ(first(3), 0.0f);
  EXPECT_EQ(first(50000000), 0.0f);
  EXPECT_EQ(loaded.header.ATTLIST(2).VAL(1), 0.0f);
  EXPECT_EQ(loaded.header.ATTLIST(2).VAL.extent(), 50000000);
  EXPECT_EQ(loaded.report.endAttribute, 1);
  EXPECT_EQ(loaded.report.endRowsRead, 2);
  EXPECT_EQ(loaded.report.endLine, 2);
}

// Every field of a report as one text, so that a failing case shows them all.
std::string describe(const AttributeLoadReport& r) {
  std::ostringstream out;
  out << "end: attribute " << r.endAttribute << ", " << r.endRowsRead << " rows" << (r.endInsideRow ? " and part" : "")
      << ", line " << r.endLine << "; cut short: " << r.shortRows << ", attribute " << r.shortAttribute << " row "
      << r.shortRow << " line " << r.shortLine << " cause " << static_cast<int>(r.shortCause) << " value '"
      << r.shortValue << "'; remarks from line " << r.remarkLayoutLine << ", values at attribute "
      << r.valueRemarkAttribute << " line " << r.valueRemarkLine << "; surplus: attribute " << r.surplusAttribute
      << " row " << r.surplusRow << " lines " << r.surplusFirstLine << "-" << r.surplusLastLine << " took "
      << r.surplusTaken << " passed " << r.surplusNumbers << "; NUL bytes: line " << r.nulLine << " offset "
      << static_cast<long long>(r.nuls.offset) << " count " << r.nuls.count << ", " << r.nulFurtherLines
      << " further lines";
  return out.str();
}

// The report says where the file ended, which row a bad value or a slash cut
// short first, which remark line holds values and which row's last line holds
// numbers the row does not take, and the first line of the rows that holds a
// NUL byte; a file that holds every row whole, as it is
// read, reports nothing, however its rows are laid out.
TEST(AttributeLoader, ReportsWhereTheRowsRanOutWereCutShortOrLeftNumbers) {
  struct Case {
    const char* name;
    const char* body;
    AttributeLoadReport expected;
  };
  using Cut = AttributeLoadReport::RowCut;
  const auto end = [](std::int32_t attribute, std::int32_t rows, bool inside, long line,
                      AttributeLoadReport r = {}) {
    r.endAttribute = attribute;
    r.endRowsRead = rows;
    r.endInsideRow = inside;
    r.endLine = line;
    return r;
  };
  const auto cut = [](std::int32_t count, std::int32_t attribute, std::int32_t row, long line, Cut cause,
                      const char* value) {
    AttributeLoadReport r;
    r.shortRows = count;
    r.shortAttribute = attribute;
    r.shortRow = row;
    r.shortLine = line;
    r.shortCause = cause;
    r.shortValue = value;
    return r;
  };
  const auto remarks = [](long layoutLine, std::int32_t attribute = 0, long line = 0) {
    AttributeLoadReport r;
    r.remarkLayoutLine = layoutLine;
    r.valueRemarkAttribute = attribute;
    r.valueRemarkLine = line;
    return r;
  };
  const auto surplus = [](std::int32_t attribute, std::int32_t row, long first, long last, std::int32_t taken,
                          std::int32_t passed, AttributeLoadReport r = {}) {
    r.surplusAttribute = attribute;
    r.surplusRow = row;
    r.surplusFirstLine = first;
    r.surplusLastLine = last;
    r.surplusTaken = taken;
    r.surplusNumbers = passed;
    return r;
  };
  const auto nul = [](long line, std::size_t offset, std::size_t count, std::int32_t further,
                      AttributeLoadReport r = {}) {
    r.nulLine = line;
    r.nuls.offset = offset;
    r.nuls.count = count;
    r.nulFurtherLines = further;
    return r;
  };
  const Case cases[] = {
      {"every row whole", "1 2 3\n4 5 6\n7 8 9\n10 11 12\n", {}},
      {"last line without its line end", "1 2 3\n4 5 6\n7 8 9\n10 11 12", {}},
      {"rows over several lines, blank lines, a slash or a word after the values",
       "1\n2 3\n\n4 5 6 / 7\n7,8\n9\n\t10 11 12 x 13\n", {}},
      {"remarks, commas and blanks after the values", "1 2 3 # rank 4\n4 5 6,,,\n7 8 9 \t \n10 11 12 'a' 5\n", {}},
      {"comment line before each block", "#a\r\n1 2 3\r\n4 5 6\r\n# b\r\n7 8 9\r\n10 11 12\r\n", remarks(1)},
      {"an indented remark", "#a\n1 2 3\n4 5 6\n\n   # b\n7 8 9\n10 11 12\n", remarks(1)},
      {"a word as remark", "#a\n1 2 3\n4 5 6\nAttribute 2\n7 8 9\n10 11 12\n", remarks(1)},
      {"an attribute's number and name as remark", "#1 Rank\n1 2 3\n4 5 6\n2 Next\n7 8 9\n10 11 12\n", remarks(1)},
      {"ends at a block start", "1 2 3\n4 5 6", end(2, 0, false, 2)},
      {"ends after a row of the second block", "1 2 3\n4 5 6\n7 8 9\n", end(2, 1, false, 3)},
      {"ends inside a row", "1 2 3\n4 5 6\n7 8 9\n10 1", end(2, 1, true, 4)},
      {"ends in blank lines before a row", "1 2 3\n4 5 6\n7 8 9\n\n \n", end(2, 1, false, 5)},
      {"ends inside the first row of a row over two lines", "1 2\n", end(1, 0, true, 1)},
      {"bad value", "1 2 3\n4 x 6\n7 8 9\n10 11 12\n", cut(1, 1, 2, 2, Cut::BadValue, "x")},
      {"number beyond the real range", "1 2 3\n4 5 6\n7 8 9\n1e39 11 12\n", cut(1, 2, 2, 4, Cut::OutOfRange, "1e39")},
      {"slash, then a bad value on a row's second line", "1 2 /\n4 5\nx 6\n7 8 9\n10 11 12\n",
       cut(2, 1, 1, 1, Cut::Slash, "")},
      {"a bad value after numbers the row does not take", "1 2 3 4 x\n4 5 6\n7 8 9\n10 11 12\n",
       surplus(1, 1, 1, 1, 0, 1)},
      // A row cut short is named for that alone.
      {"a row cut short with numbers after the cut", "1 x 3 4 5\n4 5 6\n7 8 9\n10 11 12\n",
       cut(1, 1, 1, 1, Cut::BadValue, "x")},
      // The first row that leaves numbers on its last line, with what it
      // took there.
      {"a value too many, twice", "1 2 3\n4 5 6 7\n7 8 9 10 11\n10 11 12\n", surplus(1, 2, 2, 2, 0, 1)},
      {"numbers, then a remark", "1 2 3 4 5 # 6 7\n4 5 6\n7 8 9\n10 11 12\n", surplus(1, 1, 1, 1, 0, 2)},
      {"a value short", "1 2 3\n4 5\n7 8 9\n10 11 12\n", surplus(1, 2, 2, 3, 1, 2, end(2, 1, false, 4))},
      {"a row over two lines, a value too many on its second", "1 2\n3 4\n4 5 6\n7 8 9\n10 11 12\n",
       surplus(1, 1, 1, 2, 1, 1)},
      {"a value short after blank lines", "1 2 3\n4 5\n\n\n7 8 9\n10 11 12\n",
       surplus(1, 2, 2, 5, 1, 2, end(2, 1, false, 6))},
      {"a repeat factor that gives more than the row takes", "1 2 3*7\n4 5 6\n7 8 9\n10 11 12\n",
       surplus(1, 1, 1, 1, 0, 2)},
      {"a repeat factor that runs on", "1 2\n2*3 4\n7 8 9\n10 11 12\n",
       surplus(1, 1, 1, 2, 1, 2, end(2, 1, false, 4))},
      // With a comment line before the first block only, the second block's
      // first row is read as its remark.
      {"comment line before the first block only", "#a\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n",
       end(2, 1, false, 5, remarks(1, 2, 4))},
      {"a row as a remark after blank lines", "#a\n1 2 3\n4 5 6\n\n,7 8 9\n10 11 12\n13 14 15\n",
       remarks(1, 2, 5)},
      {"a row with a remark after it as a remark", "#a\n1 2 3\n4 5 6\n7 8 9 # row 1\n10 11 12\n13 14 15\n",
       remarks(1, 2, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(Loaded(c.body, 2, 3, 2).report), describe(c.expected));
  }
  // NUL bytes in a row's first and further lines, not in a remark line; a
  // NUL byte is a character of the value it stands in.
  AttributeLoadReport inValue = nul(3, 3, 1, 0, cut(1, 1, 2, 3, Cut::BadValue, ""));
  inValue.shortValue = "5\0"s;
  inValue.remarkLayoutLine = 1;
  const struct {
    const char* name;
    std::string body;
    AttributeLoadReport expected;
  } nulCases[] = {
      {"NUL bytes after a row's values and in a row's second line",
       "#a\0\n1 2 3\n4 5 6 \0\0\n# b\n7\n8 9 \0\n10 11 12\n"s, nul(3, 6, 2, 1, remarks(1))},
      {"a NUL byte in a value", "#a\n1 2 3\n4 5\0 6\n# b\n7 8 9\n10 11 12\n"s, inValue},
  };
  for (const auto& c : nulCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(Loaded(c.body, 2, 3, 2).report), describe(c.expected));
  }
}

TEST(AttributeLoader, LeadingNumbersCountsTheValuesBeforeTheFirstItemThatIsNoNumber) {
  struct Case {
    const char* text;
    std::int32_t numbers;
  };
  const Case cases[] = {
      {"", 0},
      {"   \t ", 0},
      {" 1 2.5, -3e2 4d0", 4},
      {",, 7 ,", 1},
      {"2*5 1", 3},
      {"2* 1", 1},
      {"1 2 # 3 4", 2},
      {"1 / 2", 1},
      {"'4' 5", 0},
      {"x 5", 0},
      {"NaN inf 1e39", 2},
      {"1.2.3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leading_numbers(c.text), c.numbers);
  }
  EXPECT_EQ(leading_numbers("1 2 3", 1), 1);
}

TEST(AttributeLoader, ALineHoldsValuesWhenItHoldsNothingButNumbersBeforeARemark) {
  struct Case {
    const char* text;
    bool values;
  };
  const Case cases[] = {
      {"1 2 3", true},       {" 1, 2.5,,-3e2", true}, {"7 8 9 # row 1", true}, {"7 8 / 9 x", true},
      {"2*5", true},         {"", false},              {"  ,, ", false},        {"# 1 2 3", false},
      {"2 Next", false},     {"3 DA # drainage", false}, {"Attribute 2", false}, {"1 2 '3'", false},
      {"1e39 2", false},     {"/ 1 2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(holds_values(c.text), c.values);
  }
}

}  // namespace
}  // namespace kv
