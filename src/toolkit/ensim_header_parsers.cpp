/*
 * Maps lower-case header keywords to record fields through tables of SimpleKeyword entries that
 * `parse_simple` consults, plus two hand-written parsers for keywords carrying two words. Each
 * PARSE...PARAM tries its own table and, on a result of 0, passes the same keyword and `subString`
 * to the parser of the part it embeds. A keyword thus climbs from the most specific part to
 * EnSimParam and finally CoordSysParam. A result of 1 or -1 ends the chain at once.
 */
#include "toolkit/ensim_header_parsers.h"

#include <algorithm>
#include <array>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/header_keyword_table.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

using namespace header_keywords;

// Only the watershed's own keywords are listed here; r2c, common and coordinate keywords are
// reached through PARSER2CPARAM. Each entry pairs a keyword with the member `parse_simple` fills.
const std::array<SimpleKeyword<ShedParam>, 9> kShedKeywords{{
    {":sourcefilename", &ShedParam::sourceFileName},
    {":nominalgridsize_al", &ShedParam::nominalGridSizeAl},
    {":contourinterval", &ShedParam::contourInterval},
    {":classcount", &ShedParam::classCount},
    {":elevconversion", &ShedParam::elevConversion},
    {":numriverclasses", &ShedParam::numRiverClasses},
    {":totalnumofgrids", &ShedParam::totalNumOfGrids},
    {":numgridsinbasin", &ShedParam::numGridsInBasin},
    {":debuggridno", &ShedParam::debugGridNo},
}};

const std::array<SimpleKeyword<R2CParam>, 10> kR2CKeywords{{
    {":xcount", &R2CParam::xCount},
    {":ycount", &R2CParam::yCount},
    {":xdelta", &R2CParam::xDelta},
    {":ydelta", &R2CParam::yDelta},
    {":xorigin", &R2CParam::xOrigin},
    {":yorigin", &R2CParam::yOrigin},
    {":angle", &R2CParam::angle},
    {":unitconversion", &R2CParam::unitConversion},
    {":surveydate", &R2CParam::surveyDate},
    {":surveytime", &R2CParam::surveyTime},
}};

const std::array<SimpleKeyword<EnSimParam>, 6> kEnSimKeywords{{
    {":application", &EnSimParam::application},
    {":writtenby", &EnSimParam::writtenBy},
    {":creationdate", &EnSimParam::creationDate},
    {":datatype", &EnSimParam::dataType},
    {":version", &EnSimParam::version},
    {":name", &EnSimParam::name},
}};

const std::array<SimpleKeyword<CoordSysParam>, 3> kCoordSysKeywords{{
    {":projection", &CoordSysParam::projection},
    {":ellipsoid", &CoordSysParam::ellipsoid},
    {":zone", &CoordSysParam::zone},
}};

// A keyword in two tables of one chain is taken by the first table reached: ":name" on a RainParam
// header fills `RainParam::name`, never `EnSimParam::name`.
const std::array<SimpleKeyword<RainParam>, 2> kRainKeywords{{
    {":name", &RainParam::name},
    {":attributeunits", &RainParam::attributeUnits},
}};

const std::array<SimpleKeyword<SweParam>, 1> kSweKeywords{{
    {":initheatdeficit", &SweParam::initHeatDeficit},
}};

// ":filetype" followed by the type word and "ascii" or "binary". The type word
// is stored before it is tested, so a refused type stays in `fileType`.
int parse_file_type(EnSimParam& header, std::string& subString, const HeaderLineContext& context,
                    const ExpectedFileType& expected) {
  std::string word(kWordLength, ' ');
  std::string rest(kRestLength, ' ');
  // A ":filetype" line with nothing after the keyword returns -1 without a message.
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  // Example: ":filetype tb0 ascii" checked against kR2CFileType leaves "tb0" in `fileType`, writes
  // "Expected: r2c Found: tb0" and returns -1.
  assign(header.fileType, word);
  if (!same_text(word, expected.typeWord)) {
    context.console.line("ERROR in file: ");
    std::string found = "Expected: ";
    found.append(expected.label).append(" Found: ").append(escaped_controls(word));
    context.console.line(found);
    return -1;
  }
  // `subString` is overwritten with the text after the type word, so the next SPLITLINE reads the
  // format word; the caller sees `subString` changed.
  assign(subString, rest);
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  // The format word is folded to lower case, so "ASCII" and "Binary" are accepted.
  TOLOWERCASE(word);
  if (same_text(word, "ascii")) {
    header.dataFormat = 0;
    return 1;
  }
  if (same_text(word, "binary")) {
    header.dataFormat = 1;
    return 1;
  }
  // Any other format word leaves `dataFormat` as it was.
  context.console.line(" Stopped: invalid file format");
  return -1;
}

