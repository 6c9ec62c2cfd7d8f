/*
 * Exercises the first phases of the parameter file reader. Those phases are opening the file,
 * reading its lines into the store, indexing section markers, and keeping the comments above the
 * global marker. Most tests build a ParRun over an in-memory file system, one uses the real disk,
 * and the phases are called in their fixed order after allocate_parameter_store. Each test
 * compares the console text, the log that ParRun reads from fort.98, and the message of the
 * RunStop thrown. The expected texts are exact, blanks included, so any change in spacing or
 * padding of a message fails them.
 */
#include "parameters/par_file_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

// The file is never put into run.fs, so the open fails at the check that the file exists.
TEST(ParFileOpening, MissingFileWritesFatalErrorAndStops) {
  ParRun run;
  allocate_parameter_store(run.st);
  // Drops what allocate_parameter_store writes to the console, so only the opening messages are
  // compared.
  run.console.output.clear();
  // The stop text carries @ 280 while the log's last line carries @ 326; both are pinned as the
  // reader writes them.
  EXPECT_EQ(run.stop_of([&] { open_par_file(run.st, 50, 2); }), "Program aborted in read_par_parser @ 280");
  // fixed pads the name with blanks to 40 columns, the width the console message gives it; the log
  // lines give the same name 50 columns.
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
  // The file exists, so the existence check passes, and marking it unreadable makes the open
  // itself fail; this path writes "Error opening" and stops with @ 289.
  run.fs.files[testing::kParName] = ":GlobalParameters\n";
  run.fs.unreadable[testing::kParName] = true;
  EXPECT_EQ(run.stop_of([&] { open_par_file(run.st, 50, 2); }), " Program aborted in read_par_parser @ 289");
  EXPECT_EQ(run.console.output, "  Error opening" + fixed("basin/test.par", 40) +
                                    "\n on unit=          50\n\n");
  EXPECT_EQ(run.log(), " Error: opening " + fixed("basin/test.par", 50) +
                           "on unit=          50\n on unit=          50\n"
                           " Error: Program aborted in read_par_parser @ 289\n");
}

TEST(ParFileOpening, FolderIsNamedBeforeTheOpeningMessages) {
  ParRun run;
  // A folder at the file's path first gets a warning naming it a folder, on both the console and
  // the log, then the same messages and stop as an unopenable file.
  run.fs.folders[testing::kParName] = true;
  EXPECT_EQ(run.stop_of([&] { open_par_file(run.st, 50, 2); }), " Program aborted in read_par_parser @ 289");
  const std::string warning = " Warning: basin/test.par: is a folder, not a file\n";
  EXPECT_EQ(run.console.output,
            warning + "  Error opening" + fixed("basin/test.par", 40) + "\n on unit=          50\n\n");
  EXPECT_EQ(run.log(), warning + " Error: opening " + fixed("basin/test.par", 50) +
                           "on unit=          50\n on unit=          50\n"
                           " Error: Program aborted in read_par_parser @ 289\n");
}

