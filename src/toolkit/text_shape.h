// The shape of a text file's bytes as a reader of lines meets it: a file that
// does not read as lines at all (empty, saved as UTF-16 text or as its
// byte-order mark alone, ending its lines in CR alone, or in CR CR LF), a CR
// alone or a NUL byte inside one line of a file that reads as lines, and text
// quoted in a message with its control bytes written as escapes, and the
// characters that show as nothing before a word. Nothing here knows what the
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
    Lines,      // lines of text (a CR alone here and there included)
    Empty,      // no byte at all (a UTF-8 byte-order mark aside): no line
    Utf16,      // UTF-16 text: a UTF-16 byte-order mark, or NUL bytes in most
                // of the even or most of the odd places
    Utf16Mark,  // a UTF-16 byte-order mark and nothing after it: no text, and
                // no NUL byte either
    CrAlone,    // more line ends of CR alone than of LF: the lines run together
    CrCrLf,     // most line ends are CR CR LF: every such line is read with a
                // CR at its end, which is read as part of its last value
  };
  Kind kind = Kind::Lines;
  // For CrAlone: no LF at all, so the whole file is read as one line.
  bool oneLine = false;
};

// The shape of a file from its first bytes `head` (after a UTF-8 byte-order
// mark, as a reader of lines takes them); `whole` is true when `head` is the
// whole file. A CR LF is one line end, and so is a CR CR LF; a CR at the very
// end of the file, with nothing after it, ends the last line. NUL bytes
// make the file UTF-16 only when they stand in most of the even or of the
// odd places of its first kUtf16Sample bytes, and only when there are at
// least kUtf16LeastSample of them: a NUL here and there in a file of lines is
// a byte of its line (nul_bytes).
inline constexpr std::size_t kUtf16Sample = std::size_t{1} << 16;
inline constexpr std::size_t kUtf16LeastSample = 32;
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

// The NUL bytes of one line as a reader took it: an editor shows them as
// nothing (or as a mark), but the reader takes each as a character of the
// line, so that a number holding one does not read.
struct NulBytes {
  // Offset of the first NUL byte; npos when the line holds none.
  std::size_t offset = std::string_view::npos;
  // How many the line holds.
  std::size_t count = 0;

  bool any() const { return offset != std::string_view::npos; }
};

NulBytes nul_bytes(std::string_view line);

// True when the user's editor shows `line` as a keyword line: its first
// character other than blanks, tabs and NUL bytes is ":".
bool seen_as_keyword_line(std::string_view line);

// `text` with the control bytes 00 to 1F and 7F written as escapes, so that
// a message quoting it writes none to the terminal: "\t", "\r" and "\n", and
// "\x1b" for the others; bytes from 80 up are kept as they are.
std::string escaped_controls(std::string_view text);

// A character that shows as nothing or as a blank, as text pasted from a web
// page or a word processor carries it before a keyword: a no-break space
// (UTF-8, or the Latin-1 byte A0 where it does not end a UTF-8 character), a
// zero-width space, non-joiner or joiner, a word joiner, or a byte-order mark.
struct Invisible {
  std::size_t length = 0;  // its bytes; 0 where none stands
  std::string_view name;   // "a no-break space"
};
// The invisible character that begins at text[i], if any.
Invisible invisible_at(std::string_view text, std::size_t i);

// Where the first word of `text` begins once the characters of `separators`
// and the invisible characters before it are passed over, and the first of
// those invisible characters (empty name for none).
struct WordStart {
  std::size_t offset = 0;
  std::string_view invisible;
};
WordStart word_start(std::string_view text, std::string_view separators);

}  // namespace kv
