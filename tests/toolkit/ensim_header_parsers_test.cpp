/*
 * Tests the header keyword parsers of the grid files. Each parser takes one keyword line, already
 * split and with its keyword lowered, and stores the value in the matching field of a header. It
 * returns 1 when it stored, -1 when it knew the keyword but got no usable value, and 0 when it did
 * not know the keyword. One watershed call reaches the grid, format and coordinate parts of the
 * header, and other grid kinds add keywords of their own before handing on to the common grid
 * parser. parse_line copies the reader's split-then-lower step, and a field table lets one case
 * table check any field by name.
 */
#include "toolkit/ensim_header_parsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <variant>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {
namespace {

// Run-time errors must begin with this place, as in "basin_shd.r2c:7: bad integer".
constexpr std::string_view kWhere = "basin_shd.r2c:7";

// Handles one header keyword line as the watershed reader does: split into
// the keyword and the rest, fold the keyword, hand both to the parser.
template <typename Parser>
int parse_line(std::string_view line, MemoryConsole& console, Parser parser) {
  // The buffers have the reader's widths, 128 and 4096, and SPLITLINE cuts to them. Only the
  // keyword is lowered, so values keep their case, as ":projection LatLong" shows. keyLen is the
  // keyword's length without padding.
  std::string KEYWORD(128, ' ');
  std::string subString(4096, ' ');
  SPLITLINE(line, KEYWORD, subString);
  TOLOWERCASE(KEYWORD);
  const auto keyLen = static_cast<std::int32_t>(trimmed_length(KEYWORD));
  const HeaderLineContext context{console, kWhere};
  return parser(KEYWORD, keyLen, subString, context);
}

int parse_shed_line(ShedParam& header, std::string_view line, MemoryConsole& console) {
  return parse_line(line, console, [&](std::string_view k, std::int32_t n, std::string& s,
                                       const HeaderLineContext& c) {
    return PARSESHEDPARAM(header, k, n, s, c);
  });
}

using Value = std::variant<std::int32_t, float, std::string>;

// Every field a keyword of the watershed chain sets, by name.
const std::map<std::string, std::function<Value(const ShedParam&)>>& shed_fields() {
  // Built once. Each entry reads one field from anywhere in the nested header, so a case names its
  // field as a string and compares a Value variant; the alternative held must match the field's
  // type as well as its value.
  static const std::map<std::string, std::function<Value(const ShedParam&)>> fields{
      {"sourceFileName", [](const ShedParam& h) { return Value(h.sourceFileName); }},
      {"nominalGridSizeAl", [](const ShedParam& h) { return Value(h.nominalGridSizeAl); }},
      {"contourInterval", [](const ShedParam& h) { return Value(h.contourInterval); }},
      {"classCount", [](const ShedParam& h) { return Value(h.classCount); }},
      {"elevConversion", [](const ShedParam& h) { return Value(h.elevConversion); }},
      {"numRiverClasses", [](const ShedParam& h) { return Value(h.numRiverClasses); }},
      {"totalNumOfGrids", [](const ShedParam& h) { return Value(h.totalNumOfGrids); }},
      {"numGridsInBasin", [](const ShedParam& h) { return Value(h.numGridsInBasin); }},
      {"debugGridNo", [](const ShedParam& h) { return Value(h.debugGridNo); }},
      {"xCount", [](const ShedParam& h) { return Value(h.r2c.xCount); }},
      {"yCount", [](const ShedParam& h) { return Value(h.r2c.yCount); }},
      {"xDelta", [](const ShedParam& h) { return Value(h.r2c.xDelta); }},
      {"yDelta", [](const ShedParam& h) { return Value(h.r2c.yDelta); }},
      {"xOrigin", [](const ShedParam& h) { return Value(h.r2c.xOrigin); }},
      {"yOrigin", [](const ShedParam& h) { return Value(h.r2c.yOrigin); }},
      {"angle", [](const ShedParam& h) { return Value(h.r2c.angle); }},
      {"unitConversion", [](const ShedParam& h) { return Value(h.r2c.unitConversion); }},
      {"surveyDate", [](const ShedParam& h) { return Value(h.r2c.surveyDate); }},
      {"surveyTime", [](const ShedParam& h) { return Value(h.r2c.surveyTime); }},
      {"application", [](const ShedParam& h) { return Value(h.r2c.ensim.application); }},
      {"writtenBy", [](const ShedParam& h) { return Value(h.r2c.ensim.writtenBy); }},
      {"creationDate", [](const ShedParam& h) { return Value(h.r2c.ensim.creationDate); }},
      {"dataType", [](const ShedParam& h) { return Value(h.r2c.ensim.dataType); }},
      {"version", [](const ShedParam& h) { return Value(h.r2c.ensim.version); }},
      {"name", [](const ShedParam& h) { return Value(h.r2c.ensim.name); }},
      {"projection", [](const ShedParam& h) { return Value(h.r2c.coordSys.projection); }},
      {"ellipsoid", [](const ShedParam& h) { return Value(h.r2c.coordSys.ellipsoid); }},
      {"zone", [](const ShedParam& h) { return Value(h.r2c.coordSys.zone); }},
  };
  return fields;
}

struct SimpleCase {
  const char* line;
  int result;
  const char* field;
  Value expected;  // texts are compared at their field's full width
};

// Pads to the field's width, so the comparison covers the trailing blanks too.
Value text(std::string_view value, std::size_t width) { return Value(fixed(value, width)); }

TEST(HeaderKeywordParsers, SimpleKeywordsStoreTheirFirstWordOrReportAMissingValue) {
  const std::string longWord(40, 'a');
  const std::string longLine = ":Application\t" + longWord;
  // Only the first value of the rest is stored: a blank, comma or slash ends it, so 1,000 stores 1
  // and data/x.map stores data. Single quotes keep commas and slashes inside a text, but a
  // double-quoted name yields only Grand. A text longer than its field is cut, 40 letters to 32.
  const SimpleCase cases[] = {
      // Integers, reals and texts of every part of the chain.
      {":xcount 10", 1, "xCount", 10},
      {":XCount   10   trailing words", 1, "xCount", 10},
      {":ycount -3", 1, "yCount", -3},
      {":xdelta 1,000", 1, "xDelta", 1.0f},  // the comma ends the value
      {":ydelta 2.5e1", 1, "yDelta", 25.0f},
      {":xorigin -120.5", 1, "xOrigin", -120.5f},
      {":yorigin 49", 1, "yOrigin", 49.0f},
      {":angle 0.25", 1, "angle", 0.25f},
      {":unitconversion 0.001", 1, "unitConversion", 0.001f},
      {":surveydate 2001-06-30", 1, "surveyDate", text("2001-06-30", 32)},
      {":surveytime 12:00:00.000", 1, "surveyTime", text("12:00:00.000", 32)},
      {":sourcefilename data/x.map", 1, "sourceFileName", text("data", 128)},
      {":nominalgridsize_al 1000.0", 1, "nominalGridSizeAl", 1000.0f},
      {":contourinterval 5", 1, "contourInterval", 5.0f},
      {":classcount 5", 1, "classCount", 5},
      {":elevconversion 0.3048", 1, "elevConversion", 0.3048f},
      {":numriverclasses 2", 1, "numRiverClasses", 2},
      {":totalnumofgrids 144", 1, "totalNumOfGrids", 144},
      {":numgridsinbasin 120", 1, "numGridsInBasin", 120},
      {":debuggridno 7", 1, "debugGridNo", 7},
      {":application EnSim Hydrologic", 1, "application", text("EnSim", 32)},
      {":writtenby bsn.exe", 1, "writtenBy", text("bsn.exe", 32)},
      {":creationdate 2010/01/01", 1, "creationDate", text("2010", 32)},  // the slash ends it
      {":datatype 2D Rect Cell", 1, "dataType", text("2D", 32)},
      {":version 2.1.23", 1, "version", text("2.1.23", 16)},
      {":name Grand River", 1, "name", text("Grand", 64)},
      {":name 'Grand,River/2' x", 1, "name", text("Grand,River/2", 64)},
      {":name \"Grand River\"", 1, "name", text("Grand", 64)},
      {":projection LatLong", 1, "projection", text("LatLong", 12)},  // case kept
      {":ellipsoid GRS80", 1, "ellipsoid", text("GRS80", 12)},
      {":zone 17", 1, "zone", 17},
      {longLine.c_str(), 1, "application", text(longWord, 32)},  // cut to the field
      // A value that begins with a comma or a slash leaves the field as it was.
      {":angle ,5", 1, "angle", 0.0f},
      {":unitconversion /2", 1, "unitConversion", 1.0f},
      {":projection ,UTM", 1, "projection", text("Cartesian", 12)},
      // A known keyword without a value: -1, nothing stored.
      {":xcount", -1, "xCount", 0},
      {":elevconversion   ", -1, "elevConversion", 1.0f},
      {":zone", -1, "zone", 0},
      {":name", -1, "name", text("Unknown", 64)},
      // Keywords that no parser knows: 0, nothing stored.
      {":xcounts 10", 0, "xCount", 0},
      {":xcoun 10", 0, "xCount", 0},
      {":units mm", 0, "name", text("Unknown", 64)},
  };
  // Each case starts from a fresh header, and none may write to the console.
  for (const SimpleCase& c : cases) {
    SCOPED_TRACE(c.line);
    ShedParam header;
    INITSHEDPARAM(header);
    MemoryConsole console;
    EXPECT_EQ(parse_shed_line(header, c.line, console), c.result);
    EXPECT_EQ(shed_fields().at(c.field)(header), c.expected);
    EXPECT_EQ(console.output, "");
  }
}

// Only the first keyLen characters of the keyword buffer are matched. With 7, ":xcountxyz" is read
// as ":xcount"; with 6, ":ycount" becomes ":ycoun", which nothing knows, so yCount stays 0.
TEST(HeaderKeywordParsers, OnlyTheFirstKeyLenCharactersOfTheKeywordCount) {
  ShedParam header;
  INITSHEDPARAM(header);
  MemoryConsole console;
  std::string subString = fixed("12", 4096);
  const HeaderLineContext context{console, kWhere};
  EXPECT_EQ(PARSESHEDPARAM(header, fixed(":xcountxyz", 128), 7, subString, context), 1);
  EXPECT_EQ(header.r2c.xCount, 12);
  EXPECT_EQ(PARSESHEDPARAM(header, fixed(":ycount", 128), 6, subString, context), 0);
  EXPECT_EQ(header.r2c.yCount, 0);
  // A length outside the keyword is held to its bounds.
  EXPECT_EQ(PARSESHEDPARAM(header, fixed(":zone", 128), 500, subString, context), 1);
  EXPECT_EQ(header.r2c.coordSys.zone, 12);
  // Below the lower bound the keyword is empty, so nothing matches and the result is 0.
  EXPECT_EQ(PARSESHEDPARAM(header, fixed(":zone", 128), -1, subString, context), 0);
}

// The lowered keyword must match exactly: a misspelling, a comma tail, upper case or a bare prefix
// fails. Keywords of the rain and swe kinds and :endheader count.
TEST(HeaderKeywordParsers, TheHeaderKeywordsAreThoseOfEveryPartAndTheEndOfTheHeader) {
  for (const char* keyword : {":filetype", ":attributename", ":endheader", ":classcount", ":xcount", ":name", ":zone",
                              ":attributeunits", ":initheatdeficit"})
    EXPECT_TRUE(is_header_keyword(keyword)) << keyword;
  for (const char* keyword : {":attributname", ":attributename,14", ":AttributeUnits", ":attribute", ""})
    EXPECT_FALSE(is_header_keyword(keyword)) << keyword;
}

// A later line overwrites the field, so the second :xcount wins. The same watershed call also
// reaches the coordinate, format and watershed fields.
TEST(HeaderKeywordParsers, LaterLineWinsAndTheChainReachesEveryPart) {
  ShedParam header;
  INITSHEDPARAM(header);
  MemoryConsole console;
  for (const char* line : {":xcount 10", ":xcount 12", ":zone 3", ":name basin", ":classcount 4"})
    ASSERT_EQ(parse_shed_line(header, line, console), 1) << line;
  EXPECT_EQ(header.r2c.xCount, 12);
  EXPECT_EQ(header.r2c.coordSys.zone, 3);
  EXPECT_EQ(header.r2c.ensim.name, fixed("basin", 64));
  EXPECT_EQ(header.classCount, 4);
}

// dataFormat is preset to 9 so a case can tell a stored format from one left alone. fileType is 8
// wide, so a longer type is cut, as "r2cgridf" shows.
struct TypeCase {
  const char* line;
  int result;
  std::string fileType;
  std::int32_t dataFormat;  // 9 means unchanged
  std::string console;
};

TEST(HeaderKeywordParsers, FileTypeLineStoresTheTypeAndChecksTypeAndFormat) {
  // The found type is printed at the keyword buffer's full width of 128, blanks included.
  const std::string foundR2C = "Expected: r2c Found: " + fixed("R2C", 128) + "\n";
  // The type must be r2c in lower case, and is stored even when refused. The format word may be
  // ascii (0) or binary (1) in any case. A wrong type prints an error and returns -1 with the
  // format untouched. A missing format returns -1 silently, and an unknown format prints a stop
  // line.
  const TypeCase cases[] = {
      {":filetype r2c ascii EnSim 1.0", 1, "r2c     ", 0, ""},
      {":FileType r2c ASCII", 1, "r2c     ", 0, ""},
      {":filetype r2c Binary", 1, "r2c     ", 1, ""},
      {":filetype R2C ascii", -1, "R2C     ", 9, "ERROR in file: \n" + foundR2C},
      {":filetype tb0 ascii", -1, "tb0     ", 9,
       "ERROR in file: \nExpected: r2c Found: " + fixed("tb0", 128) + "\n"},
      {":filetype r2cgridfile ascii", -1, "r2cgridf", 9,
       "ERROR in file: \nExpected: r2c Found: " + fixed("r2cgridfile", 128) + "\n"},
      {":filetype r2c", -1, "r2c     ", 9, ""},
      {":filetype r2c text", -1, "r2c     ", 9, " Stopped: invalid file format\n"},
      {":filetype", -1, "Unknown ", 9, ""},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.line);
    ShedParam header;
    INITSHEDPARAM(header);
    header.r2c.ensim.dataFormat = 9;
    MemoryConsole console;
    EXPECT_EQ(parse_shed_line(header, c.line, console), c.result);
    EXPECT_EQ(header.r2c.ensim.fileType, c.fileType);
    EXPECT_EQ(header.r2c.ensim.dataFormat, c.dataFormat);
    EXPECT_EQ(console.output, c.console);
  }
}

