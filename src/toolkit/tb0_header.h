// Header records of ENSIM tb0 tables. A tb0 file is a table: keyword lines up
// to ":endheader", then rows of column values. Its header shares the common
// ENSIM part and the coordinate system with the r2c grid header and adds the
// time step, a unit conversion and a short table name; the flow table adds
// the routing time step and a fill flag. The per-column lines are read by
// the column-metadata parsers (tb0_column_metadata.h).
//
//   FlowParam, Temp2Param, CourseParam, RagParam, ResvParam, LvlParam,
//   DivParam, ResvInParam
//     tb0: TB0Param
//       ensim:    EnSimParam     (file type must be "tb0")
//       coordSys: CoordSysParam
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/ensim_header_parsers.h"
#include "toolkit/ensim_records.h"

namespace kv {

// The type word of a tb0 table's ":filetype" line.
inline constexpr ExpectedFileType kTB0FileType{"tb0", "TB0"};

struct TB0Param {
  EnSimParam ensim;
  CoordSysParam coordSys;
  float unitConversion = 0.0f;
  std::int32_t deltaT = 0;
  // The table's own name from ":name" (30 characters), distinct from the
  // 64-character name of the common part; no initialiser sets it.
  std::string name = std::string(30, '\0');
};

// Streamflow table: routing time step and fill flag.
struct FlowParam {
  TB0Param tb0;
  std::int32_t routingDeltaT = 0;
  std::string fillFlag = std::string(2, '\0');
};

// The table kinds without fields of their own.
struct Temp2Param {
  TB0Param tb0;
};
struct CourseParam {
  TB0Param tb0;
};
struct RagParam {
  TB0Param tb0;
};
struct ResvParam {
  TB0Param tb0;
};
struct LvlParam {
  TB0Param tb0;
};
struct DivParam {
  TB0Param tb0;
};
struct ResvInParam {
  TB0Param tb0;
};

// Defaults before a header is parsed: the common and coordinate-system
// defaults, unitConversion 0.0 (not 1.0 as for grids), deltaT 0; the table
// name is left as it is. The flow table also gets routingDeltaT 0 and
// fillFlag "n".
void INITTB0PARAM(TB0Param& header);
void INITFLOWPARAM(FlowParam& header);
void INITTEMP2PARAM(Temp2Param& header);
void INITCOURSEPARAM(CourseParam& header);
void INITRAGPARAM(RagParam& header);
void INITRESVPARAM(ResvParam& header);
void INITLVLPARAM(LvlParam& header);
void INITDIVPARAM(DivParam& header);
void INITRESVINPARAM(ResvInParam& header);

// The common and coordinate-system keywords of a tb0 header: as for an r2c
// grid, except that ":filetype" must carry "tb0".
int PARSEENSIMPARAMTB0(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                       std::string& subString, const HeaderLineContext& context);
int PARSECOORDSYSPARAMTB0(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                          std::string& subString, const HeaderLineContext& context);

// ":deltat", ":unitconversion", ":name", then PARSEENSIMPARAMTB0 and, when
// that returns 0, PARSECOORDSYSPARAMTB0. Result as for the grid parsers:
// 1 stored, -1 known keyword without a value (or refused), 0 unknown.
int PARSETB0PARAM(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);
// ":routingdeltat", ":fillflag", then PARSETB0PARAM.
int PARSEFLOWPARAM(FlowParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context);
// PARSETB0PARAM on the table's tb0 part.
int PARSETEMP2PARAM(Temp2Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                    std::string& subString, const HeaderLineContext& context);
int PARSECOURSEPARAM(CourseParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                     std::string& subString, const HeaderLineContext& context);
int PARSERAGPARAM(RagParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);
int PARSERESVPARAM(ResvParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context);
int PARSELVLPARAM(LvlParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);
int PARSEDIVPARAM(DivParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context);
int PARSERESVINPARAM(ResvInParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                     std::string& subString, const HeaderLineContext& context);

}  // namespace kv
