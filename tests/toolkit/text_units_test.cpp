#include "toolkit/text_units.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv {
namespace {

TEST(TextUnits, ReadsLinesWithCrLfAndStepsBack) {
  MemoryFileSystem fs;
  fs.files["event/event.evt"] = "first\r\nsecond\nthird";
  Units units(fs);
  ASSERT_TRUE(units.exists("event\\event.evt   "));
  ASSERT_EQ(units.open_read(99, "event\\event.evt"), 0);
  std::string line;
  EXPECT_EQ(units.read_line(99, line), 0);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(units.read_line(99, line), 0);
  EXPECT_EQ(line, "second");
  EXPECT_TRUE(units.backspace(99));
  EXPECT_EQ(units.read_line(99, line), 0);
  EXPECT_EQ(line, "second");
  EXPECT_EQ(units.line_number(99), 2);
  EXPECT_FALSE(units.at_end(99));
  EXPECT_EQ(units.read_line(99, line), 0);
  EXPECT_EQ(line, "third");
  EXPECT_TRUE(units.at_end(99));
  EXPECT_EQ(units.read_line(99, line), -1);
  units.rewind(99);
  EXPECT_EQ(units.read_line(99, line), 0);
  EXPECT_EQ(line, "first");
}

// Lines are handed out in place while they lie whole in the unit's 64 KiB
// buffer and put together otherwise: lines across a refill and a line longer
// than the buffer read whole, and a step back after the buffer was refilled
// (by the end test) still gives the line read last.
TEST(TextUnits, LinesAcrossBufferRefillsReadWholeAndStepBack) {
  const std::size_t buffer = std::size_t{1} << 16;
  std::vector<std::string> lines = {std::string(buffer - 1, 'x')};  // ends at the first refill
  std::string text = lines.front() + "\n";
  for (int i = 0; text.size() < 3 * buffer; ++i) {
    lines.push_back(std::string(static_cast<std::size_t>(1000 + i * 37 % 3000), static_cast<char>('a' + i % 26)));
    text += lines.back() + (i % 2 == 0 ? "\r\n" : "\n");
  }
  lines.push_back(std::string(buffer + 100, 'z'));  // longer than the buffer
  text += lines.back() + "\n";
  lines.push_back(std::string(buffer - text.size() % buffer - 1, 'y'));  // ends at a refill
  text += lines.back() + "\n";
  lines.push_back("last");
  text += "last";
  MemoryFileSystem fs;
  fs.files["grid.r2c"] = text;
  Units units(fs);
  ASSERT_EQ(units.open_read(31, "grid.r2c"), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view view;
    ASSERT_EQ(units.read_line(31, view), 0) << "line " << i + 1;
    ASSERT_EQ(view, lines[i]) << "line " << i + 1;
    units.at_end(31);
    ASSERT_TRUE(units.backspace(31));
    std::string copy;
    ASSERT_EQ(units.read_line(31, copy), 0);
    ASSERT_EQ(copy, lines[i]) << "line " << i + 1 << " read again";
  }
  EXPECT_TRUE(units.at_end(31));
  std::string_view view;
  EXPECT_EQ(units.read_line(31, view), -1);
  EXPECT_EQ(units.line_number(31), static_cast<long>(lines.size()));
}

TEST(TextUnits, MissingFileAndEndOfFileErrorNamesFileAndLine) {
  MemoryFileSystem fs;
  fs.files["a.txt"] = "one\n";
  Units units(fs);
  EXPECT_FALSE(units.exists("b.txt"));
  EXPECT_NE(units.open_read(1, "b.txt"), 0);
  ASSERT_EQ(units.open_read(1, "a.txt"), 0);
  std::string line;
  units.read_line_or_fail(1, line);
  try {
    units.read_line_or_fail(1, line);
    FAIL();
  } catch (const RunStop& e) {
    EXPECT_EQ(e.exit_status(), 2);
    EXPECT_STREQ(e.what(), "a.txt:2: end of file");
  }
}

TEST(TextUnits, WrittenLineBecomesLastLine) {
  MemoryFileSystem fs;
  fs.files["Ostrich_input_info.txt"] = "old 1\nold 2\nold 3\n";
  Units units(fs);
  ASSERT_EQ(units.open_readwrite(51, "Ostrich_input_info.txt"), 0);
  EXPECT_EQ(fs.files["Ostrich_input_info.txt"], "old 1\nold 2\nold 3\n");  // opening discards nothing
  units.write_line(51, "reader line");
  EXPECT_EQ(fs.files["Ostrich_input_info.txt"], "reader line\n");
  units.rewind(51);
  units.write_line(51, "new 1");
  units.write_line(51, "new 2");
  units.rewind(51);
  std::string line;
  EXPECT_EQ(units.read_line(51, line), 0);
  EXPECT_EQ(line, "new 1");
  units.write_line(51, "appended");  // after the first line: the rest goes
  EXPECT_EQ(fs.files["Ostrich_input_info.txt"], "new 1\nappended\n");
}

TEST(TextUnits, UnconnectedUnitWritesFortFileAndFailedWriteIsRuntimeError) {
  MemoryFileSystem fs;
  fs.files["fort.98"] = "earlier run\n";
  Units units(fs);
  units.write_line(98, "Warning: x");
  EXPECT_EQ(fs.files["fort.98"], "Warning: x\n");
  fs.full["fort.63"] = true;
  EXPECT_THROW(units.write_line(63, "line"), RunStop);
  units.close(98, false);
  EXPECT_EQ(fs.files.count("fort.98"), 0u);
}

}  // namespace
}  // namespace kv
