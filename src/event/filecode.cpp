/*
 * Builds file names for the event reader: FIND_FILETYPE copies a slot's name into rs.CHARS up to
 * its first "." and records the three characters after it and a length. CREATE_FILENAME reads
 * those shared RunState fields, so it calls FIND_FILETYPE before composing and announcing the new
 * name.
 */
#include "event/filecode.h"

#include <string>

#include "rundata/log_unit.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

constexpr std::int32_t kMaxScan = 225;

// The character at 1-based `position` of a blank-padded field (a blank
// beyond its end).
char char_at(const std::string& field, std::int32_t position) {
  // Positions past the end read as blanks, so a name without "." fills CHARS with blanks up to the
  // 225-character limit.
  return static_cast<std::size_t>(position) <= field.size() ? field[static_cast<std::size_t>(position) - 1] : ' ';
}

}  // namespace

void FIND_FILETYPE(RunState& rs, std::int32_t fileSlot) {
  const std::string& name = rs.FLN(fileSlot);
  std::int32_t count = 0;
  char last = ' ';
  while (last != '.' && count < kMaxScan) {
    ++count;
    last = char_at(name, count);
    rs.CHARS(count) = last;
  }
  for (std::int32_t k = 1; k <= 3; ++k) rs.filetype[static_cast<std::size_t>(k - 1)] = char_at(name, count + k);
  // For "ab.txt" the scan stops at count 3, so the type is "txt" and the length is 6.
  rs.filename_length = count + 3;
}

void CREATE_FILENAME(RunState& rs, std::int32_t fileSlot, std::int32_t newSlot, std::string_view EXT) {
  rs.oldFileName = fixed(rs.FLN(fileSlot), 30);
  FIND_FILETYPE(rs, fileSlot);
  rs.units.write_line(kLogUnit, (FreeLine() << "filetype=" << rs.filetype).str());
  rs.units.write_line(kLogUnit, (FreeLine() << "filename_length=" << rs.filename_length).str());
  rs.units.write_line(kLogUnit, "");

  std::string composed = " ";
  // The length minus 4 equals count minus 1, which copies the root without its "."; "ab.txt" gives
  // " ab_txt." followed by EXT.
  for (std::int32_t k = 1; k <= rs.filename_length - 4; ++k) composed.push_back(rs.CHARS(k));
  composed += "_" + rs.filetype + "." + fixed(EXT, 3);
  rs.FLN(newSlot) = fixed(fixed(composed, 30), RunCommon::kFileNameLength);

  const std::string rule(57, '~');
  rs.console.line("");
  rs.console.line((FreeLine() << rule).str());
  rs.console.line((FreeLine() << "IMPORTANT NOTE:").str());
  rs.console.line((FreeLine() << "A new filename       " << escaped_controls(rs.FLN(newSlot))).str());
  rs.console.line((FreeLine() << "has been created from " << escaped_controls(rs.oldFileName)).str());
  rs.console.line((FreeLine() << "in accordance with the new ENSIM compatible file formats").str());
  rs.console.line("");
  rs.console.line((FreeLine() << rule).str());
  rs.console.line("");
}

}  // namespace kv
