// End-to-end runs of the built program in a temporary copy of the example
// working directory.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generator/command_line.h"
#include "generator/generate_optimizer_input.h"
#include "rundata/run_state.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_units.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A copy of the example working directory under a fresh temporary
// directory; the program runs inside it with standard input empty.
class ExampleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "generator-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    work = root / "work";
    fs::copy(EXAMPLES_DIR, work, fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Runs the program with `arguments` (as the shell reads them); returns its
  // exit status.
  int run(const std::string& arguments = "") {
    const std::string command = "cd '" + work.string() + "' && '" + PROGRAM_PATH + "' " + arguments + " </dev/null >'" +
                                (root / "stdout.txt").string() + "' 2>'" + (root / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    out = read_file(root / "stdout.txt");
    err = read_file(root / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string result() { return read_file(work / "Ostrich_input_info.txt"); }

  // Replaces `from` by `to` in a file of the working directory; with `cut`
  // the file ends where `from` began.
  void edit(const fs::path& file, const std::string& from, const std::string& to, bool cut = false) {
    std::string text = read_file(work / file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    if (cut)
      text.resize(at);
    else
      text.replace(at, from.size(), to);
    write_file(work / file, text);
  }

  static std::string expected_result() { return read_file(fs::path(TEST_DATA_DIR) / "generator" / "example_result.txt"); }

  fs::path root;
  fs::path work;
  std::string out;
  std::string err;
};

const char* const kParFile = "basin/tanager_par.csv";

TEST_F(ExampleRun, WritesTheReviewedResultAndShowsBannerReportAndEndBox) {
  ASSERT_EQ(run(), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(result(), expected_result());
  EXPECT_FALSE(fs::exists(work / "temp.txt"));

  const auto lines = split_lines(out);
  ASSERT_GT(lines.size(), 21u);
  const std::vector<std::string> banner = {
      "",
      " KELVARIN Connector Program",
      " ********************************************************",
      " *                                                      *",
      " *           KELVARIN Ostrich Input Program             *",
      " *                                                      *",
      " *                  KELVARIN (TM)                       *",
      " *           Version  1     Oct. 09, 2022               *",
      " *           Version  2     Apr. 02, 2023               *",
      " *           Version  3     Jul. 25, 2023               *",
      " *           Version  4     Oct. 18, 2024               *",
      " *                                                      *",
      " *                                                      *",
      " ********************************************************",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 15), banner);
  const std::vector<std::string> endBox = {
      " ********************************************************",
      " *                       END                            *",
      " *           KELVARIN Ostrich Input Program             *",
      " *           Version  4     Oct. 18, 2024               *",
      " ********************************************************",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), endBox);

  // The parameter file name, all 256 characters of its slot, on one line,
  // after the watershed reader and before the parameter reader's first line.
  const std::string slot2 = " basin\\tanager_par.csv" + std::string(256 - 21, ' ') + "\n";
  const std::size_t slot2At = out.find("\n" + slot2);
  ASSERT_NE(slot2At, std::string::npos);
  EXPECT_EQ(out.substr(slot2At + 1 + slot2.size(), 3), " F\n");
  // The limit report reaches the console too.
  EXPECT_NE(out.find(" ERROR:  value > upper limit pwr_upland\n"), std::string::npos);
  EXPECT_NE(out.find(" par files used as input:  basin\\tanager_par.csv"), std::string::npos);
  // Every list name is one Ostrich accepts.
  EXPECT_EQ(out.find("refuse"), std::string::npos);
  EXPECT_EQ(read_file(work / "fort.98").find("refuse"), std::string::npos);
}

// Two river classes whose names begin with the same six characters give the
// same list names: the run ends as usual with the names unchanged, and a
// warning after the limit report and in the log names them.
TEST_F(ExampleRun, ClassesGivingTheSameListNamesAreWarnedAbout) {
  edit(kParFile, "headwater   uplands  ", "headwater   headwater2");
  ASSERT_EQ(run(), 0) << err;
  EXPECT_EQ(err, "");
  std::string renamed = expected_result();
  for (std::size_t at = renamed.find("_upland"); at != std::string::npos; at = renamed.find("_upland", at))
    renamed.replace(at, 7, "_headwa");
  EXPECT_EQ(result(), renamed);
  // Every line of the block begins "Warning:", on the console as in the log;
  // an empty console line ends it.
  const std::string warning =
      " Warning: Ostrich will refuse these parameter names:\n"
      " Warning: flz_headwa is written 2 times\n"
      " Warning: pwr_headwa is written 2 times\n"
      " Warning: aa2_headwa is written 2 times\n"
      " Warning: Ostrich stops on them until the classes are renamed or the rows edited.\n";
  const std::string report_end = " " + std::string(56, '!') + "\n\n\n";
  EXPECT_NE(out.find(report_end + warning + "\n ****"), std::string::npos) << out;
  EXPECT_NE(read_file(work / "fort.98").find(warning), std::string::npos);
}

TEST_F(ExampleRun, AnEarlierLongerResultIsReplacedWhole) {
  std::string old;
  for (int k = 0; k < 3000; ++k) old += "line " + std::to_string(k) + " of an earlier result file\n";
  write_file(work / "Ostrich_input_info.txt", old);
  ASSERT_EQ(run(), 0) << err;
  EXPECT_EQ(result(), expected_result());
}

TEST_F(ExampleRun, AUsersTempFileIsNeitherOverwrittenNorDeleted) {
  write_file(work / "temp.txt", "notes the user keeps here\n");
  ASSERT_EQ(run(), 0) << err;
  EXPECT_EQ(read_file(work / "temp.txt"), "notes the user keeps here\n");
  EXPECT_EQ(result(), expected_result());
}

// The END box that closes every run that reaches the end, as the console
// shows it.
const std::string kEndBox =
    " ********************************************************\n"
    " *                       END                            *\n"
    " *           KELVARIN Ostrich Input Program             *\n"
    " *           Version  4     Oct. 18, 2024               *\n"
    " ********************************************************\n"
    "\n";

// What a run whose result file cannot be opened (status `status`, which
// means `why`) shows and leaves: the status with what it means among the
// first lines, below the END box where the result is (also in the log), and
// the whole result in fort.51.
void expect_result_in_fort51(const std::string& console, const std::string& log, const std::string& fort51,
                             const std::string& status, const std::string& why) {
  const std::string problem = " Problems on unit 51\n filename = Ostrich_input_info.txt\n iostat code =" + status +
                              "\n Ostrich_input_info.txt cannot be opened for writing: " + why + "\n";
  const std::string elsewhere =
      " Warning: the result is in fort.51: Ostrich_input_info.txt could not be opened for writing (" + why + ")\n";
  EXPECT_NE(console.find(" ********************************************************\n\n" + problem), std::string::npos)
      << console;
  EXPECT_TRUE(console.ends_with(kEndBox + elsewhere)) << console;
  EXPECT_TRUE(log.ends_with(elsewhere)) << log;
  EXPECT_EQ(fort51, read_file(fs::path(TEST_DATA_DIR) / "generator" / "example_result.txt"));
}

// A result file name that is no regular file (a folder, a link to a device):
// the whole result goes to fort.51, and the run, which does not leave its
// result where it belongs, ends as after a failed write.
TEST_F(ExampleRun, AResultFileThatCannotBeOpenedSendsTheResultToFort51AndFails) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& name);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& name) { fs::create_directory(name); }},
      {"a link to a device", [](const fs::path& name) { fs::create_symlink("/dev/null", name); }},
  };
  const std::string why = "it is not a regular file";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.make(work / "Ostrich_input_info.txt");
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(err, "Ostrich_input_info.txt could not be opened for writing (" + why + "); the result is in fort.51\n");
    expect_result_in_fort51(out, read_file(work / "fort.98"), read_file(work / "fort.51"), "          21", why);
  }
}

