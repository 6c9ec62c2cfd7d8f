/*
 * Tests the column-metadata parsers of each table kind by feeding them single header lines through
 * parse_line, which builds the keyword, its trimmed length, the rest of the line and a context
 * with a location for messages. As the tests show, a parser returns 1 when it handles the keyword,
 * 0 when its kind does not know it, and -1 when the value is blank. colCount follows the latest
 * line's value count, while each keyword sizes only its own array. Unreadable values stop the run
 * with a RunStop of kind RuntimeError.
 */
#include "toolkit/tb0_column_metadata.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {
namespace {

// Location that opens every error message; the expected texts in UnreadableValuesAreRunTimeErrors
// begin with it.
constexpr std::string_view kWhere = "resv.tb0:6";

// Handles one column line as a table reader would: split it into keyword and
// rest, fold the keyword, hand both to `parse`.
template <typename Parse>
int parse_line(std::string_view line, Parse parse) {
  // Fixed-width blank buffers for SPLITLINE; the 40000-character rest holds the roughly
  // 32780-character line built in OnlyTheFirst32768CharactersOfAValueCount.
  std::string KEYWORD(128, ' ');
  std::string subString(40000, ' ');
  SPLITLINE(line, KEYWORD, subString);
  TOLOWERCASE(KEYWORD);
  const auto keyLen = static_cast<std::int32_t>(trimmed_length(KEYWORD));
  // A fresh console for each line, dropped on return, so nothing a parser writes to it outlives
  // the call or is checked.
  MemoryConsole console;
  return parse(std::string_view(KEYWORD), keyLen, std::string_view(subString),
               HeaderLineContext{console, kWhere});
}

// Binds parse_line to the generic tb0 parser.
int generic(TB0ColumnMetaData& header, std::string_view line) {
  return parse_line(line, [&](auto k, auto n, auto s, const auto& c) {
    return PARSETB0COLUMNMETADATA(header, k, n, s, c);
  });
}

// Binds parse_line to the reservoir parser, which also knows the coefficient keywords.
int resv(ResvColumnMetaData& header, std::string_view line) {
  return parse_line(line, [&](auto k, auto n, auto s, const auto& c) {
    return PARSERESVCOLUMNMETADATA(header, k, n, s, c);
  });
}

// Array contents for comparison; texts without their trailing blanks, which
// are checked to fill the array's text width.
std::vector<std::string> texts(const Array1<std::string>& a, std::size_t width) {
  // Each entry must be padded to exactly `width`; for example, COLTYPE holds 8 characters, so
  // "Reservoir" comes back as "Reservoi".
  std::vector<std::string> out;
  for (const std::string& s : a) {
    EXPECT_EQ(s.size(), width);
    out.emplace_back(trimmed(s));
  }
  return out;
}
template <typename T>
std::vector<T> values(const Array1<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}

using Names = std::vector<std::string>;
using Reals = std::vector<float>;
using Doubles = std::vector<double>;

TEST(TB0ColumnMetaData, EachLineSizesOnlyItsOwnArray) {
  TB0ColumnMetaData h;
  EXPECT_EQ(h.colCount, 0);
  EXPECT_FALSE(h.COLNAME.allocated());

  EXPECT_EQ(generic(h, ":ColumnName Q1 Q2 Q3"), 1);
  EXPECT_EQ(h.colCount, 3);
  EXPECT_EQ(texts(h.COLNAME, 64), (Names{"Q1", "Q2", "Q3"}));

  // The tab separates values like a blank. colCount drops to 2 while COLNAME keeps its 3 entries,
  // since only the line's own array is resized.
  EXPECT_EQ(generic(h, ":columnlocationx 1.5\t2.5"), 1);
  EXPECT_EQ(h.colCount, 2);
  EXPECT_EQ(values(h.COLLOCX), (Reals{1.5f, 2.5f}));
  EXPECT_EQ(texts(h.COLNAME, 64), (Names{"Q1", "Q2", "Q3"}));

  // A blank value changes nothing.
  EXPECT_EQ(generic(h, ":columnname   "), -1);
  EXPECT_EQ(h.colCount, 2);
  EXPECT_EQ(texts(h.COLNAME, 64), (Names{"Q1", "Q2", "Q3"}));

  EXPECT_EQ(generic(h, ":columnname A B"), 1);
  EXPECT_EQ(texts(h.COLNAME, 64), (Names{"A", "B"}));

  // Types only through ":columclasscount", cut to 8 characters.
  EXPECT_EQ(generic(h, ":columclasscount Reservoir 'Lake'"), 1);
  EXPECT_EQ(texts(h.COLTYPE, 8), (Names{"Reservoi", "Lake"}));
  // 0 means the generic parser does not handle this keyword at all, so colCount stays 2.
  EXPECT_EQ(generic(h, ":columntype Lake"), 0);
  EXPECT_EQ(h.colCount, 2);

  // Commas without blanks make one word: one value is read.
  EXPECT_EQ(generic(h, ":columnlocationy 1,2,3"), 1);
  EXPECT_EQ(h.colCount, 1);
  EXPECT_EQ(values(h.COLLOCY), (Reals{1.0f}));

  // Signs and exponents are read: "4e2" gives 400.
  EXPECT_EQ(generic(h, ":columnlocationx1 -3 4e2"), 1);
  EXPECT_EQ(generic(h, ":columnlocationy1 7"), 1);
  EXPECT_EQ(values(h.COLLOCX1), (Reals{-3.0f, 400.0f}));
  EXPECT_EQ(values(h.COLLOCY1), (Reals{7.0f}));

  // Initialising again resets only the count.
  INITTB0COLUMNMETADATA(h);
  EXPECT_EQ(h.colCount, 0);
  // Arrays keep their contents after initialising; only colCount returns to 0.
  EXPECT_EQ(texts(h.COLNAME, 64), (Names{"A", "B"}));
  EXPECT_EQ(values(h.COLLOCX), (Reals{1.5f, 2.5f}));
}

TEST(TB0ColumnMetaData, ColumnUnitsResetElevationsAndASlashEndsTheValues) {
  struct Case {
    std::vector<std::string> lines;
    Names units;
    Reals elevation;
  };
  // Traced: in the first case, the units line of 3 words rebuilds ELEVATION as three -999 entries,
  // and the slash in "m3/s" ends the values, so the last two units stay blank. In the second,
  // elevations read after the units survive. In the third, "5 / 7" gives 5 then zeros, the array
  // still sized by the 3 words. In the fourth, 20 u's are cut to the 16-character unit width.
  const Case cases[] = {
      {{":elevation 10 20 30", ":columnunits m3/s cms cms"}, {"m3", "", ""},
       {-999.0f, -999.0f, -999.0f}},
      {{":columnunits m m", ":elevation 10 20 30"}, {"m", "m"}, {10.0f, 20.0f, 30.0f}},
      {{":columnunits cms cms cms", ":elevation 5 / 7"}, {"cms", "cms", "cms"}, {5.0f, 0.0f, 0.0f}},
      {{":columnunits " + std::string(20, 'u') + " m"}, {std::string(16, 'u'), "m"},
       {-999.0f, -999.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    TB0ColumnMetaData h;
    // ASSERT stops a case at the first line not handled, so its final checks never run on a
    // half-built header.
    for (const std::string& line : c.lines) ASSERT_EQ(generic(h, line), 1) << line;
    EXPECT_EQ(texts(h.COLUNITS, 16), c.units);
    EXPECT_EQ(values(h.ELEVATION), c.elevation);
  }
}

TEST(TB0ColumnMetaData, OnlyTheFirst32768CharactersOfAValueCount) {
  std::string value;
  for (int i = 0; i < 16384; ++i) value += "1 ";  // exactly 32768 characters
  TB0ColumnMetaData h;
  // The trailing "2 3" falls past the limit, so 16384 values are counted and the last entry is the
  // final "1".
  EXPECT_EQ(generic(h, ":elevation " + value + "2 3"), 1);
  EXPECT_EQ(h.colCount, 16384);
  EXPECT_EQ(h.ELEVATION.extent(), 16384);
  EXPECT_EQ(h.ELEVATION(16384), 1.0f);
}

TEST(TB0ColumnMetaData, UnreadableValuesAreRunTimeErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {":columnlocationx 1.5 east", "resv.tb0:6: values of :columnlocationx: bad real number "
                                    "\"east\" for item 2"},
      // Three words, but the quoted name reads as one value.
      {":columnname \"Bow River\" Elbow", "resv.tb0:6: values of :columnname: end of record at "
                                          "item 3"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    TB0ColumnMetaData h;
    try {
      generic(h, line);
      ADD_FAILURE() << "no error";
    } catch (const RunStop& e) {
      EXPECT_EQ(e.kind(), StopKind::RuntimeError);
      // what() carries the whole message, location and keyword included.
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// Which table kinds know which keyword: result of each kind's parser.
TEST(TB0ColumnMetaData, EachTableKindKnowsItsOwnColumns) {
  struct Kind {
    const char* name;
    std::function<int(const std::string&)> parse;
  };
  TB0ColumnMetaData tb0;
  FlowColumnMetaData flow;
  DivColumnMetaData div;
  ResvInColumnMetaData resvIn;
  ResvColumnMetaData resvh;
  RagColumnMetaData rag;
  CourseColumnMetaData course;
  LvlColumnMetaData lvl;
  // Each Kind captures its header by reference, so every parse writes into the locals above, which
  // outlive `kinds`; the table rows therefore accumulate values across lines.
  auto kind = [](const char* label, auto& header, auto parser) {
    return Kind{label, [&header, parser](const std::string& line) {
                  return parse_line(line, [&](auto k, auto n, auto s, const auto& c) {
                    return parser(header, k, n, s, c);
                  });
                }};
  };
  const Kind kinds[] = {
      kind("tb0", tb0, PARSETB0COLUMNMETADATA),   kind("flow", flow, PARSEFLOWCOLUMNMETADATA),
      kind("div", div, PARSEDIVCOLUMNMETADATA),   kind("resvin", resvIn, PARSERESVINCOLUMNMETADATA),
      kind("resv", resvh, PARSERESVCOLUMNMETADATA), kind("rag", rag, PARSERAGCOLUMNMETADATA),
      kind("course", course, PARSECOURSECOLUMNMETADATA),
      kind("lvl", lvl, PARSELVLCOLUMNMETADATA),
  };
  struct Row {
    const char* line;
    std::vector<int> results;  // in the order of `kinds`
  };
  // The ":value1" row with no values gives -1 only where the keyword is known and 0 elsewhere, so
  // an unknown keyword is reported before the value is looked at.
  const Row rows[] = {
      //                         tb0 flow div resvin resv rag course lvl
      {":columnname a b", /**/ {1, 1, 1, 1, 1, 1, 1, 1}},
      {":elevation 1 2", /***/ {1, 1, 1, 1, 1, 1, 1, 1}},
      {":coeff1 1 2", /******/ {0, 1, 0, 0, 1, 0, 0, 0}},
      {":coeff4 1 2", /******/ {0, 1, 0, 0, 1, 0, 0, 0}},
      {":coeff5 1 2", /******/ {0, 0, 0, 0, 1, 0, 0, 0}},
      {":coeff7 1 2", /******/ {0, 0, 0, 0, 1, 0, 0, 0}},
      {":coeff8 1 2", /******/ {0, 0, 0, 0, 0, 0, 0, 0}},
      {":value1 1 2", /******/ {0, 1, 1, 1, 0, 0, 0, 0}},
      {":value1", /**********/ {0, -1, -1, -1, 0, 0, 0, 0}},
      {":columntype a b", /**/ {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
      EXPECT_EQ(kinds[i].parse(row.line), row.results[i]) << row.line << " / " << kinds[i].name;
    }
  }
  // These hold the "1 2" of the matching rows: the later blank ":value1" line changes nothing, and
  // the reservoir keeps COLCOEFF5 as double and COLCOEFF7 as float.
  EXPECT_EQ(values(flow.COLCOEFF4), (Reals{1.0f, 2.0f}));
  EXPECT_EQ(values(div.COLVALUE1), (Reals{1.0f, 2.0f}));
  EXPECT_EQ(values(resvIn.COLVALUE1), (Reals{1.0f, 2.0f}));
  EXPECT_EQ(values(resvh.COLCOEFF5), (Doubles{1.0, 2.0}));
  EXPECT_EQ(values(resvh.COLCOEFF7), (Reals{1.0f, 2.0f}));
}

TEST(TB0ColumnMetaData, ReservoirFirstTwoCoefficientsAreKeptAndGrown) {
  struct Case {
    std::vector<const char*> lines;
    std::int32_t colCount;
    Doubles coeff1, coeff2, coeff3;
  };
  const Case cases[] = {
      // A shorter line replaces the leading entries of COLCOEFF1 and COLCOEFF2.
      {{":coeff1 1 2 3", ":coeff1 4 5"}, 2, {4, 5, 3}, {}, {}},
      {{":coeff2 1 2 3", ":coeff2 6"}, 1, {}, {6, 2, 3}, {}},
      // A longer line grows the array: old entries carried, new ones zero
      // where the line (ended here by a slash) gives no value.
      {{":coeff1 1 2", ":coeff1 7 8 9 10"}, 4, {7, 8, 9, 10}, {}, {}},
      {{":coeff2 1 2", ":coeff2 6 / 7"}, 3, {}, {6, 2, 0}, {}},
      // The other coefficients are made anew by every line.
      {{":coeff3 1 2 3", ":coeff3 4 5"}, 2, {}, {}, {4, 5}},
  };
  // colCount follows the last line even where COLCOEFF1 or COLCOEFF2 keep more entries: {4, 5, 3}
  // sits beside a count of 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ResvColumnMetaData h;
    for (const char* line : c.lines) ASSERT_EQ(resv(h, line), 1) << line;
    EXPECT_EQ(h.tb0.colCount, c.colCount);
    EXPECT_EQ(values(h.COLCOEFF1), c.coeff1);
    EXPECT_EQ(values(h.COLCOEFF2), c.coeff2);
    EXPECT_EQ(values(h.COLCOEFF3), c.coeff3);
  }
}

TEST(TB0ColumnMetaData, ReservoirCoefficientPrecisionAndInitialiser) {
  ResvColumnMetaData h;
  // COLCOEFF1 is read as double: 0.1 is its nearest double, and 1e300, far beyond float range, is
  // kept.
  ASSERT_EQ(resv(h, ":coeff1 0.1 1e300"), 1);
  ASSERT_EQ(resv(h, ":coeff6 0.1"), 1);
  EXPECT_EQ(h.COLCOEFF1(1), 0.1);  // the nearest double, not a widened float
  EXPECT_EQ(h.COLCOEFF1(2), 1e300);
  EXPECT_EQ(h.COLCOEFF6(1), 0.1f);
  EXPECT_NE(static_cast<double>(h.COLCOEFF6(1)), 0.1);

  // Initialising resets the embedded tb0 count but leaves the coefficients as read.
  INITRESVCOLUMNMETADATA(h);
  EXPECT_EQ(h.tb0.colCount, 0);
  EXPECT_EQ(values(h.COLCOEFF1), (Doubles{0.1, 1e300}));
}

}  // namespace
}  // namespace kv