// On the real file system a folder and a device are refused alike; only the
// folder is named as such.
TEST(ParFileOpening, DirectoryIsRefusedAsAFileThatCannotBeOpened) {
  // A real directory with a .par name under the temporary directory, so DiskFileSystem sees a
  // folder and not an in-memory flag.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "par_reader_dir_test.par";
  std::filesystem::create_directories(dir);
  // A disk run writes its log to fort.98 in the working directory; the test deletes that file
  // afterwards only if it did not exist before, so an existing log is kept.
  const bool hadLog = std::filesystem::exists("fort.98");
  const struct {
    std::string name;
    std::string first;
  } cases[] = {{dir.string(), " Warning: " + dir.string() + ": is a folder, not a file\n"},
               {"/dev/null", "  Error opening/dev/null"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    DiskFileSystem disk;
    RunState st(console, disk);
    // create_file_names must run before FLN(2) is assigned, the same order ParRun follows.
    st.create_file_names();
    assign(st.FLN(2), c.name);
    std::string stop;
    try {
      open_par_file(st, 50, 2);
    } catch (const RunStop& e) {
      stop = e.message();
    }
    EXPECT_EQ(stop, " Program aborted in read_par_parser @ 289");
    // rfind with position 0 succeeds only at offset 0, so this checks that the output starts with
    // the expected text; the rest of the output varies with the path.
    EXPECT_EQ(console.output.rfind(c.first, 0), 0u) << console.output;
  }
  std::filesystem::remove(dir);
  if (!hadLog) std::filesystem::remove("fort.98");
}

TEST(ParFileOpening, OpenedFileIsLoggedAndReadWhole) {
  ParRun run;
  // The three lines are 15, 600 and exactly 512 characters long, covering lines shorter than,
  // longer than and equal to 512 columns.
  run.load(":SnowParameters\n" + std::string(600, 'x') + "\n" + std::string(512, 'y') + "\n");
  // The info line pads the file name to 30 columns.
  EXPECT_EQ(run.log(), " Info: Opened unit          50 fln=" + fixed("basin/test.par", 30) + "\n");
  ASSERT_EQ(run.st.parLineCount, 3);
  // A short line is padded to 512 columns, a long one kept whole.
  EXPECT_EQ(run.st.LINE(1), fixed(":SnowParameters", 512));
  EXPECT_EQ(run.st.LINE(2), std::string(600, 'x'));
  EXPECT_EQ(run.st.LINE(3), std::string(512, 'y'));
  EXPECT_EQ(run.st.ioStatus, 0);
}

// par_marker_of returns kParMarkerCount for a line that is no marker. The marker must start in
// column 1 and match case. The cases show :GlobalParameters (17 columns) needs blanks in columns
// 18 and 19, while :HydrologicalParamXYZ still matches, so the hydrological marker is compared
// over its first 18 columns only.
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
  // Each line is padded to 512 columns first, the shape read lines have in the store.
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
  // An empty file leaves no lines, a zero in every marker entry, and no comments.
  for (std::int32_t line : empty.st.ParSectionLines) EXPECT_EQ(line, 0);
  EXPECT_EQ(empty.st.ncomment, 0);
}

