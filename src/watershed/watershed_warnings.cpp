/*
 * Builds the watershed reader's warnings about its header and attribute rows, and passes each one
 * to warn as a single line that begins with the file name and, in most cases, a line number. The
 * header warnings take the line and record from the header reading, the look-ahead past an early
 * header end (HeaderEndLookAhead) and the attribute list in shedHeader. warn_attribute_rows takes
 * the report of the attribute load instead. Private helpers shape the shared pieces: the file and
 * line prefix, an attribute's header name, plural counts and the advice for a stray line.
 */
#include "watershed/watershed_warnings.h"

#include <string>

#include "rundata/file_shape_warnings.h"
#include "rundata/warning.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/ensim_header_parsers.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/resemblance.h"
#include "toolkit/text_shape.h"
#include "watershed/map_shed_attributes.h"

namespace kv {

namespace {

// Only trailing blanks are cut; control bytes are kept as they stand, unlike in
// stop_watershed_file.
std::string file_text(std::string_view fileName) { return std::string(trimmed(fileName)); }

std::string file_line(std::string_view fileName, long line) {
  // Gives "name:line", for example "basin_shd.r2c:14", as the prefix of a warning.
  return file_text(fileName) + ":" + plain_integer(line);
}

// An attribute's name as the header writes it.
std::string header_name(const AttributeParam& attribute) {
  // The name is copied so that left_adjust can work on it, then trimmed, so that fill around the
  // name does not show in a warning.
  std::string name = attribute.name;
  left_adjust(name);
  return std::string(trimmed(name));
}

// "attribute 8 IAK": the number and the name.
std::string attribute_text(const EnSimParam& ensim, std::int32_t i) {
  return "attribute " + plain_integer(i) + " " + header_name(ensim.ATTLIST(i));
}

// "1 number", "21 numbers".
std::string count_of(std::int32_t count, const char* what) {
  // Adds "s" unless the count is 1, so 0 gives "0 numbers".
  return plain_integer(count) + " " + what + (count == 1 ? "" : "s");
}

constexpr std::string_view kAttributeName = ":AttributeName";

// "<what> stands below line N, where the header ends, and is not read": a
// keyword line below a line that ended the header early.
std::string below_header_end(std::string_view fileName, long line, std::string_view what, long strayLine) {
  return file_line(fileName, line) + ": " + std::string(what) + " stands below line " + plain_integer(strayLine) +
         ", where the header ends, and is not read";
}

// True when `LINE` (left-adjusted) begins with a NUL byte that stands before
// a keyword or remark line, or a line of nothing else: the NUL's own warning
// says to delete it.
bool nul_before_header_line(std::string_view LINE) {
  // Only a NUL at the very first byte counts; a NUL after blanks does not make the line match.
  if (LINE.empty() || LINE.front() != '\0') return false;
  // The two-byte view holds both the blank and the NUL; a plain " \0" literal would end at the NUL
  // and skip only blanks.
  const std::size_t first = LINE.find_first_not_of(std::string_view(" \0", 2));
  // A line of nothing but NULs and blanks gives npos and also counts.
  return first == std::string_view::npos || LINE[first] == ':' || LINE[first] == '#';
}

// What to do about a line that ended the header early: delete a character
// that shows as nothing before a keyword (pasted text carries one, and the
// line then shows as the keyword line it was), put back the colon of a
// header keyword written without it, else make it a remark or delete it.
std::string stray_line_advice(std::string_view LINE) {
  // word_start gives where the first word begins and any bytes before it that show as nothing.
  const WordStart start = word_start(LINE, " ");
  const std::size_t i = start.offset;
  if (!start.invisible.empty() && i < LINE.size() && LINE[i] == ':') {
    // The keyword runs to the next blank; with no blank, find gives npos and substr takes the rest
    // of the line.
    const std::string_view keyword = LINE.substr(i, LINE.find(' ', i) - i);
    return "delete " + std::string(start.invisible) + " before " + std::string(keyword);
  }
  // Otherwise the first word gets a colon in front and is lowered: "NumGridsInBasin 120" is tried
  // as ":numgridsinbasin", and if that is a header keyword, the advice is to write
  // ":NumGridsInBasin 120".
  std::string keyword = ":" + std::string(LINE.substr(0, LINE.find(' ')));
  TOLOWERCASE(keyword);
  // A bare EndHeader is left out here, so it gets the general advice.
  if (keyword != ":endheader" && is_header_keyword(keyword))
    return "write it with its colon (:" + std::string(trimmed(LINE)) + ")";
  return "make it a remark or delete it";
}

}  // namespace

void warn_header_line_bytes(RunState& rs, std::string_view fileName, long line, std::string_view record) {
  // Both are copies, because the tests below may replace either with an empty value.
  LoneCrs crs = lone_crs(record);
  NulBytes nuls = nul_bytes(record);
  if (!crs.any() && !nuls.any()) return;
  const std::size_t first = record.find_first_not_of(" \t");
  // A CR alone matters where it hides a keyword line or lies in one; a NUL
  // byte on every line the header reads, a remark or blank line aside (a NUL
  // that begins the line makes it neither, and ends the header).
  if (!crs.hides_keyword_line() && (first == std::string_view::npos || record[first] != ':')) crs = LoneCrs();
  if (first == std::string_view::npos || record[first] == '#') nuls = NulBytes();
  // The second test is needed because both kinds may have just been cleared.
  if (!crs.any() && !nuls.any()) return;
  warn(rs, file_line(fileName, line) + ": " + stray_bytes_clause(crs, nuls));
}

void warn_header_without_end(RunState& rs, std::string_view fileName, std::string_view LINE,
                             const HeaderEndLookAhead& below) {
  const long stray = below.strayLine;
  // endHeaderLine 0 means the look-ahead found no :EndHeader below the stray line, so this message
  // names none and gives no advice.
  if (below.endHeaderLine == 0) {
    warn(rs, file_line(fileName, stray) +
                 ": the end of the header (:EndHeader) was not found; the header ends at this line, which is "
                 "neither a keyword, a comment nor blank and is not read as data: the attribute rows are read "
                 "from line " +
                 plain_integer(stray + 1) + " on");
    return;
  }
  std::string what = file_line(fileName, stray) +
                     ": this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on "
                     "line " +
                     plain_integer(below.endHeaderLine) + "; the attribute rows are read from line " +
                     plain_integer(stray + 1) + " on";
  // A leading NUL before a keyword or remark line already has a warning that tells to delete it,
  // so no advice is added.
  if (!nul_before_header_line(LINE)) what += ": " + stray_line_advice(LINE);
  warn(rs, what);
}

void warn_attribute_order(RunState& rs, std::string_view fileName, long line, std::int32_t i) {
  const EnSimParam& ensim = rs.shedHeader.r2c.ensim;
  const AttributeParam& attribute = ensim.ATTLIST(i);
  // For example, lines ":AttributeName 5 ..." then ":AttributeName 3 FRAC" give ":AttributeName 3
  // FRAC follows :AttributeName 5", and FRAC still takes the place after attribute 5.
  warn(rs, file_line(fileName, line) + ": :AttributeName " + plain_integer(attribute.number) + " " +
               header_name(attribute) + " follows :AttributeName " + plain_integer(ensim.ATTLIST(i - 1).number) +
               ": attributes take their places from the order of these lines, not from their numbers");
}

AttributeNameSlip attribute_name_slip(std::string_view word) {
  const std::size_t length = kAttributeName.size();
  // Checks the byte just past the keyword length before comparing, so ":AttributeName,3" in any
  // case is JoinedByComma; a word exactly as long as the keyword goes on to the resemblance test.
  if (word.size() > length && word[length] == ',' && equal_ignoring_case(word.substr(0, length), kAttributeName))
    return AttributeNameSlip::JoinedByComma;
  // Otherwise only a word one letter off the keyword counts as a slip, and one that is itself a
  // header keyword is read as that keyword and is not named.
  if (resemblance(word, kAttributeName, Swaps::Yes) != Resemblance::OneLetter) return AttributeNameSlip::None;
  std::string keyword(word);
  TOLOWERCASE(keyword);
  return is_header_keyword(keyword) ? AttributeNameSlip::None : AttributeNameSlip::Misspelt;
}

void warn_unread_attribute_line(RunState& rs, std::string_view fileName, long line, std::string_view word,
                                AttributeNameSlip slip) {
  // None is ignored, so a caller may pass on the result of attribute_name_slip as it is.
  if (slip == AttributeNameSlip::None) return;
  warn(rs, file_line(fileName, line) + ": " + std::string(word) + " is not read as " + std::string(kAttributeName) +
               ": " +
               (slip == AttributeNameSlip::JoinedByComma
                    ? "a comma joins the keyword to its number, where the header needs a blank"
                    : "it is one letter off that keyword and no keyword of the header") +
               ", so the line gives no attribute; the attributes after it take the places one up");
}

void warn_no_basin_grids(RunState& rs, std::string_view fileName, long countLine, const HeaderEndLookAhead& below) {
  // Names the keyword's own header line if there is one, else its line below an early header end,
  // else the file alone.
  const std::string what =
      countLine != 0         ? file_line(fileName, countLine) + ": :NumGridsInBasin is 0"
      : below.countLine != 0 ? below_header_end(fileName, below.countLine, ":NumGridsInBasin", below.strayLine)
                             : file_text(fileName) + ": the header gives no :NumGridsInBasin";
  warn(rs, what + ", so the basin has no grids and no grid is checked");
}

void warn_without_river_classes(RunState& rs, std::string_view fileName, const HeaderEndLookAhead& below) {
  // Skipped when the basin has no grids; a negative count has already stopped the run in
  // check_counts.
  if (rs.numgridsinbasin <= 0) return;
  const EnSimParam& ensim = rs.shedHeader.r2c.ensim;
  // The last classcount attributes are the class fractions, so only those before them can be IAK:
  // 12 attributes and 9 classes leave attributes 1 to 3 to search.
  const std::int32_t named = ensim.attCount - rs.classcount;
  for (std::int32_t i = 1; i <= named; ++i)
    if (attribute_name(ensim.ATTLIST(i)) == "iak") return;
  // When the look-ahead found an IAK line below an early end of the header, only that line is
  // named and the search for similar names is skipped.
  if (below.iakLine != 0) {
    warn(rs, below_header_end(fileName, below.iakLine, below.iakText, below.strayLine) +
                 ", so every grid keeps river class 0");
    return;
  }

  // Attributes whose names hold "iak": a name a tool changed, or the river
  // classes placed among the class fractions.
  std::string similar;
  bool amongFractions = false;
  for (std::int32_t i = 1; i <= ensim.attCount; ++i) {
    const std::string name = attribute_name(ensim.ATTLIST(i));
    if (name.find("iak") == std::string::npos) continue;
    if (!similar.empty()) similar += "; ";
    if (i <= named) {
      similar += "attribute " + plain_integer(i) + " is named " + header_name(ensim.ATTLIST(i));
    } else {
      similar += attribute_text(ensim, i) + " is read as the fractions of class " + plain_integer(i - named);
      // Only an exact iak among the fractions sets this, so that the message says IAK is missing
      // before the fractions rather than missing outright.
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
    // named equals attCount only when classcount is 0, so there are no fractions to mention.
    what += named == ensim.attCount ? "its attributes are named " : "the attributes before the class fractions are named ";
    for (std::int32_t i = 1; i <= named; ++i) what += (i == 1 ? "" : ", ") + header_name(ensim.ATTLIST(i));
  }
  warn(rs, what);
}

void warn_attribute_rows(RunState& rs, std::string_view fileName, const AttributeLoadReport& report) {
  const EnSimParam& ensim = rs.shedHeader.r2c.ensim;
  // nulLine is the first row line holding NUL bytes; the lines after it are only counted, in
  // singular or plural.
  if (report.nulLine > 0) {
    std::string what = file_line(fileName, report.nulLine) + ": " + stray_bytes_clause(LoneCrs(), report.nuls);
    const std::int32_t further = report.nulFurtherLines;
    if (further == 1) what += "; 1 further line of the rows holds NUL bytes";
    if (further > 1) what += "; " + plain_integer(further) + " further lines of the rows hold NUL bytes";
    warn(rs, what);
  }
  if (report.valueRemarkAttribute > 0) {
    warn(rs, file_line(fileName, report.valueRemarkLine) + ": the line after the header (line " +
                 plain_integer(report.remarkLayoutLine) +
                 ") is a remark, so the first line of every attribute's rows is taken as its remark; this line, "
                 "taken as the remark of " + attribute_text(ensim, report.valueRemarkAttribute) +
                 ", holds values, and every attribute without a remark line loses a row the same way");
  }
  // Only the first cut row is described and the rest are counted: shortRows 4 gives "3 further
  // rows are cut short".
  if (report.shortRows > 0) {
    std::string what = file_line(fileName, report.shortLine) + ": row " + plain_integer(report.shortRow) + " of " +
                       attribute_text(ensim, report.shortAttribute);
    switch (report.shortCause) {
      case AttributeLoadReport::RowCut::Slash:
        what += " ends at a slash";
        break;
      case AttributeLoadReport::RowCut::OutOfRange:
        what += " holds a number beyond the real range: " + report.shortValue;
        break;
      case AttributeLoadReport::RowCut::BadValue:
        what += " holds a value that is not a number: " + report.shortValue;
        break;
    }
    what += "; the rest of the row stays unset";
    const std::int32_t further = report.shortRows - 1;
    if (further == 1) what += "; 1 further row is cut short";
    if (further > 1) what += "; " + plain_integer(further) + " further rows are cut short";
    warn(rs, what);
  }
  if (report.surplusAttribute > 0) {
    std::string what = file_line(fileName, report.surplusFirstLine) + ": row " + plain_integer(report.surplusRow) +
                       " of " + attribute_text(ensim, report.surplusAttribute);
    // The two forms are a row whose last values lie on a later line (surplusTaken of them, with
    // surplusNumbers passed over there), or a line holding numbers beyond xcount: surplusNumbers 2
    // and xcount 10 give "passes over 2 numbers after its 10 values".
    if (report.surplusLastLine != report.surplusFirstLine) {
      what += " runs on to line " + plain_integer(report.surplusLastLine) + " for its last " +
              (report.surplusTaken > 1 ? count_of(report.surplusTaken, "value") : "value") +
              " and passes over the other " + count_of(report.surplusNumbers, "number") +
              " there; a row one value short takes the first value of the next line, and the rows after it are "
              "read a line late";
    } else {
      what += " passes over " + count_of(report.surplusNumbers, "number") + " after its " +
              count_of(rs.xcount, "value") + " on this line: a row takes " + count_of(rs.xcount, "value") +
              ", and what its line holds beyond them is not read";
    }
    warn(rs, what);
  }
  if (report.endAttribute > 0) {
    std::string what = file_text(fileName) + " ends at line " + plain_integer(report.endLine) + ", in the rows of " +
                       attribute_text(ensim, report.endAttribute) + ": " + plain_integer(report.endRowsRead) +
                       " of " + plain_integer(rs.ycount) + " rows read";
    // endRowsRead counts whole rows only, so endRowsRead 7 of ycount 20 with endInsideRow gives "7
    // of 20 rows read, row 8 in part".
    if (report.endInsideRow) what += ", row " + plain_integer(report.endRowsRead + 1) + " in part";
    warn(rs, what + "; the rest stay unset");
  }
}

}  // namespace kv
