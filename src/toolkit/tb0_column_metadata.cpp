#include "toolkit/tb0_column_metadata.h"

#include <algorithm>
#include <array>
#include <variant>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/header_keyword_table.h"
#include "toolkit/list_reader.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using header_keywords::keyword_is;

// Only this much of a column line's value is counted and read.
constexpr std::size_t kValueLength = 32768;
constexpr float kNoElevation = -999.0f;

// How a line sizes its array: made anew with the line's count, or kept and
// grown only when the line has more values than the array has entries.
enum class Sizing { Replace, KeepOrGrow };

// One row of a table kind's keyword list: the keyword, the array of record R
// that receives the line's values and, for a text array, its text width.
template <typename R>
struct ColumnKeyword {
  std::string_view keyword;
  std::variant<Array1<float> R::*, Array1<double> R::*, Array1<std::string> R::*> array;
  std::size_t textWidth = 0;
  Sizing sizing = Sizing::Replace;
};

std::string where_prefix(const HeaderLineContext& context) {
  return context.where.empty() ? std::string() : std::string(context.where) + ": ";
}

// A new array of `count` entries: blank texts of `width`, or zeros.
template <typename T>
bool create(Array1<T>& array, std::int32_t count, std::size_t width) {
  if constexpr (std::is_same_v<T, std::string>) {
    return array.allocate(count, std::string(width, ' '));
  } else {
    (void)width;
    return array.allocate(count);
  }
}

// Gives `array` room for `count` entries. Replace: a new array of exactly
// `count` entries. KeepOrGrow: an existing array keeps its entries and is
// only grown, its first entries carried over, when it is too short.
template <typename T>
bool make_room(Array1<T>& array, std::int32_t count, std::size_t width, Sizing sizing) {
  if (sizing == Sizing::Replace || !array.allocated()) return create(array, count, width);
  if (array.extent() >= count) return true;
  Array1<T> grown;
  if (!create(grown, count, width)) return false;
  std::copy(array.begin(), array.end(), grown.begin());
  array = std::move(grown);
  return true;
}

// Stores one column line in `array`: counts the words of the value, sets
// colCount, sizes the array and reads one value per word into entries 1 to
// the count. Returns -1 for a value without words, else 1.
template <typename T>
int store_column_line(Array1<T>& array, std::int32_t& colCount, std::string_view keyword,
                      std::size_t width, Sizing sizing, std::string_view subString,
                      const HeaderLineContext& context) {
  const std::string value(subString.substr(0, kValueLength));
  const int count = COUNTWORDS(value);
  if (count <= 0) return -1;
  colCount = count;
  if (!make_room(array, count, width, sizing)) {
    runtime_error(where_prefix(context) + "no storage for the " + std::to_string(count) +
                  " values of " + std::string(keyword));
  }
  ListReader read(value);
  for (std::int32_t i = 1; i <= count && read.ok() && !read.ended_by_slash(); ++i) read(array(i));
  if (!read.ok()) {
    runtime_error(where_prefix(context) + "values of " + std::string(keyword) + ": " +
                  read.failure());
  }
  return 1;
}

// Looks KEYWORD up in `table` and stores the line in the array it names.
// Returns 0 when the table does not hold the keyword, else 1 or -1.
template <typename R, std::size_t N>
int parse_columns(R& record, std::int32_t& colCount, const std::array<ColumnKeyword<R>, N>& table,
                  std::string_view KEYWORD, std::int32_t keyLen, std::string_view subString,
                  const HeaderLineContext& context) {
  for (const ColumnKeyword<R>& entry : table) {
    if (!keyword_is(KEYWORD, keyLen, entry.keyword)) continue;
    return std::visit(
        [&](auto member) {
          return store_column_line(record.*member, colCount, entry.keyword, entry.textWidth,
                                   entry.sizing, subString, context);
        },
        entry.array);
  }
  return 0;
}

using Base = TB0ColumnMetaData;
const std::array<ColumnKeyword<Base>, 8> kGenericColumns{{
    {":columnlocationx", &Base::COLLOCX},
    {":columnlocationy", &Base::COLLOCY},
    {":columnlocationx1", &Base::COLLOCX1},
    {":columnlocationy1", &Base::COLLOCY1},
    {":columnname", &Base::COLNAME, Base::kNameWidth},
    {":columclasscount", &Base::COLTYPE, Base::kTypeWidth},
    {":columnunits", &Base::COLUNITS, Base::kUnitsWidth},
    {":elevation", &Base::ELEVATION},
}};

using Flow = FlowColumnMetaData;
const std::array<ColumnKeyword<Flow>, 5> kFlowColumns{{
    {":coeff1", &Flow::COLCOEFF1},
    {":coeff2", &Flow::COLCOEFF2},
    {":coeff3", &Flow::COLCOEFF3},
    {":coeff4", &Flow::COLCOEFF4},
    {":value1", &Flow::COLVALUE1},
}};

