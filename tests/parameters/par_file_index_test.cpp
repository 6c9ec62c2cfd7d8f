#include "parameters/par_file_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

TEST(ParFileOpening, MissingFileWritesFatalErrorAndStops) {
  ParRun run;
  allocate_parameter_store(run.st);
  run.console.output.clear();
  EXPECT_EQ(run.stop_of([&] { open_par_file(run.st, 50, 2); }), "Program aborted in read_par_parser @ 280");
  const std::string name40 = fixed("basin/test.par", 40);
  EXPECT_EQ(run.console.output,
            "\n Fatal error\n Attempting to open the par file\n file name " + name40 +
                "\n but it is not found (in this location)\n check for correct keyword and/or file name\n\n");
  EXPECT_EQ(run.log(),
            " Error: Attempting to open the par file\n Error: file name " + name40 +
                "\n Error: but it is not found (in this location)\n"
                " Error: check for correct keyword and/or file name\n"
                " Error: Program aborted in read_par_parser @ 326\n");
}

TEST(ParFileOpening, UnopenableFileWritesErrorOpeningAndStops) {
  ParRun run;
  run.fs.files[testing::kParName] = ":GlobalParameters\n";
  run.fs.unreadable[testing::kParName] = true;
  EXPECT_EQ(run.stop_of([&] { open_par_file(run.st, 50, 2); }), " Program aborted in read_par_parser @ 289");
  EXPECT_EQ(run.console.output, "  Error opening" + fixed("basin/test.par", 40) +
                                    "\n on unit=          50\n\n");
  EXPECT_EQ(run.log(), " Error: opening " + fixed("basin/test.par", 50) +
                           "on unit=          50\n on unit=          50\n"
                           " Error: Program aborted in read_par_parser @ 289\n");
}

TEST(ParFileOpening, DirectoryIsRefusedAsAFileThatCannotBeOpened) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "par_reader_dir_test.par";
  std::filesystem::create_directories(dir);
  const bool hadLog = std::filesystem::exists("fort.98");
  MemoryConsole console;
  DiskFileSystem disk;
  RunState st(console, disk);
  st.create_file_names();
  assign(st.FLN(2), dir.string());
  std::string stop;
  try {
    open_par_file(st, 50, 2);
  } catch (const RunStop& e) {
    stop = e.what();
  }
  std::filesystem::remove(dir);
  if (!hadLog) std::filesystem::remove("fort.98");
  EXPECT_EQ(stop, " Program aborted in read_par_parser @ 289");
}

TEST(ParFileOpening, OpenedFileIsLoggedAndReadWhole) {
  ParRun run;
  run.load("first\n" + std::string(600, 'x') + "\n");
  EXPECT_EQ(run.log(), " Info: Opened unit          50 fln=" + fixed("basin/test.par", 30) + "\n");
  ASSERT_EQ(run.st.parLineCount, 2);
  EXPECT_EQ(run.st.LINE(1), fixed("first", 512));
  EXPECT_EQ(run.st.LINE(2), std::string(512, 'x'));
  EXPECT_EQ(run.st.ioStatus, 0);
}

TEST(ParFileIndex, MarkersAreComparedFromColumnOneOverTheirLength) {
  struct Case {
    const char* line;
    ParMarker marker;
  };
  const Case cases[] = {
      {":GlobalParameters", GlobalParLine},
      {":GlobalParameters  # the global values", GlobalParLine},
      {":GlobalParameters:", kParMarkerCount},      // column 18 must be blank
      {":GlobalParametersX", kParMarkerCount},
      {":GlobalParameters x", kParMarkerCount},     // column 19 too
      {":GlobalParLimits", GlobalParLimitsLine},
      {":EndGlobalParameters", EndGlobalParLine},
      {":HydrologicalParameters", HydrologicalParLine},
      {":HydrologicalParamXYZ", HydrologicalParLine},
      {":EndHydrologicalParameters", EndHydrologicalParLine},
      {" :RoutingParameters", kParMarkerCount},
      {":routingparameters", kParMarkerCount},
      {":SnowParLimits", SnowParLimitsLine},
      {":GlobalSnowParLimits", GlobalSnowParLimitsLine},
  };
  for (const Case& c : cases) EXPECT_EQ(par_marker_of(fixed(c.line, 512)), c.marker) << c.line;
}

TEST(ParFileIndex, MarkerKeepsItsLastLineAndEmptyFileHasNone) {
  ParRun run;
  run.load(":SnowParameters\n:EndSnowParameters\n:SnowParameters\n");
  EXPECT_EQ(run.st.ParSectionLines[SnowParLine], 3);
  EXPECT_EQ(run.st.ParSectionLines[EndSnowParLine], 2);
  EXPECT_EQ(run.st.ParSectionLines[GlobalParLine], 0);

  ParRun empty;
  empty.load("");
  EXPECT_EQ(empty.st.parLineCount, 0);
  for (std::int32_t line : empty.st.ParSectionLines) EXPECT_EQ(line, 0);
  EXPECT_EQ(empty.st.ncomment, 0);
}