// A stop in each reader: exit status 1, the reader's stop message, and the
// result file as far as the readers had written it (the event reader's line
// once it has read the event file; an earlier result untouched before that).
TEST_F(ExampleRun, AStopInAReaderLeavesOnlyTheReadersLines) {
  struct Case {
    const char* what;
    std::string file;  // removed when `from` is empty, else edited
    std::string from;
    std::string to;
    std::string message;
    std::string resultAfter;
    bool cut = false;
    bool directory = false;  // the file is replaced by a directory of its name
  };
  const std::string earlier = "an earlier result\n";
  const std::string eventLine = " Input files from event.evt\n";
  const Case cases[] = {
      {"event file missing", "event/event.evt", "", "", " program terminated in rdevt", earlier},
      {"unknown event keyword", "event/event.evt", ":snwflg", ":snowflg", "Program aborted in EF_module @ 2763",
       earlier},
      {"watershed file missing", "basin/tanager_shd.r2c", "", "", "Program aborted in read_shd_ef @ 1301",
       eventLine},
      {"watershed file ends in its header", "basin/tanager_shd.r2c", ":xCount", "", " Stopped in read_shed_ef",
       eventLine, true},
      {"watershed file cannot be opened", "basin/tanager_shd.r2c", "", "", "program aborted in read_shed_ef @ 130",
       eventLine + " Warning: Error opening or reading fln:basin\\tanager_shd.r2c         \n", false, true},
      {"parameter file missing", kParFile, "", "", "Program aborted in read_par_parser @ 280", eventLine},
      {"river classes differ", kParFile, ":RiverClasses          3", ":RiverClasses          4",
       "Fatal error: program aborted in read_par_parser @ 599", eventLine},
      {"land-cover classes differ", kParFile, ":LandCoverClasses      6", ":LandCoverClasses      5",
       "progran aborted in read_par_parser @ 662", eventLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    write_file(work / "Ostrich_input_info.txt", earlier);
    if (c.directory) {
      fs::remove(work / c.file);
      fs::create_directory(work / c.file);
    } else if (c.from.empty()) {
      fs::remove(work / c.file);
    } else {
      edit(c.file, c.from, c.to, c.cut);
    }
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(err, c.message + "\n");
    EXPECT_EQ(result(), c.resultAfter);
    EXPECT_EQ(out.find(" *                       END"), std::string::npos);
  }
}

// A control byte in the text a stop or run-time error quotes reaches the
// terminal as an escape, through main's own writing of the message: a NUL
// does not cut the message short, a CR does not send the cursor back, an
// escape sequence is not obeyed; the lines of the stop's report that quote
// the line read show it escaped too. The status stays.
TEST_F(ExampleRun, AControlByteInTheTextAStopQuotesIsWrittenAsAnEscape) {
  struct Case {
    const char* what;
    const char* file;
    std::string from;
    std::string to;
    int status;
    std::string message;
    std::vector<std::string> consoleLines;  // lines (or their beginnings) of the stop's report
  };
  const char* const event = "event/event.evt";
  const char* const shed = "basin/tanager_shd.r2c";
  const std::string year = ":year                         2021";
  const Case cases[] = {
      {"CR CR LF", event, year + "\n", year + "\r\r\n", 2,
       "event\\event.evt:4: bad integer \"2021\\r\" for item 1", {}},
      {"escape sequence", event, year, ":year 20\x1b[31m21", 2,
       "event\\event.evt:4: bad integer \"20\\x1b[31m21\" for item 1", {}},
      {"NUL", event, year, std::string(":year 20") + '\0' + "21", 2,
       "event\\event.evt:4: bad integer \"20\\x0021\" for item 1", {}},
      // The keyword is shown folded to lower case, as the reader compares it.
      {"escape sequence in an unknown keyword", event, ":snwflg", ":snwflg\x1b[2J", 1,
       "Program aborted in EF_module @ 2763", {"\n :snwflg\\x1b[2j\n This key word is not recognized\n"}},
      {"escape sequence in the watershed file type", shed, ":FileType r2c", ":FileType r2c\x1b[2J", 1,
       " Stopped in read_shed_ef",
       {"\nExpected: r2c Found: r2c\\x1b[2J ", "\n   in line: :FileType r2c\\x1b[2J  ASCII  EnSim 1.0 "}},
      {"CR in a watershed attribute number", shed, ":AttributeName 1 ", ":AttributeName 1\r ", 1,
       " Stopped in read_shed_ef", {"\nRead '1\\r' but expected a number\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    edit(c.file, c.from, c.to);
    EXPECT_EQ(run(), c.status);
    EXPECT_EQ(err, c.message + "\n");
    for (const std::string& line : c.consoleLines) EXPECT_NE(out.find(line), std::string::npos) << line;
    for (const std::string* text : {&out, &err}) {
      const auto control = [](char ch) { return ch != '\n' && static_cast<unsigned char>(ch) < 0x20; };
      EXPECT_EQ(std::count_if(text->begin(), text->end(), control), 0);
    }
  }
}

// The files below `dir` with their contents.
std::map<std::string, std::string> files_below(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = read_file(entry.path());
  return files;
}

// An argument only shows the usage or the version: no run starts, and no
// file is read or written in the directory where the program is started
// (not even when the argument names the model's directory, as a script
// might pass it).
TEST_F(ExampleRun, AnArgumentShowsTheUsageOrTheVersionAndStartsNoRun) {
  struct Case {
    std::string arguments;
    int status;
    bool usageOut;  // the usage on standard output
    std::string errStart;  // the start of standard error ("" for none)
  };
  const Case cases[] = {
      {"-h", 0, true, ""},
      {"--help", 0, true, ""},
      {"--version", 0, false, ""},
      {"../model", 1, false, "generate_optimizer_input does not know the argument \"../model\"; it runs without "
                             "arguments in the model's working directory\n\nUsage: generate_optimizer_input"},
      {"-x", 1, false, "generate_optimizer_input does not know the argument \"-x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    TearDown();
    SetUp();
    write_file(work / "Ostrich_input_info.txt", "an earlier result\n");
    const auto before = files_below(work);
    EXPECT_EQ(run(c.arguments), c.status);
    EXPECT_EQ(files_below(work), before);
    if (c.usageOut) {
      EXPECT_TRUE(out.starts_with("Usage: generate_optimizer_input [-h | --help | --version]\n")) << out;
    } else if (c.status == 0) {
      EXPECT_EQ(out, "generate_optimizer_input " + std::string(kv::build_version()) + "\n");
    } else {
      EXPECT_EQ(out, "");
    }
    EXPECT_TRUE(err.starts_with(c.errStart)) << err;
    if (c.status == 0) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(err.find("\nExit status:\n"), std::string::npos);
    }
    EXPECT_EQ(out.find("KELVARIN"), std::string::npos);
  }
}

// The same run in-process, on the example's files held in memory.
class MemoryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"event/event.evt", "basin/tanager_shd.r2c", kParFile})
      files.files[name] = read_file(fs::path(EXAMPLES_DIR) / name);
  }
  // Runs the whole program on `files` and returns the stop or run-time error
  // it ends with (a failure when it ends normally).
  kv::RunStop run_to_stop() {
    auto rs = std::make_unique<kv::RunState>(console, files);
    try {
      kv::GENERATE_OPTIMIZER_INPUT(*rs);
    } catch (const kv::RunStop& stop) {
      return stop;
    }
    ADD_FAILURE() << "the run ended without an error";
    return kv::RunStop(kv::StopKind::Stop, "");
  }

  kv::MemoryConsole console;
  kv::MemoryFileSystem files;
};

