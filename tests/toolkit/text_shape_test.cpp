#include "toolkit/text_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using namespace std::string_literals;

// `text` as UTF-16 text without a byte-order mark, in either byte order.
std::string utf16le(std::string_view text) {
  std::string out;
  for (const char c : text) out += std::string{c, '\0'};
  return out;
}
std::string utf16be(std::string_view text) {
  std::string out;
  for (const char c : text) out += std::string{'\0', c};
  return out;
}

// `pair` written `times` times.
std::string as_pairs(const std::string& pair, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += pair;
  return out;
}

// A file reads as lines unless it is empty, is UTF-16 text (a UTF-16
// byte-order mark, or NUL bytes in most of the even or the odd places of at
// least 32 bytes) or the mark alone, ends more of its lines in CR alone than
// in LF, or ends most of them in CR CR LF; a CR LF, and a CR that ends the
// file, is a line end like LF. A NUL byte here and there is a byte of its
// line.
TEST(TextShape, AFileThatDoesNotReadAsLinesIsToldFromItsFirstBytes) {
  using Kind = TextShape::Kind;
  const struct {
    std::string head;
    bool whole;
    Kind kind;
    bool oneLine;
  } cases[] = {
      {"", true, Kind::Empty, false},
      {"", false, Kind::Lines, false},  // a read error before the first byte
      {"\n", true, Kind::Lines, false},
      {":a 1\r\n:b 2\r\n", true, Kind::Lines, false},
      {":a 1\n:b 2\r", true, Kind::Lines, false},
      {":a 1\r", true, Kind::Lines, false},
      {":a 1\r:b 2", true, Kind::CrAlone, true},
      {":a 1\r:b 2\r", true, Kind::CrAlone, true},
      {":a 1\r:b 2\r:c 3\r\n", true, Kind::CrAlone, false},
      {":a 1\r:b 2\n", true, Kind::Lines, false},  // one CR alone inside a line
      {":a 1\r", false, Kind::Lines, false},       // what follows the CR is not known yet
      {"\xFF\xFE:\0a\0\r\0\n\0"s, true, Kind::Utf16, false},
      {"\xFE\xFF\0:\0a"s, false, Kind::Utf16, false},
      {"\xFF\xFE", true, Kind::Utf16Mark, false},  // the mark and no text
      {"\xFE\xFF", false, Kind::Utf16, false},     // text may follow the mark
      {utf16le(":pwr 2.2 2.6 1.8\r\n"), true, Kind::Utf16, false},
      {utf16be(":pwr 2.2 2.6 1.8\r\n"), false, Kind::Utf16, false},
      {utf16le(":a 1\n:b 2\n"), true, Kind::Lines, false},  // 20 bytes tell too little
      {":pwr 2.\0" "2 2.6 1.8\n:r1n 0.10 0.10 0.10\n:aa2 1.1\n"s, true, Kind::Lines, false},
      {std::string(40, '\0'), true, Kind::Utf16, false},
      {as_pairs("\0a"s, 20), true, Kind::Utf16, false},
      {as_pairs("\0\0aa"s, 10), true, Kind::Lines, false},  // half of the places are not most
      {":a 1\r\r\n:b 2\r\r\n"s, true, Kind::CrCrLf, false},
      {":a 1\r\r\n:b 2\r\r\n:c 3\r\n"s, true, Kind::CrCrLf, false},
      {":a 1\r\r\n:b 2\r\n:c 3\r\n"s, true, Kind::Lines, false},  // a few in a CR LF file
      {":a 1\r\r\n:b 2\n"s, true, Kind::Lines, false},               // half of them
      {":a 1\r\r\n"s, false, Kind::CrCrLf, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    const TextShape shape = text_shape(c.head, c.whole);
    EXPECT_EQ(shape.kind, c.kind);
    EXPECT_EQ(shape.oneLine, c.oneLine);
  }
}

// The CRs alone of a line as read: each that hides more than blanks and tabs,
// with what it hides up to the next CR; whether one hides a keyword line.
TEST(TextShape, TheCrsAloneOfALineAndWhatTheyHide) {
  const struct {
    std::string line;
    std::size_t offset;
    std::vector<std::string_view> hidden;
    bool keywordLine;
  } cases[] = {
      {":a 1", std::string_view::npos, {}, false},
      {":a 1\r", std::string_view::npos, {}, false},
      {":a 1\r \t ", std::string_view::npos, {}, false},
      {":a 1\r:b 2", 4, {":b 2"}, true},
      {":a 1\r  :b 2 \t", 4, {"  :b 2"}, true},
      {"# x\r# y", 3, {"# y"}, false},
      {":a 1\r\r# y\r:c 3", 5, {"# y", ":c 3"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const LoneCrs crs = lone_crs(c.line);
    EXPECT_EQ(crs.any(), c.offset != std::string_view::npos);
    EXPECT_EQ(crs.offset, c.offset);
    EXPECT_EQ(crs.hidden, c.hidden);
    EXPECT_EQ(crs.hides_keyword_line(), c.keywordLine);
  }
}

// The NUL bytes of a line as read: the first and how many; whether a line
// shows as a keyword line, NUL bytes before its ":" taken as nothing.
TEST(TextShape, TheNulBytesOfALineAndWhetherItShowsAsAKeywordLine) {
  const struct {
    std::string line;
    std::size_t offset;
    std::size_t count;
    bool keywordLine;
  } cases[] = {
      {":pwr 2.2", std::string_view::npos, 0, true},
      {":pwr 2.\0" "2 \0 1.8\0"s, 7, 3, true},
      {" \t\0:pwr"s, 2, 1, true},
      {"# \0 remark"s, 2, 1, false},
      {"\0"s, 0, 1, false},
      {"", std::string_view::npos, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(escaped_controls(c.line));
    const NulBytes nuls = nul_bytes(c.line);
    EXPECT_EQ(nuls.any(), c.offset != std::string_view::npos);
    EXPECT_EQ(nuls.offset, c.offset);
    EXPECT_EQ(nuls.count, c.count);
    EXPECT_EQ(seen_as_keyword_line(c.line), c.keywordLine);
  }
}

TEST(TextShape, ControlBytesAreEscapedAndOthersKept) {
  EXPECT_EQ(escaped_controls("basin\\tanager_par.csv"), "basin\\tanager_par.csv");
  EXPECT_EQ(escaped_controls("0.5\r:pwrhgh\thw\n"), "0.5\\r:pwrhgh\\thw\\n");
  EXPECT_EQ(escaped_controls("\x1b[2J\x7f"s + '\0' + "\x01\x1f"), "\\x1b[2J\\x7f\\x00\\x01\\x1f");
  // Bytes from 80 up, as accented names in UTF-8 or Latin-1 hold them.
  EXPECT_EQ(escaped_controls("For\xc3\xaat Mar\xe9" "cage \x80\xff"), "For\xc3\xaat Mar\xe9" "cage \x80\xff");
}

}  // namespace
}  // namespace kv