// The caller passes the type to expect: the lower-case text that is compared and the upper-case
// text that is printed. A tb0 header therefore accepts tb0 and refuses r2c, naming TB0.
TEST(HeaderKeywordParsers, FileTypeCheckTakesTheExpectedTypeOfTheCaller) {
  EnSimParam header;
  INITENSIMPARAM(header);
  MemoryConsole console;
  const ExpectedFileType tb0{"tb0", "TB0"};
  auto parse = [&](std::string_view line) {
    return parse_line(line, console, [&](std::string_view k, std::int32_t n, std::string& s,
                                         const HeaderLineContext& c) {
      return PARSEENSIMPARAM(header, k, n, s, c, tb0);
    });
  };
  EXPECT_EQ(parse(":filetype tb0 binary"), 1);
  EXPECT_EQ(header.dataFormat, 1);
  EXPECT_EQ(parse(":filetype r2c ascii"), -1);
  EXPECT_EQ(console.output, "ERROR in file: \nExpected: TB0 Found: " + fixed("r2c", 128) + "\n");
}

// An entry that never got a name holds 64 NUL bytes, which the unset expectation matches.
struct AttributeCase {
  const char* line;
  int result;
  std::int32_t attCount;
  std::int32_t number;  // of entry 1
  std::string name;     // of entry 1
  std::string console;
};

