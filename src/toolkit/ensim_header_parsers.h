// Keyword parsers of ENSIM headers. A reader splits a header keyword line with
// SPLITLINE into the keyword and the rest (`subString`), folds the keyword to
// lower case and hands both to the parser of its grid kind. Each parser knows
// the keywords of its own record part and passes any other keyword down the
// chain to the more general parts:
//
//   PARSESHEDPARAM -> PARSER2CPARAM -> PARSEENSIMPARAM, then PARSECOORDSYSPARAM
//
// Result: 1 the keyword is known and its value stored; -1 the keyword is known
// but its value is missing or refused; 0 no parser of the chain knows it.
// Only the first `keyLen` characters of KEYWORD are compared, exactly and
// case-sensitively, trailing blanks not counting. A later line with the same
// keyword overwrites the earlier value; ":attributename" appends an entry.
//
// Values are read free-format from the first word of `subString` (ListReader):
// a comma or slash ends the value, a text is cut or padded to its field, and a
// malformed number or an empty value is a run-time error ("<where>: ...").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/console.h"
#include "toolkit/ensim_records.h"

namespace kv {

// Where the parsers write their messages, and the "file:line" of the header
// line that a run-time error on a malformed value names (as Units::where gives
// it, the name's control bytes escaped; written as given).
struct HeaderLineContext {
  Console& console;
  std::string_view where;
};

// The type word that a ":filetype" line must carry ("r2c" for r2c grids,
// "tb0" for tb0 tables) and the name of the type in the refusal message
// ("Expected: r2c", "Expected: TB0").
struct ExpectedFileType {
  std::string_view typeWord;
  std::string_view label;
};
inline constexpr ExpectedFileType kR2CFileType{"r2c", "r2c"};

// Watershed header: its own keywords, then PARSER2CPARAM.
int PARSESHEDPARAM(ShedParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context);

// r2c grid part: its own keywords, then PARSEENSIMPARAM and, when that returns
// 0, PARSECOORDSYSPARAM.
int PARSER2CPARAM(R2CParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);

// Common ENSIM part: ":filetype" (type word and ascii/binary), the common text
// keywords and ":attributename" (number and name). Overwrites `subString` with
// its rest for a type or attribute line. Any other keyword: 0.
int PARSEENSIMPARAM(EnSimParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                    std::string& subString, const HeaderLineContext& context,
                    const ExpectedFileType& expected = kR2CFileType);

// Coordinate-system part: ":projection", ":ellipsoid", ":zone". Any other: 0.
int PARSECOORDSYSPARAM(CoordSysParam& coordSys, std::string_view KEYWORD, std::int32_t keyLen,
                       std::string& subString, const HeaderLineContext& context);

// True when `keyword`, folded to lower case, is a keyword of an ENSIM header
// of any grid kind: one that a parser above reads, or ":endheader".
bool is_header_keyword(std::string_view keyword);

// Headers of the model family's other grid kinds.
int PARSERAINPARAM(RainParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context);
int PARSETEMPPARAM(TempParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context);
int PARSEGSMPARAM(GsmParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);
int PARSESWEPARAM(SweParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);

}  // namespace kv
