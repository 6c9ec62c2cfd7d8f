// Stops and messages of the watershed reader, on variations of the valid
// 3 x 2 basin.
#include <gtest/gtest.h>

#include <functional>

#include "watershed/finish_watershed_grids.h"
#include "watershed/shed_fixture.h"

namespace kv::test {
namespace {

// Widens text to the fixed column width in which the reader prints names and lines, using the
// fixture's fixed, so that expected messages can be built from kShedFile: padded(kShedFile, 60)
// fills the 60-column slot of the not-found message.
std::string padded(const std::string& text, std::size_t length) { return fixed(text, length); }

TEST(ReadShedEfStops, MissingFile) {
  // With every file removed from the memory file system the shed file is absent, so the reader
  // stops before opening anything; the message names the file in a 60-column slot and points at
  // the event file.
  ShedRun run("");
  run.fs.files.clear();
  EXPECT_EQ(run.stop(), "Program aborted in read_shd_ef @ 1301");
  EXPECT_EQ(run.console.output,
            "\n Fatal error -  shd file not found\n " + padded(kShedFile, 60) +
                "\n not found. Please check the event\\event.evt file\n for correct keyword and/or file name\n\n");
}

TEST(ReadShedEfStops, FileThatCannotBeOpened) {
  ShedRun run(valid_basin());
  // The file exists but the file system refuses to open it. The same warning line, with the name
  // in 30 columns, goes to the console and to fort.51, and the console adds the "Problems in file"
  // line (name in 40 columns) and the status 13 that the test expects.
  run.fs.unreadable[kShedPath] = true;
  EXPECT_EQ(run.stop(), "program aborted in read_shed_ef @ 130");
  const std::string warning = " Warning: Error opening or reading fln:" + padded(kShedFile, 30);
  EXPECT_EQ(run.console.output, "\n Problems in file           1 " + padded(kShedFile, 40) + "\n" + warning +
                                    "\n iostat code =          13\n");
  EXPECT_EQ(run.fs.files["fort.51"], warning + "\n");
}

// A folder is refused as any file that cannot be opened (status 21), and
// named as a folder first.
TEST(ReadShedEfStops, FolderInPlaceOfTheFile) {
  ShedRun run(valid_basin());
  // The file entry is removed and the same path is marked as a folder, so the open meets a folder
  // rather than a missing file and takes the unreadable-file path, not the not-found stop.
  run.fs.files.erase(kShedPath);
  run.fs.folders[kShedPath] = true;
  EXPECT_EQ(run.stop(), "program aborted in read_shed_ef @ 130");
  const std::string warning = " Warning: Error opening or reading fln:" + padded(kShedFile, 30);
  EXPECT_EQ(run.console.output, " Warning: " + std::string(kShedFile) + ": is a folder, not a file\n\n Problems in file"
                                "           1 " + padded(kShedFile, 40) + "\n" + warning +
                                    "\n iostat code =          21\n");
  EXPECT_EQ(run.fs.files["fort.51"], warning + "\n");
}

TEST(ReadShedEfStops, FileNotNamedR2cIsWarnedAboutAndReadAllTheSame) {
  // The file's name ends in .shd rather than _shd.r2c. The reader prints the old-format notice and
  // still reads the whole file: 301 is the valid basin's da value for cell 1.
  ShedRun run(valid_basin().text(), "basin/test.shd");
  run.read();
  EXPECT_EQ(run.console.output, " Old format shd files not accepted\n Please create EF ????_shd.r2c files & rerun\n");
  EXPECT_EQ(run.rs->DA(1), 301.0f);
}

TEST(ReadShedEfStops, EndOfFileInsideTheHeader) {
  // With no attribute rows and the end line turned into a remark, the header runs to the end of
  // the file. This is the third of three inputs that all end inside the header: an empty text,
  // blank lines only, and this header. Only the empty one gets the "is empty" warning before the
  // error line.
  ShedFixture headerOnly = valid_basin();
  headerOnly.attributes.clear();
  headerOnly.endHeader = "# no end";
  // An empty file is named as such first.
  const struct {
    std::string text;
    std::string warning;
  } files[] = {{std::string(), " Warning: basin\\test_shd.r2c: is empty\n"},
               {std::string("\n  \n"), ""},
               {headerOnly.text(), ""}};
  for (const auto& file : files) {
    ShedRun run(file.text);
    EXPECT_EQ(run.stop(), " Stopped in read_shed_ef");
    EXPECT_EQ(run.console.output, file.warning + "ERROR: Premature EndOfFile encountered\n");
  }
}

// A header line that its parser refuses: the parser's own lines, if any, come
// first, then the reader's two lines with the line as left-adjusted.
TEST(ReadShedEfStops, HeaderValueRefused) {
  // Each line is inserted at header position 3 of the valid basin. The expected output pads the
  // file name to 256 columns and the adjusted line to 4096. A keyword with no value adds no parser
  // lines. The file type value is compared as written, so "R2C" is refused where "r2c" is
  // expected, and "r2c text" is refused by its second word.
  struct Case {
    std::string line;      // as written in the file
    std::string adjusted;  // after tabs and leading blanks are gone
    std::string parserLines;
  };
  const Case cases[] = {
      {"\t  :xCount", ":xCount", ""},
      {":AttributeName rank", ":AttributeName rank", "Read 'rank' but expected a number\n"},
      {" :FileType R2C ascii", ":FileType R2C ascii", "ERROR in file: \nExpected: r2c Found: " + padded("R2C", 128) + "\n"},
      {":FileType r2c text", ":FileType r2c text", " Stopped: invalid file format\n"},
  };
  for (const Case& c : cases) {
    ShedFixture f = valid_basin();
    f.header.insert(f.header.begin() + 3, c.line);
    ShedRun run(f);
    EXPECT_EQ(run.stop(), " Stopped in read_shed_ef") << c.line;
    EXPECT_EQ(run.console.output, c.parserLines + "ERROR parsing " + padded(kShedFile, 256) + "\n   in line: " +
                                      padded(c.adjusted, 4096) + "\n")
        << c.line;
  }
}

TEST(ReadShedEfStops, DebugGridOutsideTheBasin) {
  ShedFixture f = valid_basin();
  f.set(":DebugGridNo", "4");  // equal to numgridsinbasin: passes
  // The debug grid is allowed to equal the basin's grid count. The read() call here is the check
  // that 4 passes; the same fixture with 5 then stops.
  ShedRun equal(f);
  equal.read();
  f.set(":DebugGridNo", "5");
  ShedRun run(f);
  EXPECT_EQ(run.stop(), "Program aborted in read_shd_ef @ 244");
  EXPECT_EQ(run.console.output,
            " debug grid is outside the watershed\n This can happen if:\n      You chose the wrong number or\n"
            "      You are using a subwatershed\n Please edit the shd file so\n DebugGridNumber < NumGridsInBasin\n"
            "            5           4\n\n");
}

TEST(ReadShedEfStops, OldFormatFracAttribute) {
  // FRAC is inserted as the third attribute. The asserts below show that the reader takes one cell
  // through all attributes before moving to the next: cell 1 holds next (201) but not da, and cell
  // 2 holds nothing when the stop comes.
  ShedFixture f = valid_basin();
  f.attributes.insert(f.attributes.begin() + 2, ShedAttribute{"FRAC", {"1 1 1", "1 1 1"}});
  f.set(":ClassCount", "2");
  ShedRun run(f);
  EXPECT_EQ(run.stop(), "Program aborted in read_shed_ef @ 447");
  EXPECT_EQ(run.console.output,
            "\n Error: old format shd file found\n Please create a new tqvm_shd.r2c file using the\n"
            " current version of tqv.exe\n\n");
  // The first basin cell took the values of the attributes before "frac".
  EXPECT_EQ(run.rs->NEXT(1), 201);
  EXPECT_EQ(run.rs->NEXT(2), 0);
  EXPECT_EQ(run.rs->DA(1), 0.0f);

  // Without a cell inside the basin the file reads.
  f.attribute("Rank").rows = {"0 0 0", "0 0 0"};
  ShedRun outside(f);
  outside.read();
}

TEST(ReadShedEfStops, NegativeChannelSlopeStopsAtTheFirstSuchGrid) {
  ShedFixture f = valid_basin();
  // Grid 2 sits in row 1, column 2, and its slope of -4 is the first negative one. Cell 1's 0.25
  // has already been rooted to 0.5 by the time the stop comes.
  f.attribute("chnlslope").rows = {"0.25 -4 9", "16 -1 5"};
  // The file's name, all 256 columns of its slot; an escape sequence in it is
  // shown escaped, the line growing by the escape's extra characters.
  const struct {
    std::string name;
    std::string shown;
  } names[] = {{kShedFile, padded(kShedFile, 256)},
               {"basin\\test\x1b[31m_shd.r2c", "basin\\test\\x1b[31m_shd.r2c" + std::string(256 - 23, ' ')}};
  for (const auto& n : names) {
    SCOPED_TRACE(n.shown);
    ShedRun run(f.text(), n.name);
    EXPECT_EQ(run.stop(), "Program aborted in read_shed_ef @ 756");
    EXPECT_EQ(run.console.output,
              " In read_shed_ef reading the file :" + n.shown +
                  "\n The slope in grid no            2  is  -4.0\n row           1  col           2\n"
                  " Please check the elevations in the map file \n or change the slope value in the shd file\n"
                  " The former is recommended as the permanent solution\n\n");
    EXPECT_EQ(run.rs->SLOPE(1), 0.5f);  // grids before it are rooted already
  }

  // A grid beyond the basin is checked like any other.
  f.attribute("chnlslope").rows = {"0.25 4 9", "16 -1 5"};
  ShedRun beyond(f);
  EXPECT_EQ(beyond.stop(), "Program aborted in read_shed_ef @ 756");
  EXPECT_NE(beyond.console.output.find("grid no            5  is  -1.0"), std::string::npos);
}

// Values the grid arrays cannot take stop with the file, the cell and the value.
TEST(ReadShedEfStops, ValuesTheArraysCannotTake) {
  // Each case edits one value of the valid basin and expects the one stop line that names the
  // file, the value and, for grid values, the row and column of its cell. Counts are checked
  // before cells, and each cell value is checked against the type of the array it is stored in.
  struct Case {
    const char* what;
    std::function<void(ShedFixture&)> change;
    std::string stop;
  };
  const std::string file = "Error in watershed file basin\\test_shd.r2c: ";
  const Case cases[] = {
      {"negative xcount", [](ShedFixture& f) { f.set(":xCount", "-3"); }, file + "xcount -3 is negative"},
      {"negative ycount", [](ShedFixture& f) { f.set(":yCount", "-1"); }, file + "ycount -1 is negative"},
      {"negative classcount", [](ShedFixture& f) { f.set(":ClassCount", "-1"); }, file + "classcount -1 is negative"},
      {"negative river classes", [](ShedFixture& f) { f.set(":NumRiverClasses", "-2"); },
       file + "numriverclasses -2 is negative"},
      {"negative grids", [](ShedFixture& f) { f.set(":TotalNumOfGrids", "-1"); }, file + "totalnumofgrids -1 is negative"},
      {"negative basin",
       [](ShedFixture& f) {
         f.set(":NumGridsInBasin", "-1");
         // The debug grid is lowered as well so that it stays under the -1 basin count. This keeps
         // the debug-grid stop from firing before the negative-count check this case is about.
         f.set(":DebugGridNo", "-5");
       },
       file + "numgridsinbasin -1 is negative"},
      {"basin beyond the grids", [](ShedFixture& f) { f.set(":NumGridsInBasin", "6"); },
       file + "numgridsinbasin 6 exceeds totalnumofgrids 5"},
      {"more classes than attributes", [](ShedFixture& f) { f.set(":ClassCount", "32"); },
       file + "classcount 32 exceeds the number of attributes 31"},
      {"rank not a number", [](ShedFixture& f) { f.attribute("Rank").rows = {"1 NaN 3", "4 5 0"}; },
       file + "row 1, column 2: rank value NaN is not a finite number"},
      {"rank beyond 16 bits", [](ShedFixture& f) { f.attribute("Rank").rows = {"1 2 3", "4 5 40000"}; },
       file + "row 2, column 3: rank value 40000.0 does not fit the rank grid (-32768 to 32767)"},
      {"rank below 16 bits", [](ShedFixture& f) { f.attribute("Rank").rows = {"1 2 3", "-40000 5 0"}; },
       file + "row 2, column 1: rank value -40000.0 does not fit the rank grid (-32768 to 32767)"},
      {"rank beyond the grids", [](ShedFixture& f) { f.attribute("Rank").rows = {"1 2 3", "4 5 6"}; },
       file + "row 2, column 3: rank value 6.0 exceeds totalnumofgrids 5"},
      {"next beyond 32 bits", [](ShedFixture& f) { f.attribute("next").rows = {"1 2 3", "3e10 5 6"}; },
       file + "row 2, column 1: value 3.0E+10 of attribute next does not fit a 32-bit integer"},
      {"iak not a number", [](ShedFixture& f) { f.attribute("iak").rows = {"1 2 3", "4 NaN 6"}; },
       file + "row 2, column 2: value NaN of attribute iak does not fit a 32-bit integer"},
      {"chnl 2^31", [](ShedFixture& f) { f.attribute("chnl").rows = {"2147483648 2 3", "4 5 6"}; },
       file + "row 1, column 1: value 2.1474836E+09 of attribute chnl does not fit a 32-bit integer"},
      {"reach below 32 bits", [](ShedFixture& f) { f.attribute("reach").rows = {"1 -1e12 3", "4 5 6"}; },
       file + "row 1, column 2: value -1.0E+12 of attribute reach does not fit a 32-bit integer"},
  };
  for (const Case& c : cases) {
    ShedFixture f = valid_basin();
    c.change(f);
    ShedRun run(f);
    EXPECT_EQ(run.stop(), c.stop) << c.what;
  }

  // Integer values outside the basin are never stored, so never checked.
  ShedFixture f = valid_basin();
  // The cell in row 2, column 3 has rank 0 and so belongs to no grid. Its 3e10 is never converted,
  // and the read ends with no stop.
  f.attribute("next").rows = {"1 2 3", "4 5 3e10"};
  ShedRun outside(f);
  EXPECT_EQ(outside.stop(), "<no stop>");
}

TEST(ReadShedEfStops, ArraysThatCannotBeCreated) {
  struct Case {
    std::string name;
    int number;
    std::string stop;
  };
  // Each case refuses one array by name and number through the hook and expects the stop line of
  // the group that array is created in. The shared messages show the grouping: GRID_WORK 1 fails
  // like STORE_ERROR_FLAG, and GRID_WORK 44 and 87 fail like CLASS_WORK 12. No case writes
  // anything to the console.
  const Case cases[] = {
      {"SPARE_TEXT", 0, "Error with allocation of area10a array in sheda"},
      {"S", 0, "Error with allocation of area16a arrays in sheda"},
      {"POTFS", 0, "Error with allocation of area16a arrays in sheda"},
      {"FETCH", 0, "Error with allocation of Fetch vectors in read_shed @ 336"},
      {"R2", 0, "Error with allocation of r1 & r2 arrays in rdshed @ 968"},
      {"GRID_WORK", 1, "Warning: error with allocation of  arrays in read_shd @ 676"},
      {"STORE_ERROR_FLAG", 0, "Warning: error with allocation of  arrays in read_shd @ 676"},
      {"GRID_WORK", 44, "Warning: error with allocation of  arrays in read_shd @ 710"},
      {"CLASS_WORK", 12, "Warning: error with allocation of  arrays in read_shd @ 710"},
      {"GRID_WORK", 87, "Warning: error with allocation of  arrays in read_shd @ 710"},
      {"QQLOW", 0, "Warning: error with allocation of  qqlow in read_shd @ 710"},
      {"GRID_CLASS_WORK", 24, "Warning: error with allocation of arrays in read_shd @ 731"},
  };
  for (const Case& c : cases) {
    ShedRun run(valid_basin());
    // The hook is asked once for each array the reader is about to create. Returning true makes
    // that creation fail.
    run.rs->refuseArrayCreation = [&](std::string_view name, int number) { return name == c.name && number == c.number; };
    EXPECT_EQ(run.stop(), c.stop) << c.name << c.number;
    EXPECT_EQ(run.console.output, "") << c.name << c.number;
  }

  // A failed group keeps the arrays created before the failure and tries
  // nothing after it.
  ShedRun run(valid_basin());
  // GRID_CLASS_WORK 5 fails with the same message as GRID_WORK 44, not the one that
  // GRID_CLASS_WORK 24 gives, so it is created in GRID_WORK's group. GRID_WORK 64 already exists
  // and 65 does not, which places its creation between those two.
  run.rs->refuseArrayCreation = [](std::string_view name, int number) {
    return name == "GRID_CLASS_WORK" && number == 5;
  };
  EXPECT_EQ(run.stop(), "Warning: error with allocation of  arrays in read_shd @ 710");
  EXPECT_TRUE(run.rs->GRID_WORK(64).allocated());
  EXPECT_TRUE(run.rs->GRID_CLASS_WORK(4).allocated());
  EXPECT_FALSE(run.rs->GRID_CLASS_WORK(5).allocated());
  EXPECT_FALSE(run.rs->GRID_WORK(65).allocated());
  EXPECT_FALSE(run.rs->QQLOW.allocated());

  // So does the grid block, and FETCH is not tried after it.
  ShedRun block(valid_basin());
  // Refusing ACLASS stops the grid-array block. S and FRAC, made before ACLASS, remain;
  // GRID_SPARE2, made after it, does not, and FETCH's own creation is never reached.
  block.rs->refuseArrayCreation = [](std::string_view name, int) { return name == "ACLASS"; };
  EXPECT_EQ(block.stop(), "Error with allocation of area16a arrays in sheda");
  EXPECT_TRUE(block.rs->S.allocated());
  EXPECT_TRUE(block.rs->FRAC.allocated());
  EXPECT_FALSE(block.rs->ACLASS.allocated());
  EXPECT_FALSE(block.rs->GRID_SPARE2.allocated());
  EXPECT_FALSE(block.rs->FETCH.allocated());
}

TEST(ReadShedEfStops, AttributeWithoutValueGridCannotBeReleased) {
  MemoryConsole console;
  MemoryFileSystem fs;
  // The RunState is built without a file. Only attribute 1 of the two has a value grid, so
  // releasing the grids meets attribute 2 with nothing allocated and stops. Attribute 1's grid has
  // been released by then.
  RunState rs(console, fs);
  rs.create_file_names();
  rs.shedHeader.r2c.ensim.attCount = 2;
  ASSERT_TRUE(rs.shedHeader.r2c.ensim.ATTLIST(1).VAL.allocate(6));
  // The stop arrives as a thrown RunStop. Returning normally fails the test.
  try {
    finish_watershed_grids(rs, 31, 1, 0);
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_STREQ(stop.what(), "deallocation error in read_gsm_ef()");
  }
  EXPECT_FALSE(rs.shedHeader.r2c.ensim.ATTLIST(1).VAL.allocated());
}

TEST(ReadShedEf, SecondReadKeepsExistingArraysAndClearsFetchAndFlags) {
  ShedFixture f = valid_basin();
  ShedRun run(f);
  // One array of group 3 is made beforehand. The group is then skipped whole: GRID_WORK 45 and
  // GRID_CLASS_WORK 1 are never made, while QQLOW, which is made outside that group, still is.
  ASSERT_TRUE(run.rs->GRID_WORK(44).allocate(1));  // group 3 exists already: skipped whole
  run.read();
  EXPECT_FALSE(run.rs->GRID_WORK(45).allocated());
  EXPECT_FALSE(run.rs->GRID_CLASS_WORK(1).allocated());
  EXPECT_TRUE(run.rs->QQLOW.allocated());

  run.rs->STORE_ERROR_FLAG(1) = 7;
  run.rs->STORE_ERROR_FLAG(5) = 9;
  // Renaming fetchne leaves nothing to fill FETCH column 1. Its 0 after the second read shows that
  // FETCH is cleared rather than keeping the 2201 of the first read, while fetche refills column 2
  // with 2301.
  f.attribute("fetchne").name = "fetchx";
  run.fs.files[kShedPath] = f.text();
  run.read();
  // Error flags are cleared only for grids inside the basin (1 to 4). Grid 5's 9 survives the
  // second read.
  EXPECT_EQ(run.rs->STORE_ERROR_FLAG(1), 0);
  EXPECT_EQ(run.rs->STORE_ERROR_FLAG(5), 9);  // beyond the basin: kept
  EXPECT_EQ(run.rs->FETCH(1, 1), 0.0f);
  EXPECT_EQ(run.rs->FETCH(1, 2), 2301.0f);
  EXPECT_EQ(run.rs->SLOPE(2), 2.0f);
}

TEST(ReadShedEf, HeaderVariantsReadLikeTheValidBasin) {
  struct Case {
    const char* what;
    std::function<std::string()> text;
    std::string output = "";
  };
  // Every variant must read to the same state as the valid basin. Only the case with no end of
  // header writes anything, and that same warning goes to the console and to fort.98.
  const Case cases[] = {
      {"keywords in capitals",
       [] {
         ShedFixture f = valid_basin();
         for (std::string& line : f.header) {
           const auto blank = line.find(' ');
           // Only the keyword, the part up to the first blank, is put in capitals, so the values
           // are unchanged.
           for (std::size_t i = 0; i < blank; ++i) line[i] = static_cast<char>(std::toupper(line[i]));
         }
         f.endHeader = ":ENDHEADER";
         return f.text();
       }},
      {"blanks, tabs, comments and blank lines",
       [] {
         ShedFixture f = valid_basin();
         f.header.insert(f.header.begin() + 2, "  \t# comment");
         f.header.insert(f.header.begin() + 2, " \t ");
         f.header.insert(f.header.begin() + 2, "");
         for (std::string& line : f.header) line = "\t  " + line;
         return f.text();
       }},
      {"end of header with further words",
       [] {
         ShedFixture f = valid_basin();
         f.endHeader = ":EndHeader and more words";
         return f.text();
       }},
      {"no end of header: the first data line is lost",
       [] {
         ShedFixture f = valid_basin();
         f.endHeader = "9 9 9";
         return f.text();
       },
       " Warning: basin\\test_shd.r2c:54: the end of the header (:EndHeader) was not found; the header ends at "
       "this line, which is neither a keyword, a comment nor blank and is not read as data: the attribute rows "
       "are read from line 55 on\n"},
      {"unknown keyword ignored",
       [] {
         ShedFixture f = valid_basin();
         f.header.push_back(":xCounts 7");
         f.header.push_back(":SomethingElse value");
         return f.text();
       }},
      {"CR LF line ends",
       [] {
         std::string text;
         // Each LF becomes CR LF. The reader takes the pair as one line end, so nothing else
         // changes.
         for (char c : valid_basin().text()) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return text;
       }},
  };
  for (const Case& c : cases) {
    ShedRun run(c.text());
    run.read();
    EXPECT_EQ(run.console.output, c.output) << c.what;
    EXPECT_EQ(run.file("fort.98"), c.output) << c.what;
    EXPECT_EQ(run.rs->xcount, 3) << c.what;
    EXPECT_EQ(run.rs->numgridsinbasin, 4) << c.what;
    EXPECT_EQ(run.rs->S(2, 2), 5) << c.what;
    EXPECT_EQ(run.rs->DA(4), 304.0f) << c.what;
    EXPECT_EQ(run.rs->ACLASS(2, 2), 0.75f) << c.what;
  }
}

TEST(ReadShedEf, ProjectionIsCutToTenCharacters) {
  ShedFixture f = valid_basin();
  f.set(":Projection", "Lambert_Conic");
  ShedRun run(f);
  run.read();
  // The projection keeps its first 10 characters. A shorter one is padded with blanks to 10, as
  // "UTM" is.
  EXPECT_EQ(run.rs->COORDSYS1, "Lambert_Co");
}

}  // namespace
}  // namespace kv::test
