/*
 * Tests the file-name helpers on a run state with an in-memory console and file system.
 * FIND_FILETYPE scans one slot of the name list: it sets filetype and filename_length and leaves
 * the scanned characters in CHARS. CREATE_FILENAME builds a new name from one slot into another,
 * with the extension given, and announces it on the console and in fort.98.
 */
#include "event/filecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/fixed_text.h"

namespace kv {
namespace {

struct FileNames {
  MemoryConsole console;
  MemoryFileSystem fs;
  RunState rs{console, fs};
  FileNames() { EXPECT_TRUE(rs.create_file_names()); }

  // Reads positions from through to of CHARS, counting from 1, both ends included.
  std::string chars(int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) s.push_back(rs.CHARS(k));
    return s;
  }
};

// The scan stops at the first dot or after position 225. The length is the stop plus 3, and the
// type is the three characters after the stop. For "x.r" the dot is at 2, so the length is 5 and
// the type is "r" padded. With no dot in the first 225 characters the length is 228, so "dummy"
// gives a blank type.
TEST(FileCode, FileTypeFollowsTheFirstDot) {
  struct Case {
    std::string name;
    const char* type;
    std::int32_t length;
  };
  const std::vector<Case> cases = {
      {"basin\\x.r2c", "r2c", 11},
      {"dummy", "   ", 228},
      {"x.r", "r  ", 5},
      {"a.b.c", "b.c", 5},
      {"..\\data\\x.r2c", ".\\d", 4},
      {std::string(225, 'n') + ".ab", ".ab", 228},  // a dot past position 225 does not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileNames f;
    assign(f.rs.FLN(7), c.name);
    FIND_FILETYPE(f.rs, 7);
    EXPECT_EQ(f.rs.filetype, c.type);
    EXPECT_EQ(f.rs.filename_length, c.length);
  }

  FileNames f;
  assign(f.rs.FLN(1), "basin\\x.r2c");
  FIND_FILETYPE(f.rs, 1);
  // CHARS holds the name up to and including its first dot.
  EXPECT_EQ(f.chars(1, 8), "basin\\x.");
  assign(f.rs.FLN(2), "dummy");
  FIND_FILETYPE(f.rs, 2);
  EXPECT_EQ(f.chars(1, 225), "dummy" + std::string(220, ' '));
  // A shorter scan leaves the positions beyond it as the longer one left them.
  assign(f.rs.FLN(3), "ab.c");
  FIND_FILETYPE(f.rs, 3);
  EXPECT_EQ(f.chars(1, 5), "ab.my");
}

TEST(FileCode, SlotOutsideTheListIsRuntimeError) {
  FileNames f;
  try {
    FIND_FILETYPE(f.rs, 602);
    ADD_FAILURE() << "no error";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.exit_status(), 2);
  }
}

// The new name in slot 5 starts with a blank, and the dot of the old name becomes an underscore
// before the new extension. The filetype and length are those of slot 1 ("shd", 11), which are
// also written to fort.98.
TEST(FileCode, NewFileNameIsAnnounced) {
  FileNames f;
  assign(f.rs.FLN(1), "basin\\x.shd");
  CREATE_FILENAME(f.rs, 1, 5, "r2c");
  EXPECT_EQ(f.rs.FLN(5), fixed(" basin\\x_shd.r2c", 256));
  EXPECT_EQ(f.rs.filetype, "shd");
  EXPECT_EQ(f.rs.filename_length, 11);
  EXPECT_EQ(f.fs.files["fort.98"], " filetype=shd\n filename_length=          11\n\n");
  const std::string rule = " " + std::string(57, '~') + "\n";
  EXPECT_EQ(f.console.output, "\n" + rule + " IMPORTANT NOTE:\n A new filename       " + f.rs.FLN(5) +
                                  "\n has been created from " + fixed("basin\\x.shd", 30) +
                                  "\n in accordance with the new ENSIM compatible file formats\n\n" + rule + "\n");
}

// The names are shown with their control bytes escaped.
TEST(FileCode, NewFileNameShowsItsControlBytesEscaped) {
  // The slot keeps the raw escape byte. Only the console shows it escaped, and the padding after
  // it grows or shrinks to match.
  FileNames f;
  assign(f.rs.FLN(1), "bas\x1b[1min\\x.shd");
  CREATE_FILENAME(f.rs, 1, 5, "r2c");
  EXPECT_EQ(f.rs.FLN(5), fixed(" bas\x1b[1min\\x_shd.r2c", 256));
  EXPECT_NE(f.console.output.find("\n A new filename        bas\\x1b[1min\\x_shd.r2c" + std::string(236, ' ') + "\n"),
            std::string::npos)
      << f.console.output;
  EXPECT_NE(f.console.output.find("\n has been created from bas\\x1b[1min\\x.shd" + std::string(15, ' ') + "\n"),
            std::string::npos);
}

// Slot 4 is both source and target. The new name is a blank and the first 29 characters, 30 in
// all, with no extension added, and the notice shows the first 30 characters of the old name.
TEST(FileCode, NewFileNameIsCutToThirtyCharacters) {
  FileNames f;
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  assign(f.rs.FLN(4), forty);
  CREATE_FILENAME(f.rs, 4, 4, "tb0");
  EXPECT_EQ(f.rs.FLN(4), fixed(" " + forty.substr(0, 29), 256));
  EXPECT_NE(f.console.output.find(" has been created from " + forty.substr(0, 30) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