TEST_F(MemoryRun, WritesTheReviewedResult) {
  files.files["Ostrich_input_info.txt"] = std::string(100000, 'x') + "\n";
  auto rs = std::make_unique<kv::RunState>(console, files);
  kv::GENERATE_OPTIMIZER_INPUT(*rs);
  EXPECT_EQ(files.files["Ostrich_input_info.txt"],
            read_file(fs::path(TEST_DATA_DIR) / "generator" / "example_result.txt"));
  EXPECT_EQ(files.files.count("temp.txt"), 0u);
  EXPECT_EQ(console.errors, "");
  EXPECT_EQ(console.output.find("refuse"), std::string::npos);
}

// A UTF-8 byte-order mark, as editors on Windows save one, at the start of
// the event, watershed or parameter file (or all three) changes nothing: the
// same result, the same console output and the same log files.
TEST_F(MemoryRun, AByteOrderMarkAtTheStartOfAnInputFileChangesNothing) {
  const std::vector<std::string> inputs = {"event/event.evt", "basin/tanager_shd.r2c", kParFile};
  // Everything a run on `input` writes: console output, errors (with the
  // message of a stop) and files.
  const auto run_on = [&inputs](kv::MemoryFileSystem input) {
    kv::MemoryConsole screen;
    try {
      auto rs = std::make_unique<kv::RunState>(screen, input);
      kv::GENERATE_OPTIMIZER_INPUT(*rs);
    } catch (const kv::RunStop& stop) {
      screen.errors += stop.message();
    }
    for (const std::string& name : inputs) input.files.erase(name);
    return std::make_tuple(screen.output, screen.errors, input.files);
  };
  const auto plain = run_on(files);
  EXPECT_EQ(std::get<2>(plain).at("Ostrich_input_info.txt"),
            read_file(fs::path(TEST_DATA_DIR) / "generator" / "example_result.txt"));
  const std::vector<std::vector<std::string>> marked = {{inputs[0]}, {inputs[1]}, {inputs[2]}, inputs};
  for (const std::vector<std::string>& names : marked) {
    SCOPED_TRACE(names.size() == 1 ? names.front() : "all three files");
    kv::MemoryFileSystem input = files;
    for (const std::string& name : names) input.files[name].insert(0, "\xEF\xBB\xBF");
    const auto got = run_on(input);
    EXPECT_EQ(std::get<0>(got), std::get<0>(plain));
    EXPECT_EQ(std::get<1>(got), std::get<1>(plain));
    EXPECT_EQ(std::get<2>(got), std::get<2>(plain));
  }
}

