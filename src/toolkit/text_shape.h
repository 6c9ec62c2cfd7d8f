// The shape of a text file's bytes as a reader of lines meets it: a file that
// does not read as lines at all (empty, holding NUL bytes as UTF-16 text
// does, or ending its lines in CR alone), a CR alone inside one line of a
// file whose other lines end in LF or CR LF, and text quoted in a message
// with its control bytes written as escapes. Nothing here knows what the
// lines mean, beyond that a keyword line begins with ":".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// What the first bytes of a file show of it as lines.
struct TextShape {
  enum class Kind {
    Lines,     // lines of text (a CR alone here and there included)
    Empty,     // no byte at all (a UTF-8 byte-order mark aside): no line
    NulBytes,  // NUL bytes, which text saved as UTF-16 holds in every other byte
    CrAlone,   // more line ends of CR alone than of LF: the lines run together
  };
  Kind kind = Kind::Lines;
  // For CrAlone: no LF at all, so the whole file is read as one line.
  bool oneLine = false;
};

// The shape of a file from its first bytes `head` (after a UTF-8 byte-order
// mark, as a reader of lines takes them); `whole` is true when `head` is the
// whole file. A CR LF is one line end; a CR at the very end of the file,
// with nothing after it, ends the last line.
TextShape text_shape(std::string_view head, bool whole);

// The CRs alone inside one line as a reader took it (without its line end):
// each one, read as an ordinary character, joins to the line what the user's
// editor shows as a line of its own. A CR followed on the line only by
// blanks and tabs hides nothing and is left out.
struct LoneCrs {
  // Offset of the first CR that hides text; npos when none does.
  std::size_t offset = std::string_view::npos;
  // The text each such CR hides, up to the next CR or the line's end, in
  // line order, trailing blanks and tabs dropped.
  std::vector<std::string_view> hidden;

  bool any() const { return offset != std::string_view::npos; }
  // True when a text hidden is a keyword line: its first character after
  // blanks and tabs is ":".
  bool hides_keyword_line() const;
};

LoneCrs lone_crs(std::string_view line);

// `text` with the control bytes 00 to 1F and 7F written as escapes, so that
// a message quoting it writes none to the terminal: "\t", "\r" and "\n", and
// "\x1b" for the others; bytes from 80 up are kept as they are.
std::string escaped_controls(std::string_view text);

}  // namespace kv
