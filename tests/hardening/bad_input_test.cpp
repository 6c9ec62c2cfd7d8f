// Hand-made bad input files for each reader, run through the whole program in
// memory: every row states how the run must end (exit status 0 normal end, 1
// stop, 2 run-time error) and with which message. Nothing may crash, hang or
// pass a spoilt file off as a complete result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardening/small_basin.h"

namespace kv::hardening {
namespace {

// One bad input: the row's label, the whole text that takes the file's place, and the exit status
// and message the run must end with; an empty message goes with status 0.
struct BadFile {
  const char* name;
  std::string text;
  int status;
  std::string message;
};

// Both status and message must match; a run that ends with status 0 must also have written END to
// the console, so an empty message alone does not pass a run that stopped early.
void expect_run_end(const BadFile& row, const RunEnd& end) {
  // The run's message goes into the failure output, so a wrong status shows what the run printed.
  EXPECT_EQ(end.status, row.status) << row.name << "\n" << end.message;
  EXPECT_EQ(end.message, row.message) << row.name;
  if (row.status == 0) {
    EXPECT_NE(end.console.find("END"), std::string::npos) << row.name;
  }
}

// A run of n copies of c, used to build over-long lines, keywords and names.
std::string long_text(std::size_t n, char c = 'x') { return std::string(n, c); }

// The three unedited files end normally, so each bad row below differs from a passing run only by
// its one file.
TEST(BadInput, TheValidWorkingDirectoryRunsToTheEnd) {
  const RunEnd end = run_program(&kEventFile, &kShedFile, &kParFile);
  EXPECT_EQ(end.status, 0) << end.message;
}

// Every row replaces the event file alone. Blank and comment lines count as nothing, so they end
// like the empty file; CR LF, tabs and over-long lines still read. The chained-event rows give a
// count of 2 with no name (the file ends where a name belongs), 3 with one name, and 2147483647,
// the largest 32-bit integer, which gets its own stop.
TEST(BadInput, EventFile) {
  // A copy of kEventFile, so substr, find and concatenation can build each row.
  const std::string e = kEventFile;
  // The truncated row keeps the text up to 9 characters into :basinfilename, so the file ends
  // inside the 14-character keyword. Rows with status 2 quote the line number and the offending
  // text.
  const std::vector<BadFile> rows = {
      {"empty file", "", 1, "Program aborted in read_shd_ef @ 1301"},
      {"only blank and comment lines", "\n   \n#\n\t\n", 1, "Program aborted in read_shd_ef @ 1301"},
      {"truncated inside a keyword", e.substr(0, e.find(":basinfilename") + 9), 1,
       "Program aborted in EF_module @ 2763"},
      {"keyword without its value", replaced(e, ":year 2021", ":year"), 0, ""},
      {"CR LF line ends", with_crlf(e), 0, ""},
      {"tabs between keyword and value", replaced(e, ":year 2021", ":year\t\t2021"), 0, ""},
      {"tab before the keyword", replaced(e, ":month 04", "\t:month\t04"), 0, ""},
      {"chained-event count with no names after it", e + ":noeventstofollow 2\n", 2,
       "event\\event.evt:18: end of file where the line after :noeventstofollow was expected"},
      {"chained-event count larger than the list", e + ":noeventstofollow 3\nevent\\b.evt\n", 1,
       "Program abortedin rdevt @ 460"},
      {"huge chained-event count", e + ":noeventstofollow 2147483647\nevent\\b.evt\n", 1,
       "Program aborted in rdevt: too many chained events (event\\event.evt:18)"},
      {"integer beyond 32 bits", replaced(e, ":year 2021", ":year 99999999999"), 2,
       "event\\event.evt:2: integer out of range \"99999999999\" for item 1"},
      {"negative report interval", replaced(e, ":deltat_report 1", ":deltat_report -5"), 0, ""},
      {"word where a number belongs", replaced(e, ":month 04", ":month april"), 2,
       "event\\event.evt:3: bad integer \"april\" for item 1"},
      {"real where an integer belongs", replaced(e, ":day 01", ":day 1.5"), 2,
       "event\\event.evt:4: bad integer \"1.5\" for item 1"},
      {"NaN factor", replaced(e, ":rainconvfactor 1.0", ":rainconvfactor NaN"), 0, ""},
      {"Infinity soil moisture", replaced(e, ":intsoilmoisture 0.25", ":intsoilmoisture Infinity"), 0, ""},
      {"real beyond 32 bits", replaced(e, ":rainconvfactor 1.0", ":rainconvfactor 1e39"), 2,
       "event\\event.evt:12: real number out of range \"1e39\" for item 1"},
      {"unknown keyword", replaced(e, ":hour 0", ":hours 0"), 1, "Program aborted in EF_module @ 2763"},
      {"over-long line", replaced(e, ":hour 0", ":hour 0 " + long_text(100000)), 0, ""},
      {"over-long keyword", replaced(e, ":hour 0", ":" + long_text(500) + " 0"), 1,
       "Program aborted in EF_module @ 2763"},
      {"over-long watershed file name",
       replaced(e, ":basinfilename basin\\bsn_shd.r2c",
                ":basinfilename basin\\" + long_text(300) + "_shd.r2c"),
       1, "Program aborted in read_shd_ef @ 1301"},
      {"watershed file name missing", replaced(e, ":basinfilename basin\\bsn_shd.r2c", ":basinfilename"), 1,
       "Program aborted in read_shd_ef @ 1301"},
      {"binary bytes", std::string("\0\1\2:year\xff 2021\n", 15), 1, "Program aborted in read_shd_ef @ 1301"},
      // A control byte in the value a stop quotes is shown as an escape: a CR
      // left by a CR CR LF line end, an escape sequence, a NUL.
      {"CR CR LF after a number", replaced(e, ":year 2021\n", ":year 2021\r\r\n"), 2,
       "event\\event.evt:2: bad integer \"2021\\r\" for item 1"},
      {"escape sequence in a number", replaced(e, ":year 2021", ":year 20\x1b[31m21"), 2,
       "event\\event.evt:2: bad integer \"20\\x1b[31m21\" for item 1"},
      {"NUL in a number", replaced(e, ":year 2021", std::string(":year 20") + '\0' + "21"), 2,
       "event\\event.evt:2: bad integer \"20\\x0021\" for item 1"},
  };
  // The watershed and parameter files stay valid, so each end is laid to the event file.
  for (const BadFile& row : rows) expect_run_end(row, run_program(&row.text, &kShedFile, &kParFile));
}

// Each row replaces the watershed file alone. The count rows check each header count against
// another: classcount against the 33 attributes, numgridsinbasin against totalnumofgrids,
// totalnumofgrids against xcount times ycount, and numriverclasses against the bound of 10000,
// tested both at 2147483647 and at 10001, one above.
TEST(BadInput, WatershedFile) {
  const std::string s = kShedFile;
  // The header ends after :EndHeader and its newline: find gives its start, and 11 is its 10
  // characters plus the newline.
  const std::string header = s.substr(0, s.find(":EndHeader\n") + 11);
  // Huge grid extents of 100000 by 100000 give 10000000000 cells, above the 2147483648 the program
  // holds, and zero columns give 0 cells, below the 5 grids. A rank of 70000 lies outside the
  // 16-bit range -32768 to 32767.
  const std::vector<BadFile> rows = {
      {"empty file", "", 1, " Stopped in read_shed_ef"},
      {"header only", header, 2, "basin\\bsn_shd.r2c:56: end of file"},
      {"truncated in the class fractions", s.substr(0, s.find("0.3 0.3 0.3")), 0, ""},
      {"truncated inside the header", s.substr(0, s.find(":xCount")), 1, " Stopped in read_shed_ef"},
      {"CR LF line ends", with_crlf(s), 0, ""},
      {"tabs between the values",
       replaced(replaced(s, "1 2 3\n4 5 0", "1\t2\t3\n4\t5\t0"), ":xCount 3", ":xCount\t3"), 0, ""},
      {"no :endheader", replaced(s, ":EndHeader\n", ""), 1,
       "Program aborted in read_par_parser: grid 1 has river class (iak) 0 outside 1 to numriverclasses = 2"},
      {"class count above the attributes", replaced(s, ":ClassCount 4", ":ClassCount 40"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: classcount 40 exceeds the number of attributes 33"},
      {"grid count below the rank values", replaced(s, ":TotalNumOfGrids 5", ":TotalNumOfGrids 3"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: numgridsinbasin 5 exceeds totalnumofgrids 3"},
      {"more grids in the basin than grids", replaced(s, ":NumGridsInBasin 5", ":NumGridsInBasin 6"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: numgridsinbasin 6 exceeds totalnumofgrids 5"},
      {"huge grid count", replaced(s, ":TotalNumOfGrids 5", ":TotalNumOfGrids 2147483647"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: totalnumofgrids 2147483647 exceeds the 6 cells of the "
       "xcount x ycount grid"},
      {"huge grid extents",
       replaced(replaced(s, ":xCount 3", ":xCount 100000"), ":yCount 2", ":yCount 100000"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: xcount x ycount 10000000000 exceeds the 2147483648 grid "
       "cells the program can hold"},
      {"huge river-class count", replaced(s, ":NumRiverClasses 2", ":NumRiverClasses 2147483647"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: numriverclasses 2147483647 exceeds the 10000 river "
       "classes the program can hold"},
      {"river-class count one above the bound", replaced(s, ":NumRiverClasses 2", ":NumRiverClasses 10001"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: numriverclasses 10001 exceeds the 10000 river classes "
       "the program can hold"},
      {"zero columns", replaced(s, ":xCount 3", ":xCount 0"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: totalnumofgrids 5 exceeds the 0 cells of the xcount x "
       "ycount grid"},
      {"word where a header number belongs", replaced(s, ":xCount 3", ":xCount three"), 2,
       "basin\\bsn_shd.r2c:10: bad integer \"three\" for item 1"},
      {"CR CR LF after a header number", replaced(s, ":xCount 3\n", ":xCount 3\r\r\n"), 2,
       "basin\\bsn_shd.r2c:10: bad integer \"3\\r\" for item 1"},
      {"escape sequence in a header number", replaced(s, ":xCount 3", ":xCount 3\x1b[2J"), 2,
       "basin\\bsn_shd.r2c:10: bad integer \"3\\x1b[2J\" for item 1"},
      {"NUL in a header number", replaced(s, ":xCount 3", std::string(":xCount 3") + '\0' + "0"), 2,
       "basin\\bsn_shd.r2c:10: bad integer \"3\\x000\" for item 1"},
      {"word in a data row", replaced(s, "1 2 3\n4 5 0", "1 two 3\n4 5 0"), 1,
       "Program aborted in read_par_parser: grid 2 has river class (iak) 0 outside 1 to numriverclasses = 2"},
      {"NaN class fraction", replaced(s, "0.5 0.4 0.3", "NaN 0.4 0.3"), 0, ""},
      {"Infinity channel slope", replaced(s, "0.25 0.04 0.09", "Infinity 0.04 0.09"), 0, ""},
      {"rank beyond 16 bits", replaced(s, "1 2 3\n4 5 0", "1 2 3\n4 70000 0"), 1,
       "Error in watershed file basin\\bsn_shd.r2c: row 2, column 2: rank value 70000.0 does not fit the "
       "rank grid (-32768 to 32767)"},
      {"river class beyond the river classes", replaced(s, "1 2 2\n1 2 0", "1 2 9\n1 2 0"), 1,
       "Program aborted in read_par_parser: grid 3 has river class (iak) 9 outside 1 to numriverclasses = 2"},
      {"over-long header line", replaced(s, ":WrittenBy fuzz seeds", ":WrittenBy " + long_text(100000)), 0,
       ""},
      {"over-long attribute name",
       replaced(s, ":AttributeName 2 next", ":AttributeName 2 next" + long_text(300)), 0, ""},
      {"over-long data line", replaced(s, "1 2 3\n4 5 0", "1 2 3 " + long_text(100000, '7') + "\n4 5 0"), 0,
       ""},
  };
  // Only the watershed file changes in each run.
  for (const BadFile& row : rows) expect_run_end(row, run_program(&kEventFile, &row.text, &kParFile));
}

// Each row replaces the parameter file alone; the class and river-class counts are checked against
// the valid watershed file, and a quoted number with a tab shows the tab escaped.
TEST(BadInput, ParameterFile) {
  const std::string p = kParFile;
  // Starts from the valid parameter file, so only the line count is out of bounds.
  std::string manyLines = p;
  // 1200 filler lines on top of the file pass the 1000 lines the reader holds.
  for (int i = 0; i < 1200; ++i) manyLines += "# filler line\n";
  // Rows with status 0 show that CR LF, tabs, a missing section end, too few class values, NaN,
  // Infinity and over-long text still let the run reach its end.
  const std::vector<BadFile> rows = {
      {"empty file", "", 1, "program aborted in read_par_parser @ 1348"},
      {"truncated inside a section", p.substr(0, p.find(":EndRoutingParameters")), 1,
       "program aborted in read_par_parser @ 1348"},
      {"CR LF line ends", with_crlf(p), 0, ""},
      {"tabs between the values", replaced(p, ":pwr       2.0      2.5", ":pwr\t2.0\t2.5"), 0, ""},
      {"section without its end marker", replaced(p, ":EndSnowParameters\n", ""), 0, ""},
      {"river-class count against the watershed", replaced(p, ":RiverClasses 2", ":RiverClasses 3"), 1,
       "Fatal error: program aborted in read_par_parser @ 599"},
      {"class count against the watershed", replaced(p, ":LandCoverClasses 4", ":LandCoverClasses 5"), 1,
       "progran aborted in read_par_parser @ 662"},
      {"huge class count", replaced(p, ":LandCoverClasses 4", ":LandCoverClasses 2147483647"), 1,
       "progran aborted in read_par_parser @ 662"},
      {"fewer values than classes", replaced(p, ":fpet       1.0     1.0   1.0    1.0", ":fpet 1.0 1.0"), 0,
       ""},
      {"word where a number belongs", replaced(p, ":a5, 0.985", ":a5, high"), 2,
       "basin\\bsn_par.csv:10: bad real number \"high\" for item 2"},
      {"CR CR LF after a number", replaced(p, ":a5, 0.985\n", ":a5, 0.985\r\r\n"), 2,
       "basin\\bsn_par.csv:10: bad real number \"0.985\\r\" for item 2"},
      {"escape sequence in a number", replaced(p, ":a5, 0.985", ":a5, 0.9\x1b[31m85"), 2,
       "basin\\bsn_par.csv:10: bad real number \"0.9\\x1b[31m85\" for item 2"},
      {"tab in a quoted number", replaced(p, ":a5, 0.985", ":a5, '0.9\t85'"), 2,
       "basin\\bsn_par.csv:10: bad real number \"'0.9\\t85'\" for item 2"},
      {"NUL in a number", replaced(p, ":a5, 0.985", std::string(":a5, 0.9") + '\0' + "85"), 2,
       "basin\\bsn_par.csv:10: bad real number \"0.9\\x0085\" for item 2"},
      {"word among class values",
       replaced(p, ":ftall      0.8     0.7   1.0    0.5", ":ftall 0.8 tall 1.0 0.5"), 0, ""},
      {"NaN value", replaced(p, ":a5, 0.985", ":a5, NaN"), 0, ""},
      {"Infinity limit", replaced(p, ":flzhgh 1.0E-04 1.0E-04", ":flzhgh Infinity Infinity"), 0, ""},
      {"over-long line", replaced(p, ":a5, 0.985", ":a5, 0.985 " + long_text(100000)), 0, ""},
      {"over-long class name", replaced(p, "forest  crop", long_text(300) + "  crop"), 0, ""},
      {"more lines than the reader holds", manyLines, 1,
       "Program aborted in read_par_parser: par file longer than 1000 lines"},
      {"switch word for iopt", replaced(p, ":iopt 0", ":iopt yes"), 1,
       "Program aborted in read_par_parser @ 322"},
  };
  // The event and watershed files stay valid for each row.
  for (const BadFile& row : rows) expect_run_end(row, run_program(&kEventFile, &kShedFile, &row.text));
}

// A watershed or parameter file name that holds a control byte is shown
// with it escaped in the stops that name the file.
TEST(BadInput, AFileNameWithAControlByteIsShownEscaped) {
  // A watershed file name with an escape sequence and a parameter file name with a CR.
  const std::string shd = "basin\\bsn\x1b[31m_shd.r2c";
  const std::string par = "basin\\bsn\r_par.csv";
  // The event file names both files this way, so the stops must quote the names with the bytes
  // escaped.
  const std::string event = replaced(replaced(kEventFile, "basin\\bsn_shd.r2c", shd), "basin\\bsn_par.csv", par);
  // One run: its watershed and parameter texts and the exit status and message it must end with.
  struct NameCase {
    const char* name;
    std::string shed;
    std::string par;
    int status;
    std::string message;
  };
  // Three watershed stops, one of each kind, and one parameter stop, each naming the file.
  const std::vector<NameCase> rows = {
      {"watershed value", replaced(kShedFile, ":xCount 3", ":xCount three"), kParFile, 2,
       "basin\\bsn\\x1b[31m_shd.r2c:10: bad integer \"three\" for item 1"},
      {"watershed count", replaced(kShedFile, ":ClassCount 4", ":ClassCount 40"), kParFile, 1,
       "Error in watershed file basin\\bsn\\x1b[31m_shd.r2c: classcount 40 exceeds the number of attributes 33"},
      {"watershed grid extents", replaced(kShedFile, ":xCount 3", ":xCount 0"), kParFile, 1,
       "Error in watershed file basin\\bsn\\x1b[31m_shd.r2c: totalnumofgrids 5 exceeds the 0 cells of the "
       "xcount x ycount grid"},
      {"parameter value", kShedFile, replaced(kParFile, ":a5, 0.985", ":a5, high"), 2,
       "basin\\bsn\\r_par.csv:10: bad real number \"high\" for item 2"},
  };
  for (const NameCase& row : rows) {
    SCOPED_TRACE(row.name);
    // The files are keyed with forward slashes, while the event file and the expected messages
    // spell the paths with backslashes.
    const RunEnd end = run_files({{"event/event.evt", event},
                                  {"basin/bsn\x1b[31m_shd.r2c", row.shed},
                                  {"basin/bsn\r_par.csv", row.par}});
    EXPECT_EQ(end.status, row.status) << end.message;
    // The message shows the escape byte as \x1b and the CR as \r inside the file name, not as raw
    // bytes.
    EXPECT_EQ(end.message, row.message);
  }
}

}  // namespace
}  // namespace kv::hardening