TEST(HeaderKeywordParsers, AttributeNameLineAppendsNumberAndName) {
  const std::string unset(64, '\0');
  // The number may carry a sign; a word with letters or an exponent prints a message and adds no
  // entry. A number without a name still adds the entry but returns -1. A comma right after the
  // keyword becomes part of it, so the line is unknown and returns 0.
  const AttributeCase cases[] = {
      {":attributename 1 Rank Grid", 1, 1, 1, fixed("Rank", 64), ""},
      {":AttributeName 12 'Land,cover' x", 1, 1, 12, fixed("Land,cover", 64), ""},
      {":attributename +4 elev", 1, 1, 4, fixed("elev", 64), ""},
      {":attributename 3", -1, 1, 3, unset, ""},  // counted without a name
      {":attributename rank", -1, 0, 0, unset, "Read 'rank' but expected a number\n"},
      {":attributename 1e2 x", -1, 0, 0, unset, "Read '1e2' but expected a number\n"},
      {":attributename", -1, 0, 0, unset, ""},
      {":AttributeName,14,crops", 0, 0, 0, unset, ""},  // no keyword of the chain: passed over
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.line);
    ShedParam header;
    INITSHEDPARAM(header);
    MemoryConsole console;
    EXPECT_EQ(parse_shed_line(header, c.line, console), c.result);
    const EnSimParam& ensim = header.r2c.ensim;
    EXPECT_EQ(ensim.attCount, c.attCount);
    EXPECT_EQ(ensim.ATTLIST(1).number, c.number);
    EXPECT_EQ(ensim.ATTLIST(1).name, c.name);
    EXPECT_EQ(console.output, c.console);
  }
}

