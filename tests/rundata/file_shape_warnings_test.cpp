#include "rundata/file_shape_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {
namespace {

using namespace std::string_literals;

// The clause names the first CR that hides text by its column, what it
// hides by its first word (cut when long), and how many more CRs hide text;
// then the first NUL byte by its column, and how many more the line holds.
TEST(FileShapeWarnings, TheClauseOfACrAloneOrANulByteNamesItsColumn) {
  const auto cr_clause = [](std::string_view line) { return stray_bytes_clause(lone_crs(line), NulBytes()); };
  const std::string intro = "a CR alone in column ";
  const std::string one = ", is read as part of this line; put a line break in its place";
  const std::string long_word(50, 'w');
  EXPECT_EQ(cr_clause(":a 1\r:b"), intro + "5 is not read as a line end: what follows it, :b" + one);
  EXPECT_EQ(cr_clause(":a 1\r   :pwrhgh 3.0 2.5"),
            intro + "5 is not read as a line end: what follows it, :pwrhgh ..." + one);
  EXPECT_EQ(cr_clause("x\r " + long_word),
            intro + "2 is not read as a line end: what follows it, " + long_word.substr(0, 40) + " ..." + one);
  EXPECT_EQ(cr_clause(":a 1\r \r:b\r:c\r:d"),
            intro + "7 is not read as a line end: what follows it, :b, and what follows 2 more such CRs are read as "
                    "part of this line; put line breaks in their place");
  const std::string pwr = ":pwr 2.\0" "2 2.6\0 1.8\0"s;
  EXPECT_EQ(stray_bytes_clause(LoneCrs(), nul_bytes(":pwr 2.\0" "2"s)),
            "a NUL byte in column 8 is read as a character of this line; delete it");
  EXPECT_EQ(stray_bytes_clause(LoneCrs(), nul_bytes(pwr)),
            "a NUL byte in column 8 and 2 more are read as characters of this line; delete them");
  EXPECT_EQ(stray_bytes_clause(lone_crs(":a 1\r:b\0 2"s), nul_bytes(":a 1\r:b\0 2"s)),
            intro + "5 is not read as a line end: what follows it, :b\0 ..."s + one +
                "; a NUL byte in column 8 is read as a character of this line; delete it");
}

// The shape is looked at before the first line is read, which still begins
// the file: the warning names the file, and only a file that does not read
// as lines.
TEST(FileShapeWarnings, AFileIsNamedOnlyWhenItDoesNotReadAsLines) {
  const struct {
    std::string text;
    std::string log;
  } cases[] = {
      {":a 1\n:b 2\n", ""},
      {"\xEF\xBB\xBF", " Warning: x.txt: is empty\n"},
      {":a 1\r:b 2\r", " Warning: x.txt: its lines end in CR alone, so it reads as one line; save it with LF or CR LF "
                       "line ends\n"},
      {":a 1\r\r\n:b 2\r\r\n", " Warning: x.txt: its lines end in CR CR LF, as a file converted twice does; save it "
                             "with one line end\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MemoryConsole console;
    MemoryFileSystem fs;
    fs.files["x.txt"] = c.text;
    RunState rs(console, fs);
    ASSERT_EQ(rs.units.open_read(7, "x.txt"), 0);
    EXPECT_EQ(warn_file_shape(rs, 7, "x.txt   "), !c.log.empty());
    EXPECT_EQ(fs.files["fort.98"], c.log);
    std::string line;
    const int status = rs.units.read_line(7, line);
    if (c.text.size() > 3) {
      EXPECT_EQ(status, 0);
      EXPECT_TRUE(line.starts_with(":a 1"));
    } else {
      EXPECT_EQ(status, -1);
    }
  }
}

}  // namespace
}  // namespace kv