TEST(ParFileIndex, FileLongerThanTheLineTableStops) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "# line\n";
  ParRun fits;
  fits.load(text);
  EXPECT_EQ(fits.st.parLineCount, 1000);

  ParRun run;
  run.fs.files[testing::kParName] = text + ":EndGlobalParLimits\n";
  allocate_parameter_store(run.st);
  open_par_file(run.st, 50, 2);
  run.console.output.clear();
  EXPECT_EQ(run.stop_of([&] { read_par_file_lines(run.st, 50); }),
            "Program aborted in read_par_parser: par file longer than 1000 lines");
  EXPECT_EQ(run.console.output,
            "\n Fatal error\n the par file basin/test.par\n holds more than        1000"
            " lines, the most a par file may have\n\n");
}

// A file system whose one file breaks off with a read error after its first
// bytes.
class BrokenFileSystem final : public FileSystem {
 public:
  struct Stream final : InputStream {
    bool served = false;
    std::ptrdiff_t read(char* buffer, std::size_t n) override {
      if (served) return -1;
      served = true;
      const std::string text = ":GlobalParameters\n:iopt 1\n";
      const std::size_t k = std::min(n, text.size());
      text.copy(buffer, k);
      return static_cast<std::ptrdiff_t>(k);
    }
    bool rewind() override {
      served = false;
      return true;
    }
  };
  bool exists(const std::string& path) override { return path == testing::kParName || memory.exists(path); }
  std::unique_ptr<InputStream> open_input(const std::string& path, int& status) override {
    if (path != testing::kParName) return memory.open_input(path, status);
    status = 0;
    return std::make_unique<Stream>();
  }
  std::unique_ptr<OutputFile> open_output(const std::string& path, int& status) override {
    return memory.open_output(path, status);
  }
  bool remove(const std::string& path) override { return memory.remove(path); }
  MemoryFileSystem memory;
};

TEST(ParFileIndex, ReadErrorEndsTheReadingAndStopsAtTheGlobalSection) {
  MemoryConsole console;
  BrokenFileSystem fs;
  RunState st(console, fs);
  st.create_file_names();
  assign(st.FLN(2), testing::kParName);
  allocate_parameter_store(st);
  open_par_file(st, 50, 2);
  read_par_file_lines(st, 50);
  EXPECT_EQ(st.parLineCount, 2);
  EXPECT_GT(st.ioStatus, 0);
  std::string stop;
  try {
    read_global_parameters(st);
  } catch (const RunStop& e) {
    stop = e.what();
  }
  // The ":iopt" line lies outside the unfinished global section's range.
  EXPECT_EQ(stop, "Program aborted in read_par_parser @ 322");
}

TEST(ParFileComments, CommentsBeforeTheGlobalMarkerAreKept) {
  ParRun run;
  run.load("# first " + std::string(80, 'c') + "\n  # not a comment\n#second\n:GlobalParameters\n# after\n");
  ASSERT_EQ(run.st.ncomment, 2);
  EXPECT_EQ(run.st.PARFILECOMMENT(1), ("# first " + std::string(80, 'c')).substr(0, 72));
  EXPECT_EQ(run.st.PARFILECOMMENT(2), fixed("#second", 72));
  EXPECT_EQ(run.console.output, "");
}

TEST(ParFileComments, EachCommentPastTheHundredthPauses) {
  std::string text;
  for (int i = 1; i <= 102; ++i) text += "# comment " + std::to_string(i) + "\n";
  ParRun run;
  run.console.input = {"", ""};
  run.fs.files[testing::kParName] = text + ":GlobalParameters\n";
  allocate_parameter_store(run.st);
  open_par_file(run.st, 50, 2);
  read_par_file_lines(run.st, 50);
  run.console.output.clear();
  capture_par_comments(run.st, 50);
  EXPECT_EQ(run.st.ncomment, 100);
  EXPECT_EQ(run.st.PARFILECOMMENT(100), fixed("# comment 100", 72));
  const std::string block =
      " max number of comments in the parfile \n GlobalParameter section exceeds 100\n"
      " Rest of comments are not passed on\npaused, type [enter] to continue\n";
  EXPECT_EQ(run.console.output, block + block);
  EXPECT_EQ(run.console.lines_read, 2);
}

TEST(ParFileComments, NoGlobalMarkerKeepsNoComment) {
  ParRun run;
  run.load("# comment\n:GlobalParameters:\n");
  EXPECT_EQ(run.st.ncomment, 0);
}

}  // namespace
}  // namespace kv