// A file that does not read as lines is named once, in the log (and on the
// console) as it is read; a stray CR inside one line of a file is no such
// file. Once its lines are read, a file whose cells are separated by
// semicolons is named at its first line where a keyword is followed by one
// (with the decimal commas that commas in its place would split), and a file
// with no section marker at all is named too.
TEST(ParFileIndex, FilesThatDoNotReadAsWrittenAreNamed) {
  using namespace std::string_literals;
  // Each row's expected log is everything after the first log line, the info line naming the
  // opened file. An empty expectation means the row is written without any warning.
  const std::string warning = " Warning: basin/test.par";
  const std::string noMarker =
      warning +
      ": no line of it is a section marker (such as :GlobalParameters, written from column 1), so none of its lines "
      "is read; check that :parfilename in the event file names the parameter file, and that the file is written "
      "in sections\n";
  const std::string noMarkerAt =
      warning + ": no line of it is a section marker (such as :GlobalParameters, written from column 1), so none of "
                "its lines is read; line ";
  const std::string withoutQuotes =
      "), and a marker is read only without quotes: save the file without quotes around its cells\n";
  const std::string semicolons =
      " is followed by a semicolon: the cells of this file are separated by semicolons, as a spreadsheet set to a "
      "semicolon list separator saves them, and a keyword is read apart from its values only at a comma or blank; "
      "save the file with commas or blanks between its cells";
  // A byte-order mark alone counts as empty. A NUL or a lone CR inside one line of an otherwise
  // sound file is named by no warning here. Only markers written in quotes are named with their
  // line number.
  const struct {
    const char* name;
    std::string text;
    std::string log;
  } rows[] = {
      {"empty", "", warning + ": is empty\n"},
      {"a byte-order mark alone", "\xEF\xBB\xBF", warning + ": is empty\n"},
      {"CR alone", ":GlobalParameters\r:iopt 0\r",
       warning + ": its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends\n"},
      {"CR alone, the last line with CR LF", ":GlobalParameters\r:iopt 0\r:itype 0\r\n",
       warning +
           ": most of its lines end in CR alone, so they run together with the lines before them; save it with LF "
           "or CR LF line ends\n"},
      {"UTF-16", ":\0G\0l\0o\0b\0a\0l\0P\0a\0r\0a\0m\0e\0t\0e\0r\0s\0\r\0\n\0"s,
       warning + ": holds NUL bytes, as UTF-16 text does; save it as plain text\n"},
      {"a NUL byte inside a line", ":GlobalParameters\n:iopt 0\0\n:EndGlobalParameters\n"s, ""},
      {"CR CR LF", ":GlobalParameters\r\r\n:iopt 0\r\r\n",
       warning + ": its lines end in CR CR LF, as a file converted twice does; save it with one line end\n"},
      {"a CR alone inside a line", ":GlobalParameters\r\n:iopt 0\r5\n", ""},
      {"no marker: a blank line", "\n", noMarker},
      {"no marker: a watershed file", ":FileType r2c ASCII EnSim 1.0\n:EndHeader\n1 2 3\n", noMarker},
      // Markers in quotes, as a spreadsheet saves every text cell: the first
      // such line is named, as it writes the marker, and not a quoted keyword
      // or remark above it.
      {"no marker: every cell quoted",
       "\"# Tanager\"\n\":iopt 0\"\n\":GlobalParameters\",,\n\":a1\",\"-999.0\"\n\":EndGlobalParameters\"\n",
       noMarkerAt + "3 holds the marker :GlobalParameters in quotes (\":GlobalParameters\"" + withoutQuotes},
      {"no marker: quotes doubled, a marker compared over its first columns",
       "\"\"\":HydrologicalParameters\"\"\"\n",
       noMarkerAt + "1 holds the marker :HydrologicalParameters in quotes (\"\"\":HydrologicalParameters\"\"\"" +
           withoutQuotes},
      {"no marker: in apostrophes, a remark in the cell", "':EndSnowParameters  # end'\n",
       noMarkerAt + "1 holds the marker :EndSnowParameters in quotes (':EndSnowParameters" + withoutQuotes},
      // A quoted word that would be no marker without its quotes either.
      {"no marker: a quoted keyword and a quoted word like a marker", "\":iopt 0\"\n\":GlobalParameters:\"\n",
       noMarker},
      {"semicolons", "# Tanager; 2021\n:GlobalParameters;;;\n:iopt;0;;\n:EndGlobalParameters;;;\n",
       warning + ":2: the marker :GlobalParameters" + semicolons + "\n"},
      {"semicolons and decimal commas",
       ":GlobalParameters\n:iopt 0 ; the comma keywords below\n:a1,;-999\n:a5,;0,985\n:EndGlobalParameters\n",
       warning + ":3: the keyword :a1" + semicolons +
           "; its numbers are written with decimal commas (0,985 on line 4): write them with decimal points first, "
           "since commas in place of the semicolons would split them\n"},
      {"a semicolon in a remark or after the values",
       "# a; b\n:GlobalParameters\n:iopt 0; from the 2019 calibration\n:a5, 0.985 ; 0,9\n:EndGlobalParameters\n",
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ParRun run;
    run.load(r.text);
    const std::string log = run.log();  // after the line that names the opened file
    // log.find('\n') + 1 skips the info line; if the log had no newline, npos + 1 wraps to 0 and
    // the whole log is compared.
    EXPECT_EQ(log.substr(log.find('\n') + 1), r.log);
  }
}

TEST(ParFileIndex, FileLongerThanTheLineTableStops) {
  std::string text;
  // Exactly 1000 lines fill the line table without a stop.
  for (int i = 0; i < 1000; ++i) text += "# line\n";
  ParRun fits;
  fits.load(text);
  EXPECT_EQ(fits.st.parLineCount, 1000);

  ParRun run;
  // One more line, the 1001st, makes the read stop.
  run.fs.files[testing::kParName] = text + ":EndGlobalParLimits\n";
  allocate_parameter_store(run.st);
  // The store must be allocated and the file opened before read_par_file_lines; the console is
  // cleared so only the fatal message is compared.
  open_par_file(run.st, 50, 2);
  run.console.output.clear();
  EXPECT_EQ(run.stop_of([&] { read_par_file_lines(run.st, 50); }),
            "Program aborted in read_par_parser: par file longer than 1000 lines");
  EXPECT_EQ(run.console.output,
            "\n Fatal error\n the par file basin/test.par\n holds more than        1000"
            " lines, the most a par file may have\n\n");
}

// A read that fails part-way through the file ends the run at once with a
// run-time error naming the line that could not be read: reading on from the
// lines before it would silently take defaults for the rest of the file.
TEST(ParFileIndex, ReadErrorPartWayIsARunTimeErrorNamingTheLine) {
  const std::string text = ":GlobalParameters\n:iopt 1\n:EndGlobalParameters\n:RoutingParameters\n"
                           ":flz 1.0 2.0\n:EndRoutingParameters\n";
  struct Case {
    const char* what;
    std::size_t breaksAfter;
    const char* message;
  };
  const Case cases[] = {
      {"early, inside the first line", 5, "basin/test.par:1: read error"},
      {"early, right after the first line", 18, "basin/test.par:2: read error"},
      {"late, inside the last line", text.size() - 3, "basin/test.par:6: read error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParRun run;
    run.fs.files[testing::kParName] = text;
    run.fs.breaksAfter[testing::kParName] = c.breaksAfter;
    allocate_parameter_store(run.st);
    open_par_file(run.st, 50, 2);
    try {
      read_par_file_lines(run.st, 50);
      // Reached only if read_par_file_lines returns normally.
      ADD_FAILURE() << "the read error went unnoticed";
    } catch (const RunStop& stop) {
      // A read error ends the run with exit status 2.
      EXPECT_EQ(stop.exit_status(), 2);
      EXPECT_STREQ(stop.what(), c.message);
    }
  }
}

TEST(ParFileComments, CommentsBeforeTheGlobalMarkerAreKept) {
  ParRun run;
  // The first comment is 88 characters long and is kept cut to 72 columns. "  # not a comment"
  // starts with blanks, so it is not a comment. "# after" stands below the global marker, so it is
  // not kept.
  run.load("# first " + std::string(80, 'c') + "\n  # not a comment\n#second\n:GlobalParameters\n# after\n");
  ASSERT_EQ(run.st.ncomment, 2);
  EXPECT_EQ(run.st.PARFILECOMMENT(1), ("# first " + std::string(80, 'c')).substr(0, 72));
  EXPECT_EQ(run.st.PARFILECOMMENT(2), fixed("#second", 72));
  // Keeping comments writes nothing to the console.
  EXPECT_EQ(run.console.output, "");
}

TEST(ParFileComments, EachCommentPastTheHundredthPauses) {
  std::string text;
  for (int i = 1; i <= 102; ++i) text += "# comment " + std::to_string(i) + "\n";
  ParRun run;
  // Two empty console lines answer the two pauses; without them the test would have no input for
  // the pauses to read.
  run.console.input = {"", ""};
  run.fs.files[testing::kParName] = text + ":GlobalParameters\n";
  allocate_parameter_store(run.st);
  open_par_file(run.st, 50, 2);
  read_par_file_lines(run.st, 50);
  run.console.output.clear();
  capture_par_comments(run.st, 50);
  // Only the first 100 comments are kept; comments 101 and 102 are dropped.
  EXPECT_EQ(run.st.ncomment, 100);
  EXPECT_EQ(run.st.PARFILECOMMENT(100), fixed("# comment 100", 72));
  const std::string block =
      " max number of comments in the parfile \n GlobalParameter section exceeds 100\n"
      " Rest of comments are not passed on\npaused, type [enter] to continue\n";
  // The warning and its pause are written once for each comment past the hundredth, here twice.
  EXPECT_EQ(run.console.output, block + block);
  EXPECT_EQ(run.console.lines_read, 2);
}

TEST(ParFileComments, NoGlobalMarkerKeepsNoComment) {
  ParRun run;
  // ":GlobalParameters:" fails the column 18 rule, so the file has no global marker and no comment
  // is kept.
  run.load("# comment\n:GlobalParameters:\n");
  EXPECT_EQ(run.st.ncomment, 0);
}

}  // namespace
}  // namespace kv
