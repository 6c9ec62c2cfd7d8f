#include "watershed/watershed_warnings.h"

#include <string>

#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "watershed/map_shed_attributes.h"

namespace kv {

namespace {

std::string file_text(std::string_view fileName) { return std::string(trimmed(fileName)); }

std::string file_line(std::string_view fileName, long line) {
  return file_text(fileName) + ":" + plain_integer(line);
}

// An attribute's name as the header writes it.
std::string written_name(const AttributeParam& attribute) {
  std::string name = attribute.name;
  left_adjust(name);
  return std::string(trimmed(name));
}

// "attribute 8 IAK": the number and the name.
std::string attribute_text(const EnSimParam& ensim, std::int32_t i) {
  return "attribute " + plain_integer(i) + " " + written_name(ensim.ATTLIST(i));
}

}  // namespace

void warn_header_without_end(RunState& rs, std::string_view fileName, long lostLine) {
  warn(rs, file_line(fileName, lostLine) +
           ": the end of the header (:EndHeader) was not found; the header ends at this line, which is "
           "neither a keyword, a comment nor blank and is not read as data: the attribute rows are read "
           "from line " +
           plain_integer(lostLine + 1) + " on");
}

void warn_no_basin_grids(RunState& rs, std::string_view fileName, long countLine) {
  const std::string what = countLine == 0 ? file_text(fileName) + ": the header gives no :NumGridsInBasin"
                                          : file_line(fileName, countLine) + ": :NumGridsInBasin is 0";
  warn(rs, what + ", so the basin has no grids and no grid is checked");
}

void warn_without_river_classes(RunState& rs, std::string_view fileName) {
  if (rs.numgridsinbasin <= 0) return;
  const EnSimParam& ensim = rs.shedHeader.r2c.ensim;
  const std::int32_t named = ensim.attCount - rs.classcount;
  for (std::int32_t i = 1; i <= named; ++i)
    if (attribute_name(ensim.ATTLIST(i)) == "iak") return;

  // Attributes whose names hold "iak": a name a tool changed, or the river
  // classes placed among the class fractions.
  std::string similar;
  bool amongFractions = false;
  for (std::int32_t i = 1; i <= ensim.attCount; ++i) {
    const std::string name = attribute_name(ensim.ATTLIST(i));
    if (name.find("iak") == std::string::npos) continue;
    if (!similar.empty()) similar += "; ";
    if (i <= named) {
      similar += "attribute " + plain_integer(i) + " is named " + written_name(ensim.ATTLIST(i));
    } else {
      similar += attribute_text(ensim, i) + " is read as the fractions of class " + plain_integer(i - named);
      amongFractions = amongFractions || name == "iak";
    }
  }
  std::string what = file_text(fileName) + ": the header has no attribute named IAK";
  if (amongFractions) what += " before its " + plain_integer(rs.classcount) + " class fractions";
  what += ", so every grid keeps river class 0; ";
  if (!similar.empty()) {
    what += similar;
  } else if (named == 0) {
    what += "all its attributes are read as class fractions";
  } else {
    what += named == ensim.attCount ? "its attributes are named " : "the attributes before the class fractions are named ";
    for (std::int32_t i = 1; i <= named; ++i) what += (i == 1 ? "" : ", ") + written_name(ensim.ATTLIST(i));
  }
  warn(rs, what);
}

void warn_attribute_rows(RunState& rs, std::string_view fileName, const AttributeLoadReport& report) {
  const EnSimParam& ensim = rs.shedHeader.r2c.ensim;
  if (report.shortRows > 0) {
    std::string what = file_line(fileName, report.shortLine) + ": row " + plain_integer(report.shortRow) + " of " +
                       attribute_text(ensim, report.shortAttribute);
    if (report.shortBySlash)
      what += " ends at a slash";
    else if (report.shortOutOfRange)
      what += " holds a number beyond the real range: " + report.shortValue;
    else
      what += " holds a value that is not a number: " + report.shortValue;
    what += "; the rest of the row stays unset";
    const std::int32_t further = report.shortRows - 1;
    if (further == 1) what += "; 1 further row is cut short";
    if (further > 1) what += "; " + plain_integer(further) + " further rows are cut short";
    warn(rs, what);
  }
  if (report.endAttribute > 0) {
    std::string what = file_text(fileName) + " ends at line " + plain_integer(report.endLine) + ", in the rows of " +
                       attribute_text(ensim, report.endAttribute) + ": " + plain_integer(report.endRowsRead) +
                       " of " + plain_integer(rs.ycount) + " rows read";
    if (report.endInsideRow) what += ", row " + plain_integer(report.endRowsRead + 1) + " in part";
    warn(rs, what + "; the rest stay unset");
  }
}

}  // namespace kv
