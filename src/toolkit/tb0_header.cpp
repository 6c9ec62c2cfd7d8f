/*
 * Sets defaults for the header records of tb0 tables and routes their keyword lines. Each table
 * kind's INIT function resets the shared TB0Param part, and the flow table's also resets its own
 * two fields. Each PARSE function tries its own keywords first, then falls through to
 * PARSETB0PARAM, which tries its simple keywords, then the common ENSIM keywords, then the
 * coordinate-system keywords. It stops at the first non-zero result, so the order of the stages
 * decides which one claims a keyword that several could know, and 0 means no stage knew it.
 */
#include "toolkit/tb0_header.h"

#include <array>

#include "toolkit/fixed_text.h"
#include "toolkit/header_keyword_table.h"

namespace kv {

namespace {

using header_keywords::parse_simple;
using header_keywords::SimpleKeyword;

// Each row pairs a keyword with the TB0Param field that receives its line's value.
const std::array<SimpleKeyword<TB0Param>, 3> kTB0Keywords{{
    {":deltat", &TB0Param::deltaT},
    {":unitconversion", &TB0Param::unitConversion},
    {":name", &TB0Param::name},
}};

// Checked before the TB0Param keywords, so the flow table's own keywords are tried first.
const std::array<SimpleKeyword<FlowParam>, 2> kFlowKeywords{{
    {":routingdeltat", &FlowParam::routingDeltaT},
    {":fillflag", &FlowParam::fillFlag},
}};

}  // namespace

// name is not reset here, so a TB0Param reused for another file keeps the earlier table name until
// a :name line replaces it.
void INITTB0PARAM(TB0Param& header) {
  INITENSIMPARAM(header.ensim);
  INITCOORDSYSPARAM(header.coordSys);
  header.unitConversion = 0.0f;
  header.deltaT = 0;
}

void INITFLOWPARAM(FlowParam& header) {
  INITTB0PARAM(header.tb0);
  header.routingDeltaT = 0;
  assign(header.fillFlag, "n");
}

void INITTEMP2PARAM(Temp2Param& header) { INITTB0PARAM(header.tb0); }
void INITCOURSEPARAM(CourseParam& header) { INITTB0PARAM(header.tb0); }
void INITRAGPARAM(RagParam& header) { INITTB0PARAM(header.tb0); }
void INITRESVPARAM(ResvParam& header) { INITTB0PARAM(header.tb0); }
void INITLVLPARAM(LvlParam& header) { INITTB0PARAM(header.tb0); }
void INITDIVPARAM(DivParam& header) { INITTB0PARAM(header.tb0); }
void INITRESVINPARAM(ResvInParam& header) { INITTB0PARAM(header.tb0); }

int PARSEENSIMPARAMTB0(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                       std::string& subString, const HeaderLineContext& context) {
  // The common parser gets kTB0FileType, the type word expected on a tb0 table's :filetype line.
  return PARSEENSIMPARAM(header.ensim, KEYWORD, keyLen, subString, context, kTB0FileType);
}

int PARSECOORDSYSPARAMTB0(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                          std::string& subString, const HeaderLineContext& context) {
  return PARSECOORDSYSPARAM(header.coordSys, KEYWORD, keyLen, subString, context);
}

int PARSETB0PARAM(TB0Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  int result = parse_simple(header, kTB0Keywords, KEYWORD, keyLen, subString, context);
  // Both 1 and -1 end the search: a known keyword without a value is not offered to the later
  // stages.
  if (result != 0) return result;
  result = PARSEENSIMPARAMTB0(header, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  // Last stage: its result, 0 included, is the overall result.
  return PARSECOORDSYSPARAMTB0(header, KEYWORD, keyLen, subString, context);
}

int PARSEFLOWPARAM(FlowParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context) {
  const int result = parse_simple(header, kFlowKeywords, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  // The flow keywords are known only here; the other table kinds reach the shared stages directly.
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSETEMP2PARAM(Temp2Param& header, std::string_view KEYWORD, std::int32_t keyLen,
                    std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSECOURSEPARAM(CourseParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                     std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSERAGPARAM(RagParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSERESVPARAM(ResvParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSELVLPARAM(LvlParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSEDIVPARAM(DivParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                  std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSERESVINPARAM(ResvInParam& header, std::string_view KEYWORD, std::int32_t keyLen,
                     std::string& subString, const HeaderLineContext& context) {
  return PARSETB0PARAM(header.tb0, KEYWORD, keyLen, subString, context);
}

}  // namespace kv