// ":attributename" followed by the attribute's number and its name: appends
// an entry to the attribute list.
int parse_attribute_name(EnSimParam& header, std::string& subString,
                         const HeaderLineContext& context) {
  std::string word(kWordLength, ' ');
  std::string rest(kRestLength, ' ');
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  // ISNUMBER accepts any mix of digits, ".", "-" and "+", so a word such as "1.2.3" passes here
  // and reaches `read_word`.
  if (!ISNUMBER(word)) {
    std::string message = "Read '";
    message.append(escaped_controls(trimmed(word))).append("' but expected a number");
    context.console.line(message);
    return -1;
  }
  // The list is full: refuse the line rather than write past its end.
  if (header.attCount >= AttributeList::kCapacity) {
    context.console.line(
        "ERROR: too many :attributename lines: a header holds at most 1000 attributes");
    return -1;
  }
  // Example: with `attCount` 0, ":attributename 1 elevation" raises it to 1 and fills ATTLIST(1)
  // with number 1 and name "elevation".
  header.attCount += 1;
  AttributeParam& entry = header.ATTLIST(header.attCount);
  read_word(word, entry.number, context);
  assign(subString, rest);
  if (SPLITLINE(subString, word, rest) == 0) return -1;
  read_word(word, entry.name, context);
  return 1;
}

}  // namespace

bool is_header_keyword(std::string_view keyword) {
  // Table keywords are compared with ==, so a caller passing capitals or trailing blanks gets
  // false.
  const auto in = [keyword](const auto& table) {
    return std::any_of(table.begin(), table.end(), [keyword](const auto& entry) { return entry.keyword == keyword; });
  };
  // These three keywords are handled outside the tables, so they are named here explicitly.
  return keyword == ":filetype" || keyword == ":attributename" || keyword == ":endheader" || in(kShedKeywords) ||
         in(kR2CKeywords) || in(kEnSimKeywords) || in(kCoordSysKeywords) || in(kRainKeywords) || in(kSweKeywords);
}

int PARSESHEDPARAM(ShedParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context) {
  const int result = parse_simple(header, kShedKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  // Only a 0 result from the watershed table reaches the r2c chain.
  return PARSER2CPARAM(header.r2c, KEYWORD, keyLen, subString, context);
}

int PARSER2CPARAM(R2CParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  int result = parse_simple(header, kR2CKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  // Common ENSIM keywords are tried before coordinate keywords: ":projection" gets 0 from the r2c
  // table and from PARSEENSIMPARAM, then 1 from PARSECOORDSYSPARAM.
  result = PARSEENSIMPARAM(header.ensim, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  return PARSECOORDSYSPARAM(header.coordSys, KEYWORD, keyLen, subString, context);
}

int PARSEENSIMPARAM(EnSimParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                    std::string& subString, const HeaderLineContext& context,
                    const ExpectedFileType& expected) {
  // ":filetype" is checked first so the caller's `expected` applies. PARSER2CPARAM passes none, so
  // through any chain the type word must be "r2c".
  if (keyword_is(KEYWORD, keyLen, ":filetype"))
    return parse_file_type(header, subString, context, expected);
  const int result = parse_simple(header, kEnSimKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  if (keyword_is(KEYWORD, keyLen, ":attributename"))
    return parse_attribute_name(header, subString, context);
  // 0 tells the calling parser to try the next record part.
  return 0;
}

int PARSECOORDSYSPARAM(CoordSysParam& coordSys, std::string_view KEYWORD, std::int32_t keyLen,
                       std::string& subString, const HeaderLineContext& context) {
  return parse_simple(coordSys, kCoordSysKeywords, KEYWORD, keyLen, subString, context);
}

int PARSERAINPARAM(RainParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context) {
  const int result = parse_simple(header, kRainKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  return PARSER2CPARAM(header.r2c, KEYWORD, keyLen, subString, context);
}

int PARSETEMPPARAM(TempParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context) {
  // Temperature and soil-moisture headers have no keywords of their own; every keyword goes
  // straight to the r2c chain.
  return PARSER2CPARAM(header.r2c, KEYWORD, keyLen, subString, context);
}

int PARSEGSMPARAM(GsmParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  return PARSER2CPARAM(header.r2c, KEYWORD, keyLen, subString, context);
}

int PARSESWEPARAM(SweParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  // ":initheatdeficit" is the only snow-water-equivalent keyword; everything else goes through
  // PARSER2CPARAM.
  const int result = parse_simple(header, kSweKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  return PARSER2CPARAM(header.r2c, KEYWORD, keyLen, subString, context);
}

}  // namespace kv
