#include "toolkit/ensim_data_lines.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Opens `content` on unit 40 and runs GOTOSTARTOFDATA; returns the next line
// ("<end>" at the end of the file).
std::string line_after_header(const std::string& content) {
  MemoryFileSystem fs;
  fs.files["grid.r2c"] = content;
  Units units(fs);
  EXPECT_EQ(units.open_read(40, "grid.r2c"), 0);
  GOTOSTARTOFDATA(units, 40);
  std::string line;
  return units.read_line(40, line) == 0 ? line : "<end>";
}

TEST(EnsimDataLines, HeaderIsSkippedUpToItsEndLine) {
  struct Case {
    const char* content;
    const char* next;
  };
  const Case cases[] = {
      {":FileType r2c ascii\n\n# comment\n\t:xcount 3\n  \t\n:EndHeader\n1 2 3\n", "1 2 3"},
      {"#\n:endheader extra words\n# data comment\n", "# data comment"},
      // Without an end line the first data line is consumed.
      {":xcount 3\n1 2 3\n4 5 6\n", "4 5 6"},
      // A header that runs to the end of the file stops there.
      {":xcount 3\n# only header\n\n", "<end>"},
      {"", "<end>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(line_after_header(c.content), c.next);
  }
}

TEST(EnsimDataLines, CountsDataLinesButNotBlankOrCommentLines) {
  MemoryFileSystem fs;
  fs.files["grid.r2c"] =
      "#header\n:xcount 3\n:endheader\n1 2 3\n\n4 5 6\n  # comment\n\t7 8 9\n1\n \t \n2\n";
  Units units(fs);
  ASSERT_EQ(units.open_read(40, "grid.r2c"), 0);
  EXPECT_EQ(COUNTDATALINESAFTERHEADER(units, 40), 5);
  EXPECT_TRUE(units.at_end(40));
}

}  // namespace
}  // namespace kv