TEST(HeaderKeywordParsers, AttributeLinesFillEntriesInOrderAndRefuseTheThousandFirst) {
  ShedParam header;
  INITSHEDPARAM(header);
  MemoryConsole console;
  // The lines append entries in the order read, up to 1000. The 1001st returns -1, prints the
  // limit and leaves the count at 1000.
  for (int i = 1; i <= 1000; ++i) {
    const std::string line = ":attributename " + std::to_string(i) + " a" + std::to_string(i);
    ASSERT_EQ(parse_shed_line(header, line, console), 1) << line;
  }
  const EnSimParam& ensim = header.r2c.ensim;
  EXPECT_EQ(ensim.attCount, 1000);
  EXPECT_EQ(ensim.ATTLIST(2).name, fixed("a2", 64));
  EXPECT_EQ(ensim.ATTLIST(1000).number, 1000);
  EXPECT_EQ(parse_shed_line(header, ":attributename 1001 extra", console), -1);
  EXPECT_EQ(ensim.attCount, 1000);
  EXPECT_EQ(console.output,
            "ERROR: too many :attributename lines: a header holds at most 1000 attributes\n");
}

// A value that is present but does not read as the field's type stops the run with status 2,
// naming the place, the type and item 1; a missing value only returns -1. "1.5" and "-" pass the
// number test of the word helpers yet are no integers.
TEST(HeaderKeywordParsers, MalformedOrEmptyValueIsARunTimeErrorNamingTheLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {":xcount 10.5", "basin_shd.r2c:7: bad integer \"10.5\" for item 1"},
      {":zone abc", "basin_shd.r2c:7: bad integer \"abc\" for item 1"},
      {":xdelta 1.0.0", "basin_shd.r2c:7: bad real number \"1.0.0\" for item 1"},
      {":classcount ''", "basin_shd.r2c:7: bad integer \"''\" for item 1"},
      // Words that pass the number test but are no integer.
      {":attributename 1.5 x", "basin_shd.r2c:7: bad integer \"1.5\" for item 1"},
      {":attributename - x", "basin_shd.r2c:7: bad integer \"-\" for item 1"},
      // An empty pair of double quotes holds no value.
      {":name \"\" x", "basin_shd.r2c:7: end of record at item 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ShedParam header;
    INITSHEDPARAM(header);
    MemoryConsole console;
    try {
      parse_shed_line(header, c.line, console);
      FAIL() << "no run-time error";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.exit_status(), 2);
      EXPECT_STREQ(stop.what(), c.message);
    }
  }
}

