#include "toolkit/text_units.h"

#include <gtest/gtest.h>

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
