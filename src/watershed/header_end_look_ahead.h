// How the watershed reader takes a header line, and what stands below a line
// that ends the header before its ":endheader": a line of text pasted into
// the header, or a keyword written without its colon, is neither a keyword, a
// remark nor blank, so the header ends there and the keyword lines below it
// are not read. Looking past it tells the warnings where the ":endheader"
// and the keywords they would otherwise call missing stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/text_units.h"

namespace kv {

// The lengths of the reader's line, keyword and rest buffers.
inline constexpr std::size_t kHeaderLineLength = 4096;
inline constexpr std::size_t kHeaderKeywordLength = 128;

// Takes `record` as the header reader does: into LINE (kHeaderLineLength
// characters, cut or padded), tabs as blanks, left-adjusted; a keyword line
// (":" first) is split into its first word, folded to lower case, in KEYWORD
// (kHeaderKeywordLength) and the rest in subString (kHeaderLineLength).
// Returns the length of KEYWORD without trailing blanks for a keyword line,
// 0 for any other line (KEYWORD and subString then keep what they held).
std::int32_t take_header_line(std::string_view record, std::string& LINE, std::string& KEYWORD,
                              std::string& subString);

// The lines below the line that ended the header (the stray line), up to
// the first ":endheader" line or the first row of numbers (a line that is
// neither a keyword, a remark nor blank and begins with a number), whichever
// comes first, or the end of the file.
struct HeaderEndLookAhead {
  long strayLine = 0;      // the line that ended the header
  long endHeaderLine = 0;  // the ":endheader" line, 0 when the stretch holds none
  long countLine = 0;      // the first ":numgridsinbasin" line, 0 when none
  long iakLine = 0;        // the first ":attributename" line naming IAK, 0 when none
  std::string iakText;     // that line's keyword, number and name as written
};

// Looks past the stray line, the line of `unit` read last, and leaves the
// unit where it was: its next read gives the line after the stray line, and
// its line count is the stray line's. Reads only up to the first row of
// numbers, so the attribute rows of a file are not read twice.
HeaderEndLookAhead look_past_header_end(Units& units, int unit);

}  // namespace kv
