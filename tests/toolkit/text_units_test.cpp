#include "toolkit/text_units.h"

#include <gtest/gtest.h>

#include <memory>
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

// The files of a MemoryFileSystem delivered at most `piece` bytes a read, as
// a pipe or a network disk may deliver them.
class ShortReads final : public FileSystem {
 public:
  explicit ShortReads(std::size_t piece) : piece_(piece) {}
  bool exists(const std::string& path) override { return files.exists(path); }
  bool is_folder(const std::string& path) override { return files.is_folder(path); }
  std::unique_ptr<InputStream> open_input(const std::string& path, int& status) override {
    std::unique_ptr<InputStream> whole = files.open_input(path, status);
    if (!whole) return nullptr;
    return std::make_unique<Pieces>(std::move(whole), piece_);
  }
  std::unique_ptr<OutputFile> open_output(const std::string& path, int& status) override {
    return files.open_output(path, status);
  }
  bool remove(const std::string& path) override { return files.remove(path); }

  MemoryFileSystem files;

 private:
  class Pieces final : public InputStream {
   public:
    Pieces(std::unique_ptr<InputStream> whole, std::size_t piece) : whole_(std::move(whole)), piece_(piece) {}
    std::ptrdiff_t read(char* buffer, std::size_t n) override { return whole_->read(buffer, n < piece_ ? n : piece_); }
    bool rewind() override { return whole_->rewind(); }

   private:
    std::unique_ptr<InputStream> whole_;
    std::size_t piece_;
  };
  std::size_t piece_;
};

// Every line left in `unit`, read to the end of the file.
std::vector<std::string> remaining_lines(Units& units, int unit) {
  std::vector<std::string> lines;
  std::string line;
  while (units.read_line(unit, line) == 0) lines.push_back(line);
  return lines;
}

// A UTF-8 byte-order mark at byte 0 of a file opened for reading is dropped,
// after a rewind too, however short the pieces the file comes in; anywhere
// else, and in a file opened for reading and writing, it is kept.
TEST(TextUnits, AByteOrderMarkAtTheStartOfAFileReadsAsNothing) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"mark before the first line", mark + "first\nsecond\n", {"first", "second"}},
      {"mark and CR LF line ends", mark + "first\r\nsecond\r\n", {"first", "second"}},
      {"mark and an empty first line", mark + "\r\nsecond", {"", "second"}},
      {"mark only", mark, {}},
      {"two marks: the second is text", mark + mark + "x", {mark + "x"}},
      {"mark at the start of a later line", "first\n" + mark + "second\n", {"first", mark + "second"}},
      {"mark after a blank", " " + mark + "x", {" " + mark + "x"}},
      {"the mark's first two bytes only", "\xEF\xBB", {"\xEF\xBB"}},
      {"the mark's first two bytes and a letter", "\xEF\xBBx\n", {"\xEF\xBBx"}},
      {"one byte", "a", {"a"}},
      {"empty file", "", {}},
  };
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}, std::size_t{2}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece) + " bytes");
      ShortReads fs(piece);
      fs.files.files["basin.r2c"] = c.text;
      Units units(fs);
      ASSERT_EQ(units.open_read(31, "basin.r2c"), 0);
      EXPECT_EQ(units.at_end(31), c.lines.empty());
      EXPECT_EQ(remaining_lines(units, 31), c.lines);
      EXPECT_EQ(units.line_number(31), static_cast<long>(c.lines.size()));
      units.rewind(31);  // the file starts again, mark and all
      EXPECT_EQ(remaining_lines(units, 31), c.lines);
    }
  }
  // The line a mark began is still line 1.
  MemoryFileSystem fs;
  fs.files["event/event.evt"] = mark + "#\n";
  Units units(fs);
  ASSERT_EQ(units.open_read(99, "event\\event.evt"), 0);
  std::string line;
  units.read_line_or_fail(99, line);
  EXPECT_EQ(line, "#");
  EXPECT_EQ(units.where(99), "event\\event.evt:1");
  // A file opened for reading and writing is taken as it is.
  fs.files["fort.63"] = mark + "earlier\n";
  ASSERT_EQ(units.open_readwrite(63, "fort.63"), 0);
  EXPECT_EQ(units.read_line(63, line), 0);
  EXPECT_EQ(line, mark + "earlier");
}

// The first bytes of a file are looked at before its first line is read:
// at least up to its first line end (the whole file when it has none, as
// far as the unit's buffer goes), however short the pieces the file comes
// in, and after a byte-order mark; the lines are then read as if they never
// were. Once a line has been read, asking for them is a fault of the caller.
TEST(TextUnits, TheFirstBytesAreLookedAtBeforeTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string longLine(70000, 'x');
  struct Case {
    const char* what;
    std::string text;
    std::string head;  // at least this, and at most up to the buffer's end
    bool whole;        // the head is the whole file
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // At least the bytes that tell UTF-16 text, past the first line end.
      {"short lines", "first\nsecond\n", "first\nsecond\n", true, {"first", "second"}},
      {"lines", "first\n" + std::string(40, 'x') + "\n", "first\n" + std::string(26, 'x'), false,
       {"first", std::string(40, 'x')}},
      {"CR alone", "first\rsecond\r", "first\rsecond\r", true, {"first\rsecond"}},
      {"mark only", mark, "", true, {}},
      {"mark and a line", mark + "a\r\n", "a\r\n", true, {"a"}},
      {"empty", "", "", true, {}},
      {"a first line longer than the buffer", longLine + "\nb\n", longLine.substr(0, 65536), false, {longLine, "b"}},
  };
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}, std::size_t{3}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece) + " bytes");
      ShortReads fs(piece);
      fs.files.files["basin.r2c"] = c.text;
      Units units(fs);
      ASSERT_EQ(units.open_read(31, "basin.r2c"), 0);
      bool whole = false;
      const std::string head(units.head(31, whole));
      EXPECT_EQ(head.substr(0, c.head.size()), c.head);
      EXPECT_EQ(whole, c.whole);
      EXPECT_TRUE(!whole || c.text.ends_with(head));
      EXPECT_EQ(remaining_lines(units, 31), c.lines);
      if (!c.lines.empty()) {
        EXPECT_THROW(units.head(31, whole), RunStop);
      }
    }
  }
}

// A name read from an input file may hold a NUL byte: the file system takes
// it as far as the NUL, in memory as on disk, where the system does.
TEST(TextUnits, ANameIsTakenAsFarAsANulByteInIt) {
  using namespace std::string_literals;
  EXPECT_EQ(Units::file_system_name("basin\\tanager_par.csv\0x  "s), "basin/tanager_par.csv");
  MemoryFileSystem fs;
  fs.files["basin/a.csv"] = "one\n";
  Units units(fs);
  EXPECT_TRUE(units.exists("basin\\a.csv\0.bak"s));
  EXPECT_EQ(units.open_read(1, "basin\\a.csv\0.bak"s), 0);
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

  // A name given by an input file may hold control bytes: the messages show
  // them as escapes, and the file opens by the name as given.
  fs.files["basin/a\x1b[31m\r.r2c"] = "one\n";
  ASSERT_EQ(units.open_read(2, "basin\\a\x1b[31m\r.r2c"), 0);
  units.read_line_or_fail(2, line);
  EXPECT_EQ(units.where(2), "basin\\a\\x1b[31m\\r.r2c:1");
  try {
    units.read_line_or_fail(2, line);
    FAIL();
  } catch (const RunStop& e) {
    EXPECT_EQ(e.message(), "basin\\a\\x1b[31m\\r.r2c:2: end of file");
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
