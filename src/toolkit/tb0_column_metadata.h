// Column lines of ENSIM tb0 table headers: a keyword followed by one value
// per column, such as
//
//   :ColumnName      Q1    Q2    Q3
//   :ColumnLocationX 1.5   2.5   3.5
//
// Each line (re)creates the one array its keyword names with as many entries
// as the line has blank-separated words, and sets `colCount` to that number;
// arrays made by earlier lines keep their sizes and values. ":columnunits"
// also re-creates ELEVATION with -999.0 in every entry, so an ":elevation"
// line counts only when it follows the last ":columnunits" line. No line's
// count is compared with another's: `colCount` is the count of the last line
// stored and may differ from any array's size (every index of an Array1 is
// checked, so a loop that trusts it cannot run past an array's end).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/arrays.h"
#include "toolkit/ensim_header_parsers.h"

namespace kv {

struct TB0ColumnMetaData {
  static constexpr std::size_t kNameWidth = 64;
  static constexpr std::size_t kUnitsWidth = 16;
  static constexpr std::size_t kTypeWidth = 8;

  std::int32_t colCount = 0;
  Array1<std::string> COLNAME;   // ":columnname", 64 characters each
  Array1<std::string> COLUNITS;  // ":columnunits", 16 characters each
  Array1<std::string> COLTYPE;   // ":columclasscount", 8 characters each
  Array1<float> COLLOCX;         // ":columnlocationx"
  Array1<float> COLLOCY;         // ":columnlocationy"
  Array1<float> COLLOCX1;        // ":columnlocationx1"
  Array1<float> COLLOCY1;        // ":columnlocationy1"
  Array1<float> ELEVATION;       // ":elevation"; -999.0 after ":columnunits"
};

// Streamflow table: four coefficient columns and a value column.
struct FlowColumnMetaData {
  TB0ColumnMetaData tb0;
  Array1<float> COLCOEFF1;  // ":coeff1" ... ":coeff4"
  Array1<float> COLCOEFF2;
  Array1<float> COLCOEFF3;
  Array1<float> COLCOEFF4;
  Array1<float> COLVALUE1;  // ":value1"
};

// Diversion table.
struct DivColumnMetaData {
  TB0ColumnMetaData tb0;
  Array1<float> COLVALUE1;  // ":value1"
};

// Reservoir inflow table.
struct ResvInColumnMetaData {
  TB0ColumnMetaData tb0;
  Array1<float> COLVALUE1;  // ":value1"
};

// Reservoir table: seven release-curve coefficients per reservoir, the first
// five in 64-bit precision. COLCOEFF1 and COLCOEFF2 are kept across lines: a
// later line replaces its leading entries (growing the array when it has
// more values than entries) and leaves the entries beyond its values alone.
struct ResvColumnMetaData {
  TB0ColumnMetaData tb0;
  Array1<double> COLCOEFF1;  // ":coeff1" ... ":coeff5"
  Array1<double> COLCOEFF2;
  Array1<double> COLCOEFF3;
  Array1<double> COLCOEFF4;
  Array1<double> COLCOEFF5;
  Array1<float> COLCOEFF6;   // ":coeff6", ":coeff7"
  Array1<float> COLCOEFF7;
};

// Rain-gauge, course and level tables: the generic columns only.
struct RagColumnMetaData {
  TB0ColumnMetaData tb0;
};
struct CourseColumnMetaData {
  TB0ColumnMetaData tb0;
};
struct LvlColumnMetaData {
  TB0ColumnMetaData tb0;
};

// Set colCount to 0; every array, existing or not, is left as it is.
void INITTB0COLUMNMETADATA(TB0ColumnMetaData& header);
void INITFLOWCOLUMNMETADATA(FlowColumnMetaData& header);
void INITRAGCOLUMNMETADATA(RagColumnMetaData& header);
void INITRESVCOLUMNMETADATA(ResvColumnMetaData& header);
void INITLVLCOLUMNMETADATA(LvlColumnMetaData& header);
void INITDIVCOLUMNMETADATA(DivColumnMetaData& header);
void INITRESVINCOLUMNMETADATA(ResvInColumnMetaData& header);
void INITCOURSECOLUMNMETADATA(CourseColumnMetaData& header);

// Column-line parsers. KEYWORD is folded to lower case by the caller; only
// its first keyLen characters are compared, exactly. `subString` is the rest
// of the line (its first 32768 characters count) and is not changed.
// Result: 1 the line was stored; -1 a known keyword with no value (nothing
// changes); 0 not a keyword of this table kind. A value that is no number, or
// a text that reads as fewer values than it has words (a quoted text holding
// a blank), is a run-time error naming `context.where`.
int PARSETB0COLUMNMETADATA(TB0ColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context);
// ":coeff1" ... ":coeff4", ":value1", then the generic columns.
int PARSEFLOWCOLUMNMETADATA(FlowColumnMetaData& header, std::string_view KEYWORD,
                            std::int32_t keyLen, std::string_view subString,
                            const HeaderLineContext& context);
// ":value1", then the generic columns.
int PARSEDIVCOLUMNMETADATA(DivColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context);
int PARSERESVINCOLUMNMETADATA(ResvInColumnMetaData& header, std::string_view KEYWORD,
                              std::int32_t keyLen, std::string_view subString,
                              const HeaderLineContext& context);
// ":coeff1" ... ":coeff7", then the generic columns.
int PARSERESVCOLUMNMETADATA(ResvColumnMetaData& header, std::string_view KEYWORD,
                            std::int32_t keyLen, std::string_view subString,
                            const HeaderLineContext& context);
// The generic columns only.
int PARSERAGCOLUMNMETADATA(RagColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context);
int PARSECOURSECOLUMNMETADATA(CourseColumnMetaData& header, std::string_view KEYWORD,
                              std::int32_t keyLen, std::string_view subString,
                              const HeaderLineContext& context);
int PARSELVLCOLUMNMETADATA(LvlColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context);

}  // namespace kv
