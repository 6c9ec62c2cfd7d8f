// Loading the attribute blocks of an r2c text file into the value grids of its
// header's attribute list.
//
// After the header the file holds one block per attribute, in the order of
// the ":attributename" lines. A block is an optional comment line, then ny
// rows of nx free-format values; each row begins on a new line and may run
// over several lines, and whatever follows its nx-th value on its last line is
// ignored. Whether the blocks carry a comment line is decided once, from the
// first line after the header: "#" in column 1 means every block has exactly
// one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/ensim_records.h"
#include "toolkit/text_shape.h"
#include "toolkit/text_units.h"

namespace kv {

// The largest grid (xCount x yCount cells) the program takes on.
inline constexpr std::int64_t kMaxGridCells = std::int64_t{1} << 31;

// Stops the run, naming `fileName`, unless both counts are at least 1 and
// their product (in 64 bits) is at most `maxCells`.
void check_grid_extents(std::int32_t xCount, std::int32_t yCount, std::string_view fileName,
                        std::int64_t maxCells = kMaxGridCells);

// What the loader met in the rows, for the caller's messages; it stores
// nothing and changes nothing that is read.
struct AttributeLoadReport {
  // What cut a row's read short, the file going on after it: a value that is
  // no number, a number beyond the real range, or a slash.
  enum class RowCut { BadValue, OutOfRange, Slash };

  // The file ended before the last row of the last attribute: the attribute in
  // whose rows it ended (0 when every row was there), the rows of that
  // attribute read before the end, whether the end came inside a row (values
  // of the row read, the rest unset), and the file's last line.
  std::int32_t endAttribute = 0;
  std::int32_t endRowsRead = 0;
  bool endInsideRow = false;
  long endLine = 0;

  // Rows whose read a bad value or a slash ended early, the file going on
  // after them: how many, and the first one's attribute, row (from 1), line
  // and what ended it (the value as written; empty for a slash).
  std::int32_t shortRows = 0;
  std::int32_t shortAttribute = 0;
  std::int32_t shortRow = 0;
  long shortLine = 0;
  RowCut shortCause = RowCut::BadValue;
  std::string shortValue;

  // Blocks that begin with a remark line: the line after the header, which
  // begins with "#" and so gives every block one (0 when the blocks have
  // none), and the first attribute whose remark line, as read, holds values,
  // with that line (0 when every remark line read is text).
  long remarkLayoutLine = 0;
  std::int32_t valueRemarkAttribute = 0;
  long valueRemarkLine = 0;

  // The first row whose last line holds numbers after the row's values, which
  // the read passes over (a row whose read was cut short is not looked at):
  // its attribute (0 when no row does), row (from 1), first line and last
  // line (the same when the row ended on its own line), the values it took
  // from its last line when that is a further line, and the numbers passed
  // over there.
  std::int32_t surplusAttribute = 0;
  std::int32_t surplusRow = 0;
  long surplusFirstLine = 0;
  long surplusLastLine = 0;
  std::int32_t surplusTaken = 0;
  std::int32_t surplusNumbers = 0;

  // The first line of the rows that holds a NUL byte, which the read takes
  // as a character of a value (0 when no line does), its NUL bytes, and how
  // many further lines of the rows hold one. Remark lines are not looked at.
  long nulLine = 0;
  NulBytes nuls;
  std::int32_t nulFurtherLines = 0;
};

// The numbers that `text` begins with, at most `most`: free-format values up
// to the first item that is no number (a word, a quoted text), a slash or the
// end of the text; nulls (commas) are passed over.
std::int32_t leading_numbers(std::string_view text, std::int32_t most = INT32_MAX);

// True when `text` holds values: at least one number, and nothing but
// numbers (and the commas between them) before a "#" or "/" on it.
bool holds_values(std::string_view text);

// Reads the blocks of the header's `attCount` attributes from `unit`, which
// stands right after the header, into VAL of entries 1 to attCount; each VAL
// gets nx*ny elements, row j filling elements (j-1)*nx+1 to j*nx. A bad value,
// a slash or the end of the file ends a row's read early; its remaining
// elements stay 0, and once the file has ended every row after it stays 0
// (the report says where). Blank lines before a row hold none of its values:
// the row begins on the first line that is not blank. No line after the
// header, a comment line that cannot be read, or storage that cannot be had
// is a run-time error; bad extents (more than `maxCells` cells) stop the run.
AttributeLoadReport LOADATTRIBUTEDATA(EnSimParam& header, std::int32_t nx, std::int32_t ny, int unit,
                                      Units& units, std::int64_t maxCells = kMaxGridCells);

}  // namespace kv