// Each kind's parser tries its own keywords before the common grid ones, so :xcount works for
// every kind. Rain's :name fills rain.name and leaves the common name alone, while gsm's :name
// fills the common name. :initheatdeficit belongs to swe, so temp returns 0 for it.
TEST(HeaderKeywordParsers, OtherGridKindsAddTheirOwnKeywordsToTheR2CChain) {
  MemoryConsole console;
  // Wraps any parser that takes its header first, so one helper serves all four kinds.
  auto call = [&](auto& header, auto parser, std::string_view line) {
    return parse_line(line, console, [&](std::string_view k, std::int32_t n, std::string& s,
                                         const HeaderLineContext& c) {
      return parser(header, k, n, s, c);
    });
  };
  RainParam rain;
  INITRAINPARAM(rain);
  EXPECT_EQ(call(rain, PARSERAINPARAM, ":name precip"), 1);
  EXPECT_EQ(rain.name, fixed("precip", 64));
  EXPECT_EQ(rain.r2c.ensim.name, fixed("Unknown", 64));  // the common name is another field
  EXPECT_EQ(call(rain, PARSERAINPARAM, ":attributeunits mm"), 1);
  EXPECT_EQ(rain.attributeUnits, fixed("mm", 32));
  EXPECT_EQ(call(rain, PARSERAINPARAM, ":xcount 4"), 1);
  EXPECT_EQ(rain.r2c.xCount, 4);

  SweParam swe;
  INITSWEPARAM(swe);
  EXPECT_EQ(call(swe, PARSESWEPARAM, ":initheatdeficit 2.5"), 1);
  EXPECT_EQ(swe.initHeatDeficit, 2.5f);
  EXPECT_EQ(call(swe, PARSESWEPARAM, ":ellipsoid WGS84"), 1);
  EXPECT_EQ(swe.r2c.coordSys.ellipsoid, fixed("WGS84", 12));

  TempParam temp;
  INITTEMPPARAM(temp);
  EXPECT_EQ(call(temp, PARSETEMPPARAM, ":ycount 6"), 1);
  EXPECT_EQ(temp.r2c.yCount, 6);
  EXPECT_EQ(call(temp, PARSETEMPPARAM, ":initheatdeficit 2"), 0);

  GsmParam gsm;
  INITGSMPARAM(gsm);
  EXPECT_EQ(call(gsm, PARSEGSMPARAM, ":projection UTM"), 1);
  EXPECT_EQ(gsm.r2c.coordSys.projection, fixed("UTM", 12));
  EXPECT_EQ(call(gsm, PARSEGSMPARAM, ":name x"), 1);
  EXPECT_EQ(gsm.r2c.ensim.name, fixed("x", 64));
  // The console is shared by every call above, so this shows that none of them wrote anything.
  EXPECT_EQ(console.output, "");
}

}  // namespace
}  // namespace kv