// Replaces every `from` in `text` by `to`.
std::string replaced_everywhere(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A whole run in memory: the console's output and the files it leaves.
std::pair<std::string, std::map<std::string, std::string>> run_on(kv::MemoryFileSystem input) {
  kv::MemoryConsole screen;
  auto rs = std::make_unique<kv::RunState>(screen, input);
  kv::GENERATE_OPTIMIZER_INPUT(*rs);
  EXPECT_EQ(screen.errors, "");
  return std::make_pair(screen.output, input.files);
}

// The warning on list names that Ostrich refuses, `refused` its lines (none:
// no warning): on the console before the END box, and in the log.
void add_refused_names(std::string& console, std::string& log, const std::vector<std::string>& refused) {
  if (refused.empty()) return;
  const std::string advice = "Ostrich stops on them until the classes are renamed or the rows edited.";
  const std::string endBox = " ********************************************************\n *                       END";
  std::string block = " Warning: Ostrich will refuse these parameter names:\n";
  for (const std::string& line : refused) block += " Warning: " + line + "\n";
  block += " Warning: " + advice + "\n";
  log += block;
  console.insert(console.rfind(endBox), block + "\n");
}

// True when `text` holds `line` as a whole line.
bool holds_line(const std::string& text, const std::string& line) {
  return text.starts_with(line + "\n") || text.find("\n" + line + "\n") != std::string::npos;
}

// A file name from the event file that holds a control byte (an escape
// sequence pasted into :parfilename or :basinfilename, or the CR that a
// CR CR LF line end leaves at the end of the name) is shown with it escaped
// on every console and log line that prints it, so that the terminal neither
// changes colour nor has the name overwritten; a name padded to its columns
// grows by the escape's extra characters. The result file keeps the name as
// it is written, and so does the limit report, on the console too. A name
// without control bytes prints as it always did.
TEST_F(MemoryRun, AFileNameFromTheEventFileShowsItsControlBytesAsEscapes) {
  const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
  const std::string parName = "basin\\tanager_par.csv";
  const std::string shedName = "basin\\tanager_shd.r2c";
  // 26 bytes each, shown in 29 characters.
  const std::string par = "basin\\tanager\x1b[31m_par.csv";
  const std::string parShown = "basin\\tanager\\x1b[31m_par.csv";
  const std::string shed = "basin\\tanager\x1b[31m_shd.r2c";
  const std::string shedShown = "basin\\tanager\\x1b[31m_shd.r2c";
  struct Case {
    const char* what;
    std::string from;          // of the event file: the name as the example writes it
    std::string to;            // "" leaves the event file as it is
    bool crCrLf = false;       // the event file in CR LF, `from` followed by CR CR LF
    std::string file;          // the input file moved to the name `to`, "" none
    bool unreadable = false;   // that file cannot be opened
    std::string stop;          // "" for a normal end
    std::vector<std::string> console;
    std::vector<std::string> log;
    std::vector<std::string> result;
  };
  const std::string parStop = "Program aborted in read_par_parser @ 280";
  const std::string shedStop = "Program aborted in read_shd_ef @ 1301";
  const std::string limitReport = " par files used as input:  ";
  const Case cases[] = {
      {"an escape sequence in :parfilename, no such file", parName, par, false, "", false, parStop,
       {" " + parShown + blanks(230), " file name " + parShown + blanks(14)},
       {" Error: file name " + parShown + blanks(14)}, {}},
      {":parfilename ending in CR CR LF, no such file", parName, "", true, "", false, parStop,
       {" basin\\tanager_par.csv\\r" + blanks(234), " file name basin\\tanager_par.csv\\r" + blanks(18)},
       {" Error: file name basin\\tanager_par.csv\\r" + blanks(18)}, {}},
      {"an escape sequence in :basinfilename, no such file", shedName, shed, false, "", false, shedStop,
       {" " + shedShown + blanks(34)}, {}, {}},
      {":basinfilename ending in CR CR LF, no such file", shedName, "", true, "", false, shedStop,
       {" basin\\tanager_shd.r2c\\r" + blanks(38)}, {}, {}},
      {"an escape sequence in the name of the parameter file", parName, par, false, kParFile, false, "",
       {" " + parShown + blanks(230), " " + parShown + blanks(24) + "read", limitReport + par + blanks(14)},
       {" Info: Opened unit          50 fln=" + parShown + blanks(4)},
       {limitReport + par + blanks(19)}},
      {"an escape sequence in the name of a parameter file that cannot be opened", parName, par, false, kParFile,
       true, " Program aborted in read_par_parser @ 289", {"  Error opening" + parShown + blanks(14)},
       {" Error: opening " + parShown + blanks(24) + "on unit=          50"}, {}},
      {"an escape sequence in the name of a watershed file that cannot be opened", shedName, shed, false,
       "basin/tanager_shd.r2c", true, "program aborted in read_shed_ef @ 130",
       {" Problems in file           1 " + shedShown + blanks(14),
        " Warning: Error opening or reading fln:" + shedShown + blanks(4)},
       {},
       {" Warning: Error opening or reading fln:" + shed + blanks(4)}},
      {"names without control bytes", parName, "", false, "", false, "",
       {" " + parName + blanks(235), " " + parName + blanks(29) + "read", limitReport + parName + blanks(19)},
       {" Info: Opened unit          50 fln=" + parName + blanks(9)},
       {limitReport + parName + blanks(24)}},
      // Bytes from 80 up (here the two of a UTF-8 ä) are not control bytes.
      {"a name in UTF-8, no such file", parName, "basin\\tanager_p\xC3\xA4r.csv", false, "", false, parStop,
       {" basin\\tanager_p\xC3\xA4r.csv" + blanks(234), " file name basin\\tanager_p\xC3\xA4r.csv" + blanks(18)},
       {" Error: file name basin\\tanager_p\xC3\xA4r.csv" + blanks(18)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kv::MemoryFileSystem input = files;
    std::string& event = input.files["event/event.evt"];
    ASSERT_NE(event.find(c.from), std::string::npos);
    if (c.crCrLf) {
      event = replaced_everywhere(event, "\n", "\r\n");
      event.insert(event.find(c.from) + c.from.size(), "\r");
    }
    if (!c.to.empty()) event.replace(event.find(c.from), c.from.size(), c.to);
    // With :iopt 1 the run names the parameter file once it is read.
    std::string& parFile = input.files[kParFile];
    parFile = replaced_everywhere(parFile, ":iopt                  0", ":iopt                  1");
    if (!c.file.empty()) {
      const std::string moved = kv::Units::file_system_name(c.to);
      input.files[moved] = input.files[c.file];
      input.files.erase(c.file);
      if (c.unreadable) input.unreadable[moved] = true;
    }

    kv::MemoryConsole screen;
    std::string stop;
    try {
      auto rs = std::make_unique<kv::RunState>(screen, input);
      kv::GENERATE_OPTIMIZER_INPUT(*rs);
    } catch (const kv::RunStop& s) {
      stop = s.message();
    }
    EXPECT_EQ(stop, c.stop);
    const std::string log = input.files["fort.98"];
    const std::string result = input.files["Ostrich_input_info.txt"];
    for (const std::string& line : c.console) EXPECT_TRUE(holds_line(screen.output, line)) << line;
    for (const std::string& line : c.log) EXPECT_TRUE(holds_line(log, line)) << line;
    for (const std::string& line : c.result) EXPECT_TRUE(holds_line(result, line)) << line;
    // No other console or log line lets a control byte through.
    std::string shown = screen.output + log;
    for (std::size_t at = shown.find(limitReport); at != std::string::npos; at = shown.find(limitReport, at))
      shown.erase(at, shown.find('\n', at) - at);
    EXPECT_EQ(shown.find_first_of("\x1b\r"), std::string::npos);
  }
}

// Whole runs on the example with edited class-name lines. Padded and
// remarked names lines are read without a word; names that Ostrich splits
// are named after the limit report, whose error lines stay those of the
// example. The console and the log change only by these lines; the result
// file only by the class names.
TEST_F(MemoryRun, NamesLinesAndListNamesAreWarnedAboutWhereSomethingIsLost) {
  using Edits = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    Edits edits;                      // of the parameter file
    Edits renames;                    // of list names, in the result and on the console
    std::string lineWarning;          // after "Warning: basin\tanager_par.csv:"
    std::vector<std::string> refused = {};  // lines of the name warning
  };
  const std::string river = ":RiverClassName        headwater   uplands     plains";
  const std::string land = ":ClassName             conifer     crops       grassland   wetland     water       impervious";
  const Case cases[] = {
      {"padded names lines", {{land, land + ",,,,"}, {river, river + ",,, , ,,"}}, {}, ""},
      {"remarks after the names",
       {{land, land + "   # land cover of the basin map"}, {river, river + ",,,#IAK 1 to 3"}}, {}, ""},
      {"a two-word name before a remark",
       {{river, ":RiverClassName        headwater   upper lands plains # IAK 1 to 3"}},
       {{"_upland", "_upper "}, {"_plains", "_lands "}},
       "46: :RiverClassName has 4 names for 3 river classes: plains is not read; quote a name that holds a blank"},
      // The limit report's lines keep the tab; the warning shows it escaped.
      {"a tab inside quoted names",
       {{"headwater   uplands  ", "'hw\tone'  'hw\ttwo'  "}},
       {{"_headwa", "_hw\tone"}, {"_upland", "_hw\ttwo"}},
       "",
       {"flz_hw\\tone holds a tab: Ostrich reads flz_hw and then one",
        "flz_hw\\ttwo holds a tab: Ostrich reads flz_hw and then two",
        "pwr_hw\\tone holds a tab: Ostrich reads pwr_hw and then one",
        "pwr_hw\\ttwo holds a tab: Ostrich reads pwr_hw and then two",
        "aa2_hw\\tone holds a tab: Ostrich reads aa2_hw and then one",
        "aa2_hw\\ttwo holds a tab: Ostrich reads aa2_hw and then two", "flz_hw is written 2 times",
        "pwr_hw is written 2 times", "aa2_hw is written 2 times"}},
      {"a blank inside the six characters, before any error line",
       {{"headwater   uplands", "'Open Water' uplands"}},
       {{"_headwa", "_Open W"}},
       "",
       {"flz_Open W holds a blank: Ostrich reads flz_Open and then W",
        "pwr_Open W holds a blank: Ostrich reads pwr_Open and then W",
        "aa2_Open W holds a blank: Ostrich reads aa2_Open and then W"}},
      {"a blank inside the six characters, after an error line",
       {{"uplands     plains", "uplands     'low plains'"}},
       {{"_plains", "_low pl"}},
       "",
       {"pwr_low pl holds a blank: Ostrich reads pwr_low and then pl",
        "r2n_low pl holds a blank: Ostrich reads r2n_low and then pl",
        "aa2_low pl holds a blank: Ostrich reads aa2_low and then pl"}},
      {"a blank at the end of the six characters", {{"conifer     crops", "'Mixed Forest' crops"}},
       {{"_conife", "_Mixed "}}, ""},
  };

  const auto [plainConsole, plainFiles] = run_on(files);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kv::MemoryFileSystem input = files;
    for (const auto& [from, to] : c.edits) {
      std::string& par = input.files[kParFile];
      ASSERT_NE(par.find(from), std::string::npos) << from;
      par.replace(par.find(from), from.size(), to);
    }
    const auto [shown, written] = run_on(input);

    std::string expectedResult = plainFiles.at("Ostrich_input_info.txt");
    std::string expectedConsole = plainConsole;
    std::string expectedLog = plainFiles.at("fort.98");
    if (!c.lineWarning.empty()) {
      const std::string warning = " Warning: basin\\tanager_par.csv:" + c.lineWarning + "\n";
      expectedConsole.insert(expectedConsole.find("\n F\n") + 4, warning);
      expectedLog += warning;
    }
    add_refused_names(expectedConsole, expectedLog, c.refused);
    for (const auto& [from, to] : c.renames) {
      expectedResult = replaced_everywhere(expectedResult, from, to);
      expectedConsole = replaced_everywhere(expectedConsole, from, to);
    }
    EXPECT_EQ(shown, expectedConsole);
    EXPECT_EQ(written.at("fort.98"), expectedLog);
    EXPECT_EQ(written.at("Ostrich_input_info.txt"), expectedResult);
  }
}

// Replaces the error lines of the limit report in `text` (the console, or the
// result file whose report lines are 72 columns wide) by `errors`, or by
// "No errors found" on the console when there are none.
std::string with_report_errors(std::string text, const std::vector<std::string>& errors, bool resultFile) {
  const auto shown = [resultFile](const std::string& line) {
    return resultFile ? line + std::string(72 - line.size(), ' ') + "\n" : line + "\n";
  };
  const std::string bang = shown(" " + std::string(56, '!'));
  const std::size_t from = text.find(bang) + bang.size();
  const std::size_t to = text.find(shown(" IMPORTANT: "), from);
  std::string lines;
  for (const std::string& e : errors) lines += shown(e);
  if (errors.empty() && !resultFile) lines = " No errors found\n";
  return text.replace(from, to - from, lines);
}

// Whole runs on the example in which pwr of uplands lies within its limits,
// so that retn of crops is the one value outside its limits, with class names
// that hold a slash, a blank before a digit, a comma, or a blank within the
// six characters the list keeps. Every row is compared on its own numbers:
// the report names exactly the rows outside their limits, by the first ten
// characters of their names. The console, the log and the result file differ
// from those of plain names only by the names and the name warning.
TEST_F(MemoryRun, TheLimitCheckComparesEveryRowWhateverTheClassNameHolds) {
  using Edits = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    Edits edits;    // of the parameter file
    Edits renames;  // of the result, in order: list names, and a changed limit
    std::vector<std::string> errors;
    std::vector<std::string> refused = {};  // lines of the name warning
  };
  const std::string pwrhgh = ":pwrhgh                3.0         2.5         3.0";
  const std::string land = ":ClassName             conifer     crops       grassland   wetland";
  const std::string river = ":RiverClassName        headwater";
  const std::string retnCrops = " ERROR:  value < lower limit retn_crops";
  const auto blank = [](const char* prefix) {
    return std::string(prefix) + "_wet 2 holds a blank: Ostrich reads " + prefix + "_wet and then 2";
  };
  const Case cases[] = {
      {"a slash", {{land, replaced_everywhere(land, "crops      ", "'crop/grass'")}}, {{"_crops ", "_crop/g"}},
       {" ERROR:  value < lower limit retn_crop/"}},
      {"a blank before a digit", {{land, replaced_everywhere(land, "wetland", "'wet 2'")}}, {{"_wetlan", "_wet 2 "}},
       {retnCrops},
       {blank("fpet"), blank("ak"), blank("akfs"), blank("retn"), blank("ak2"), blank("fm")}},
      {"a comma", {{land, replaced_everywhere(land, "wetland", "'wet,2'")}}, {{"_wetlan", "_wet,2 "}}, {retnCrops}},
      // pwr of the river class with the blank lies above its limit too.
      {"a blank in the first six characters",
       {{river, ":RiverClassName        'Open Water'"},
        {pwrhgh, ":pwrhgh                2.0         3.0         3.0"}},
       {{"_headwa", "_Open W"},
        {"pwr_Open W       2.20000      0.500000       3.00000",
         "pwr_Open W       2.20000      0.500000       2.00000"}},
       {" ERROR:  value > upper limit pwr_Open W", retnCrops},
       {"flz_Open W holds a blank: Ostrich reads flz_Open and then W",
        "pwr_Open W holds a blank: Ostrich reads pwr_Open and then W",
        "aa2_Open W holds a blank: Ostrich reads aa2_Open and then W"}},
  };

  const auto edited = [this](const Edits& edits) {
    kv::MemoryFileSystem input = files;
    std::string& par = input.files[kParFile];
    for (const auto& [from, to] : edits) {
      EXPECT_NE(par.find(from), std::string::npos) << from;
      if (par.find(from) != std::string::npos) par.replace(par.find(from), from.size(), to);
    }
    return input;
  };
  const Edits oneError = {{pwrhgh, ":pwrhgh                3.0         3.0         3.0"}};
  const auto [plainConsole, plainFiles] = run_on(edited(oneError));
  ASSERT_NE(plainConsole.find(retnCrops + "\n IMPORTANT: \n"), std::string::npos);
  ASSERT_EQ(plainConsole.find("ERROR:  value > upper limit"), std::string::npos);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Edits edits = oneError;
    for (const auto& e : c.edits)
      if (e.first == pwrhgh) edits.front().second = e.second;
      else edits.push_back(e);
    const auto [shown, written] = run_on(edited(edits));

    std::string expectedResult = plainFiles.at("Ostrich_input_info.txt");
    for (const auto& [from, to] : c.renames) expectedResult = replaced_everywhere(expectedResult, from, to);
    expectedResult = with_report_errors(expectedResult, c.errors, true);
    std::string expectedConsole = with_report_errors(plainConsole, c.errors, false);
    std::string expectedLog = plainFiles.at("fort.98");
    add_refused_names(expectedConsole, expectedLog, c.refused);
    EXPECT_EQ(shown, expectedConsole);
    EXPECT_EQ(written.at("fort.98"), expectedLog);
    EXPECT_EQ(written.at("Ostrich_input_info.txt"), expectedResult);
  }
}

// An earlier result that this user may read but not write stays as it was;
// the new result goes to fort.51, and the run ends as after a failed write.
TEST_F(MemoryRun, AReadOnlyEarlierResultStaysAndTheRunFails) {
  files.files["Ostrich_input_info.txt"] = "an earlier result\n";
  files.readOnly["Ostrich_input_info.txt"] = true;
  const kv::RunStop stop = run_to_stop();
  EXPECT_EQ(stop.exit_status(), 2);
  EXPECT_STREQ(stop.what(),
               "Ostrich_input_info.txt could not be opened for writing (permission denied); the result is in fort.51");
  expect_result_in_fort51(console.output, files.files["fort.98"], files.files["fort.51"], "          13",
                          "permission denied");
  EXPECT_EQ(files.files["Ostrich_input_info.txt"], "an earlier result\n");
}

TEST_F(MemoryRun, AFailedWriteToTheResultFileIsARunTimeError) {
  files.full["Ostrich_input_info.txt"] = true;
  const kv::RunStop stop = run_to_stop();
  EXPECT_EQ(stop.exit_status(), 2);
  EXPECT_STREQ(stop.what(), "Ostrich_input_info.txt: write failed");
}

}  // namespace
