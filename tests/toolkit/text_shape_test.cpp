#include "toolkit/text_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using namespace std::string_literals;

// A file reads as lines unless it is empty, holds NUL bytes, or ends more
// of its lines in CR alone than in LF; a CR LF, and a CR that ends the file,
// is a line end like LF.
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
      {"\xFF\xFE:\0a\0\r\0\n\0"s, true, Kind::NulBytes, false},
      {"\xFE\xFF\0:\0a"s, false, Kind::NulBytes, false},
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

TEST(TextShape, ControlBytesAreEscapedAndOthersKept) {
  EXPECT_EQ(escaped_controls("basin\\tanager_par.csv"), "basin\\tanager_par.csv");
  EXPECT_EQ(escaped_controls("0.5\r:pwrhgh\thw\n"), "0.5\\r:pwrhgh\\thw\\n");
  EXPECT_EQ(escaped_controls("\x1b[2J\x7f"s + '\0' + "\x01\x1f"), "\\x1b[2J\\x7f\\x00\\x01\\x1f");
  // Bytes from 80 up, as accented names in UTF-8 or Latin-1 hold them.
  EXPECT_EQ(escaped_controls("For\xc3\xaat Mar\xe9" "cage \x80\xff"), "For\xc3\xaat Mar\xe9" "cage \x80\xff");
}

}  // namespace
}  // namespace kv
