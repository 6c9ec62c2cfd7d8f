/*
 * Checks an input file's opening bytes and gives one warning naming the file and the reason its
 * bytes do not read as lines. It also builds the clause a line's own warning uses for lone CRs and
 * NUL bytes inside that line. warn_file_shape classifies the unit's head with text_shape and warns
 * for every kind except Lines. stray_bytes_clause joins a CR part and a NUL part with "; ", using
 * shown_text to cut the hidden text down to its first word.
 */
#include "rundata/file_shape_warnings.h"

#include <algorithm>

#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"

namespace kv {

namespace {

// A hidden text as the warning shows it: its first word (a keyword line's
// keyword), and " ..." when more follows; a long word is cut.
constexpr std::size_t kShownWord = 40;

// Skips leading blanks and tabs, then keeps up to the first blank or 40 characters, adding " ..."
// when more follows. "  :pwrhgh 0.5" becomes ":pwrhgh ...", and an all-blank text becomes "".
std::string shown_text(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  text = first == std::string_view::npos ? std::string_view() : text.substr(first);
  const std::size_t end = std::min(text.find_first_of(" \t"), kShownWord);
  return std::string(text.substr(0, end)) + (end < text.size() ? " ..." : "");
}

}  // namespace

bool warn_file_shape(RunState& rs, int unit, std::string_view fileName) {
  bool whole = false;
  // text_shape receives the head together with the whole flag that units.head reports alongside
  // it.
  const std::string_view head = rs.units.head(unit, whole);
  const TextShape shape = text_shape(head, whole);
  std::string cause;
  switch (shape.kind) {
    // Text that reads as lines gives no warning and returns false.
    case TextShape::Kind::Lines:
      return false;
    case TextShape::Kind::Empty:
      cause = "is empty";
      break;
    case TextShape::Kind::Utf16:
      cause = "holds NUL bytes, as UTF-16 text does; save it as plain text";
      break;
    case TextShape::Kind::Utf16Mark:
      cause = "holds no text but a UTF-16 byte-order mark";
      break;
    case TextShape::Kind::CrAlone:
      // oneLine chooses between a file that reads as a single line and one whose CR-only lines
      // merge into earlier ones.
      cause = shape.oneLine ? "its lines end in CR alone, so it reads as one line"
                            : "most of its lines end in CR alone, so they run together with the lines before them";
      cause += "; save it with LF or CR LF line ends";
      break;
    case TextShape::Kind::CrCrLf:
      cause = "its lines end in CR CR LF, as a file converted twice does; save it with one line end";
      break;
  }
  warn(rs, std::string(trimmed(fileName)) + ": " + cause);
  return true;
}

// Columns count from 1, so offset 42 reads "column 43". With 3 hidden texts the clause says "2
// more such CRs". A NUL count of 1 ends in "delete it".
std::string stray_bytes_clause(const LoneCrs& crs, const NulBytes& nuls) {
  std::string text;
  if (crs.any()) {
    text = "a CR alone in column " + plain_integer(static_cast<std::int64_t>(crs.offset) + 1) +
           " is not read as a line end: what follows it, " + shown_text(crs.hidden.front());
    const auto more = static_cast<std::int64_t>(crs.hidden.size()) - 1;
    const std::string crsMore = more == 1 ? "1 more such CR" : plain_integer(more) + " more such CRs";
    text += more == 0 ? ", is read as part of this line; put a line break in its place"
                      : ", and what follows " + crsMore +
                            " are read as part of this line; put line breaks in their place";
  }
  if (nuls.any()) {
    if (!text.empty()) text += "; ";
    text += "a NUL byte in column " + plain_integer(static_cast<std::int64_t>(nuls.offset) + 1);
    const auto more = static_cast<std::int64_t>(nuls.count) - 1;
    text += more == 0 ? " is read as a character of this line; delete it"
                      : " and " + (more == 1 ? "1 more" : plain_integer(more) + " more") +
                            " are read as characters of this line; delete them";
  }
  return text;
}

}  // namespace kv