const std::array<ColumnKeyword<DivColumnMetaData>, 1> kDivColumns{{
    {":value1", &DivColumnMetaData::COLVALUE1},
}};

const std::array<ColumnKeyword<ResvInColumnMetaData>, 1> kResvInColumns{{
    {":value1", &ResvInColumnMetaData::COLVALUE1},
}};

using Resv = ResvColumnMetaData;
const std::array<ColumnKeyword<Resv>, 7> kResvColumns{{
    {":coeff1", &Resv::COLCOEFF1, 0, Sizing::KeepOrGrow},
    {":coeff2", &Resv::COLCOEFF2, 0, Sizing::KeepOrGrow},
    {":coeff3", &Resv::COLCOEFF3},
    {":coeff4", &Resv::COLCOEFF4},
    {":coeff5", &Resv::COLCOEFF5},
    {":coeff6", &Resv::COLCOEFF6},
    {":coeff7", &Resv::COLCOEFF7},
}};

// A table kind's own columns first, then the generic ones.
template <typename R, std::size_t N>
int parse_kind(R& header, const std::array<ColumnKeyword<R>, N>& table, std::string_view KEYWORD,
               std::int32_t keyLen, std::string_view subString, const HeaderLineContext& context) {
  const int result =
      parse_columns(header, header.tb0.colCount, table, KEYWORD, keyLen, subString, context);
  if (result != 0) return result;
  return PARSETB0COLUMNMETADATA(header.tb0, KEYWORD, keyLen, subString, context);
}

}  // namespace

void INITTB0COLUMNMETADATA(TB0ColumnMetaData& header) { header.colCount = 0; }
void INITFLOWCOLUMNMETADATA(FlowColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITRAGCOLUMNMETADATA(RagColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITRESVCOLUMNMETADATA(ResvColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITLVLCOLUMNMETADATA(LvlColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITDIVCOLUMNMETADATA(DivColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITRESVINCOLUMNMETADATA(ResvInColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }
void INITCOURSECOLUMNMETADATA(CourseColumnMetaData& header) { INITTB0COLUMNMETADATA(header.tb0); }

int PARSETB0COLUMNMETADATA(TB0ColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context) {
  const int result =
      parse_columns(header, header.colCount, kGenericColumns, KEYWORD, keyLen, subString, context);
  // New units invalidate the elevations: one -999.0 per column.
  if (result == 1 && keyword_is(KEYWORD, keyLen, ":columnunits") &&
      !header.ELEVATION.allocate(header.colCount, kNoElevation)) {
    runtime_error(where_prefix(context) + "no storage for the " +
                  std::to_string(header.colCount) + " elevations of :columnunits");
  }
  return result;
}

int PARSEFLOWCOLUMNMETADATA(FlowColumnMetaData& header, std::string_view KEYWORD,
                            std::int32_t keyLen, std::string_view subString,
                            const HeaderLineContext& context) {
  return parse_kind(header, kFlowColumns, KEYWORD, keyLen, subString, context);
}

int PARSEDIVCOLUMNMETADATA(DivColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context) {
  return parse_kind(header, kDivColumns, KEYWORD, keyLen, subString, context);
}

int PARSERESVINCOLUMNMETADATA(ResvInColumnMetaData& header, std::string_view KEYWORD,
                              std::int32_t keyLen, std::string_view subString,
                              const HeaderLineContext& context) {
  return parse_kind(header, kResvInColumns, KEYWORD, keyLen, subString, context);
}

int PARSERESVCOLUMNMETADATA(ResvColumnMetaData& header, std::string_view KEYWORD,
                            std::int32_t keyLen, std::string_view subString,
                            const HeaderLineContext& context) {
  return parse_kind(header, kResvColumns, KEYWORD, keyLen, subString, context);
}

int PARSERAGCOLUMNMETADATA(RagColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context) {
  return PARSETB0COLUMNMETADATA(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSECOURSECOLUMNMETADATA(CourseColumnMetaData& header, std::string_view KEYWORD,
                              std::int32_t keyLen, std::string_view subString,
                              const HeaderLineContext& context) {
  return PARSETB0COLUMNMETADATA(header.tb0, KEYWORD, keyLen, subString, context);
}

int PARSELVLCOLUMNMETADATA(LvlColumnMetaData& header, std::string_view KEYWORD,
                           std::int32_t keyLen, std::string_view subString,
                           const HeaderLineContext& context) {
  return PARSETB0COLUMNMETADATA(header.tb0, KEYWORD, keyLen, subString, context);
}

}  // namespace kv
