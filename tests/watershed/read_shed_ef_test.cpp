/*
 * Checks what a successful read of the watershed file leaves in RunState. This covers the header
 * scalars, the rank grid and grid positions, each named attribute's array, the rooted slopes, the
 * normalised class fractions and the extents of the work arrays, plus the warnings the reader
 * writes to both the console and fort.98. Each test builds a ShedRun from the valid 3 x 2 basin
 * fixture, or an edit of it, then calls read() when the file must read through, or stop() to get
 * the stop line or "<no stop>", and finally inspects the run's state and output.
 */
#include "watershed/read_shed_ef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "watershed/shed_fixture.h"

namespace kv::test {
namespace {

TEST(ReadShedEf, ValidBasinSetsTheWatershedScalars) {
  ShedRun run(valid_basin());
  run.read();
  const RunState& rs = *run.rs;
  // The projection is padded with blanks to its 10-character field.
  EXPECT_EQ(rs.COORDSYS1, "UTM       ");
  EXPECT_EQ(rs.xcount, 3);
  EXPECT_EQ(rs.ycount, 2);
  EXPECT_EQ(rs.xorigin, 500000.0f);
  EXPECT_EQ(rs.yorigin, 4800000.0f);
  EXPECT_EQ(rs.xdelta, 1000.0f);
  EXPECT_EQ(rs.ydelta, 2000.0f);
  EXPECT_EQ(rs.al, 1000.0f);
  EXPECT_EQ(rs.classcount, 2);
  // classcountLessOne is one less than classcount.
  EXPECT_EQ(rs.classcountLessOne, 1);
  EXPECT_EQ(rs.numriverclasses, 2);
  EXPECT_EQ(rs.totalnumofgrids, 5);
  EXPECT_EQ(rs.numgridsinbasin, 4);
  EXPECT_EQ(rs.debuggridno, 2);
  EXPECT_EQ(run.console.output, "");
  // The file is closed, the attribute value grids are released.
  EXPECT_FALSE(rs.units.is_open(31));
  for (int i = 1; i <= rs.shedHeader.r2c.ensim.attCount; ++i) EXPECT_FALSE(rs.shedHeader.r2c.ensim.ATTLIST(i).VAL.allocated());
  // The spare text holds 100 entries, each 80 blanks.
  EXPECT_EQ(rs.SPARE_TEXT.extent(), 100);
  EXPECT_EQ(rs.SPARE_TEXT(100), std::string(80, ' '));
}

TEST(ReadShedEf, RankGridAndGridPositions) {
  ShedRun run(valid_basin());
  run.read();
  const RunState& rs = *run.rs;
  ASSERT_EQ(rs.S.rows(), 2);
  ASSERT_EQ(rs.S.cols(), 3);
  // S holds each cell's rank, that is, the number of the grid in it. The cell in row 2, column 3
  // has rank 0 and lies outside the basin.
  const int expected[2][3] = {{1, 2, 3}, {4, 5, 0}};
  for (int row = 1; row <= 2; ++row)
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(rs.S(row, col), expected[row - 1][col - 1]);
  // XXX and YYY give the column and row of grid n. For example, grid 4 is in row 2, column 1. Grid
  // 5, beyond the basin's 4 grids, is placed too.
  const int xxx[] = {1, 2, 3, 1, 2};
  const int yyy[] = {1, 1, 1, 2, 2};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(rs.XXX(n), xxx[n - 1]) << n;
    EXPECT_EQ(rs.YYY(n), yyy[n - 1]) << n;
  }
  EXPECT_EQ(rs.DUMMY.rows(), 2);
  EXPECT_EQ(rs.DUMMY(2, 3), 0.0f);
}

// Attribute number a holds a*100 + k in cell k; grid n sits in cell n.
TEST(ReadShedEf, EveryNamedAttributeFillsItsArray) {
  ShedRun run(valid_basin());
  run.read();
  RunState& rs = *run.rs;
  using Get = std::function<float(RunState&, int)>;
  const std::vector<std::pair<std::string, Get>> plain = {
      {"next", [](RunState& s, int n) { return float(s.NEXT(n)); }},
      {"da", [](RunState& s, int n) { return s.DA(n); }},
      {"bankfull", [](RunState& s, int n) { return s.BNKFLL(n); }},
      {"elev", [](RunState& s, int n) { return s.ELEV(n); }},
      {"chnllength", [](RunState& s, int n) { return s.RL(n); }},
      {"chnl", [](RunState& s, int n) { return float(s.ICHNL(n)); }},
      {"reach", [](RunState& s, int n) { return float(s.IREACH(n)); }},
      {"flz", [](RunState& s, int n) { return s.FLZ(n); }},
      {"pwr", [](RunState& s, int n) { return s.PWR(n); }},
      {"r1n", [](RunState& s, int n) { return s.R1N(n); }},
      {"r2n", [](RunState& s, int n) { return s.R2N(n); }},
      {"mndr", [](RunState& s, int n) { return s.MNDR(n); }},
      {"aa2", [](RunState& s, int n) { return s.AA2(n); }},
      {"aa3", [](RunState& s, int n) { return s.AA3(n); }},
      {"aa4", [](RunState& s, int n) { return s.AA4(n); }},
      {"widep", [](RunState& s, int n) { return s.WIDEP(n); }},
      {"fetchne", [](RunState& s, int n) { return s.FETCH(n, 1); }},
      {"fetche", [](RunState& s, int n) { return s.FETCH(n, 2); }},
      {"fetchse", [](RunState& s, int n) { return s.FETCH(n, 3); }},
      {"fetchs", [](RunState& s, int n) { return s.FETCH(n, 4); }},
      {"fetchsw", [](RunState& s, int n) { return s.FETCH(n, 5); }},
      {"fetchw", [](RunState& s, int n) { return s.FETCH(n, 6); }},
      {"fetchnw", [](RunState& s, int n) { return s.FETCH(n, 7); }},
      {"fetchn", [](RunState& s, int n) { return s.FETCH(n, 8); }},
  };
  const auto& names = named_attributes();
  for (const auto& [name, get] : plain) {
    // Attribute 1 is Rank, so a named attribute's number is its position in named_attributes plus
    // 2. next comes first and is attribute 2, which gives NEXT(1) = 201.
    const int a = 2 + static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(get(rs, n), float(a * 100 + n)) << name << " grid " << n;
  }
  // Truncated toward zero: 2.99 -> 2, -1.5 -> -1.
  const int ibn[] = {1, 2, 2, 1, -1};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(rs.IBN(n), ibn[n - 1]) << n;
  // Grid area and its fraction of al squared (al 1000).
  const float area[] = {1000000.0f, 250000.0f, 4000000.0f, 1000000.0f, 1000000.0f};
  const float frac[] = {1.0f, 0.25f, 4.0f, 1.0f, 1.0f};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(rs.GRID_AREA(n), area[n - 1]) << n;
    EXPECT_EQ(rs.FRAC(n), frac[n - 1]) << n;
  }
  // Arrays that only the parameter file fills stay 0.
  EXPECT_EQ(rs.THETA(3), 0.0f);
  EXPECT_EQ(rs.POT.extent(), 2);
  EXPECT_EQ(rs.POTFS(2), 0.0f);
}

TEST(ReadShedEf, SlopesAreRootedForEveryGrid) {
  ShedRun run(valid_basin());
  run.read();
  const RunState& rs = *run.rs;
  // SLOPE is the square root of chnlslope (0.25 gives 0.5, 16 gives 4). SL1 keeps intslope as read
  // and SL2 holds its root: 0.25 gives 0.5.
  const float slope[] = {0.5f, 2.0f, 3.0f, 4.0f, 0.0f};
  const float sl1[] = {1.0f, 4.0f, 9.0f, 0.25f};
  const float sl2[] = {1.0f, 2.0f, 3.0f, 0.5f};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(rs.SLOPE(n), slope[n - 1]) << n;
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(rs.SL1(n), sl1[n - 1]) << n;
    EXPECT_EQ(rs.SL2(n), sl2[n - 1]) << n;
  }
  // Grid 5 lies beyond the basin and is rooted like the others.
  EXPECT_EQ(rs.SL1(5), 2.25f);
  EXPECT_EQ(rs.SL2(5), 1.5f);
}

TEST(ReadShedEf, NanSlopesPassWithoutMessage) {
  ShedFixture f = valid_basin();
  // The -4 in row 2, column 3 of intslope, and the -1 in the same cell of chnlslope, belong to no
  // grid because that cell's rank is 0. They are never checked.
  f.attribute("intslope").rows = {"1 -4 9", "0.25 2.25 -4"};
  f.attribute("chnlslope").rows = {"0.25 4 NaN", "16 0 -1"};
  ShedRun run(f);
  run.read();
  EXPECT_TRUE(std::isnan(run.rs->SL2(2)));   // root of a negative interior slope
  // The check stops only on a slope less than 0, and NaN compares false with 0.
  EXPECT_TRUE(std::isnan(run.rs->SLOPE(3)));  // not less than 0: passes the check
  EXPECT_EQ(run.console.output, "");
}

TEST(ReadShedEf, CellsOutsideTheBasinStoreNothing) {
  ShedFixture f = valid_basin();
  // Grid 5's cell becomes outside (-0.5 truncates to 0); rank 2.7 gives grid 2.
  f.attribute("Rank").rows = {"1 2.7 3", "4 -0.5 0"};
  ShedRun run(f);
  run.read();
  const RunState& rs = *run.rs;
  EXPECT_EQ(rs.S(1, 2), 2);
  EXPECT_EQ(rs.S(2, 2), 0);
  EXPECT_EQ(rs.DA(5), 0.0f);
  EXPECT_EQ(rs.XXX(5), 0);
  EXPECT_EQ(rs.YYY(5), 0);
  EXPECT_EQ(rs.ACLASS(5, 1), 0.0f);
}

TEST(ReadShedEf, LaterAttributesAndLaterCellsOverwrite) {
  ShedFixture f = valid_basin();
  f.attribute("Rank").rows = {"1 2 3", "4 5 3"};  // grid 3 in two cells: the later (row 2) wins
  // The cell in row 2, column 3 now holds grid 3. This sets a non-negative slope there for the
  // slope check.
  f.attribute("chnlslope").rows = {"0.25 4 9", "16 0 1"};
  // The second DA attribute is inserted just before the last two attributes, which are the class
  // fractions, so it is read after da and replaces its values: DA(1) becomes 1, and DA(3) becomes
  // 6, the value of grid 3's later cell.
  f.attributes.insert(f.attributes.end() - 2, ShedAttribute{"DA", {"1 2 3", "4 5 6"}});
  ShedRun run(f);
  run.read();
  const RunState& rs = *run.rs;
  EXPECT_EQ(rs.DA(1), 1.0f);
  EXPECT_EQ(rs.DA(3), 6.0f);
  // Grid 3's position is likewise that of the later cell, row 2, column 3.
  EXPECT_EQ(rs.XXX(3), 3);
  EXPECT_EQ(rs.YYY(3), 2);
}

TEST(ReadShedEf, AttributeNamesAreMatchedCaseBlindAndWhole) {
  ShedFixture f = valid_basin();
  f.attribute("da").name = "DA";
  // An attribute named slope fills nothing, since SLOPE still holds the root of chnlslope's 0.25.
  f.attribute("elev").name = "Elev2";  // not "elev": fills nothing
  f.attributes.insert(f.attributes.begin() + 3, ShedAttribute{"slope", {"-1 -1 -1", "-1 -1 -1"}});
  ShedRun run(f);
  run.read();
  EXPECT_EQ(run.rs->DA(1), 301.0f);
  EXPECT_EQ(run.rs->ELEV(1), 0.0f);
  EXPECT_EQ(run.rs->SLOPE(1), 0.5f);
}

// Without a named attribute "iak" (compared as the mapping compares names)
// every grid of the basin keeps river class 0, which the parameter reader
// refuses later: the reader says so at once, naming what the header has.
TEST(ReadShedEf, ABasinWithoutTheRiverClassAttributeIsWarnedAbout) {
  struct Case {
    const char* what;
    std::function<ShedFixture()> fixture;
    std::string warning;  // "" for none
  };
  const std::string at = " Warning: basin\\test_shd.r2c";
  // Each case expects either no output or one warning line, identical on the console and in
  // fort.98. The warning names what the header has in place of IAK: the attribute's new name, the
  // class-fraction slot an IAK name has fallen into, an empty basin, or the list of attribute
  // names.
  const Case cases[] = {
      {"IAK in capitals",
       [] {
         ShedFixture f = valid_basin();
         f.attribute("iak").name = "IAK";
         return f;
       },
       ""},
      {"renamed, and IAK among the class fractions",
       [] {
         ShedFixture f = valid_basin();
         f.attribute("iak").name = "iak2";
         // Water is among the last two attributes, which are read as class fractions whatever
         // their names, so naming it IAK does not give river classes.
         f.attribute("Water").name = "IAK";
         return f;
       },
       at + ": the header has no attribute named IAK before its 2 class fractions, so every grid keeps river "
            "class 0; attribute 8 is named iak2; attribute 31 IAK is read as the fractions of class 2"},
      {"no grids in the basin",
       [] {
         ShedFixture f = valid_basin();
         std::erase_if(f.attributes, [](const ShedAttribute& a) { return a.name == "iak"; });
         f.set(":NumGridsInBasin", "0");
         f.set(":DebugGridNo", "0");
         return f;
       },
       at + ":21: :NumGridsInBasin is 0, so the basin has no grids and no grid is checked"},
      {"every attribute a class fraction",
       [] {
         // A one-cell basin whose two attributes are rank plus one class fraction, so everything
         // except rank is a class fraction.
         ShedFixture f;
         f.header = {":xCount 1", ":yCount 1", ":TotalNumOfGrids 1", ":NumGridsInBasin 1", ":ClassCount 2"};
         f.attributes = {{"rank", {"1"}}, {"forest", {"1"}}};
         return f;
       },
       at + ": the header has no attribute named IAK, so every grid keeps river class 0; all its attributes "
            "are read as class fractions"},
      {"no class fractions",
       [] {
         ShedFixture f;
         f.header = {":xCount 1", ":yCount 1", ":TotalNumOfGrids 1", ":NumGridsInBasin 1"};
         f.attributes = {{"rank", {"1"}}, {"next", {"0"}}};
         return f;
       },
       at + ": the header has no attribute named IAK, so every grid keeps river class 0; its attributes are "
            "named rank, next"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShedRun run(c.fixture());
    run.read();
    const std::string expected = c.warning.empty() ? "" : c.warning + "\n";
    EXPECT_EQ(run.console.output, expected);
    EXPECT_EQ(run.file("fort.98"), expected);
  }
}

// A line that is neither a keyword, a remark nor blank ends the header above
// the IAK attribute line: the river-class warning names where that line
// stands instead of the names the header has.
TEST(ReadShedEf, AnIakLineBelowAnEarlyEndOfTheHeaderIsNamedWhereItStands) {
  std::string text = valid_basin().text();
  text.insert(text.find(":AttributeName 8 iak\n"), "River classes below\n");
  ShedRun run(text);
  EXPECT_EQ(run.stop(), "<no stop>");
  const std::string at = " Warning: basin\\test_shd.r2c";
  const std::string expected =
      at + ":30: this line, neither a keyword, a remark nor blank, ends the header before its :EndHeader on line "
           "55; the attribute rows are read from line 31 on: make it a remark or delete it\n" +
      at + ":31: :AttributeName 8 iak stands below line 30, where the header ends, and is not read, so every grid "
           "keeps river class 0\n" +
      at + ":31: row 1 of attribute 1 Rank holds a value that is not a number: :AttributeName; the rest of the row "
           "stays unset; 13 further rows are cut short\n";
  EXPECT_EQ(run.console.output, expected);
  EXPECT_EQ(run.file("fort.98"), expected);
}

// A CR alone inside a header line is named at the line when the line is a
// keyword line (its value runs on over what the CR hides) or when what it
// hides is a keyword line; between remarks it hides nothing that is read. A
// file that does not read as lines is named first, and not its header.
TEST(ReadShedEf, ACrAloneInTheHeaderAndAFileThatDoesNotReadAsLinesAreNamed) {
  struct Case {
    const char* what;
    std::function<std::string()> text;
    std::string warning;  // after "Warning: basin\test_shd.r2c"; "" for none
  };
  // Each case either expects no warning or one warning line that must start the console output and
  // be the whole of fort.98. Only that prefix of the console output is compared, since further
  // lines may follow.
  const std::string tail = ", is read as part of this line; put a line break in its place";
  // Builds a valid basin whose header line equal to from is replaced by to.
  const auto header_line = [](std::string from, std::string to) {
    return [from, to] {
      ShedFixture f = valid_basin();
      for (std::string& line : f.header)
        if (line == from) line = to;
      return f.text();
    };
  };
  const Case cases[] = {
      {"a keyword line hidden", header_line(":Zone 17", ":Zone 17\r:xOrigin 1.0"),
       ":8: a CR alone in column 9 is not read as a line end: what follows it, :xOrigin ..." + tail},
      {"a remark hidden after a value", header_line(":Zone 17", ":Zone 17\r# zone of the map"),
       ":8: a CR alone in column 9 is not read as a line end: what follows it, # ..." + tail},
      {"a remark hidden in a remark",
       [] { return "# made by hand\r# for a test\n" + valid_basin().text(); }, ""},
      {"lines ending in CR alone", [] {
         std::string text = valid_basin().text();
         // With every line end a CR, the whole file is one line. Only this warning is compared,
         // whatever stop follows it.
         std::replace(text.begin(), text.end(), '\n', '\r');
         return text;
       },
       ": its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShedRun run(c.text());
    const std::string stop = run.stop();
    const std::string expected = c.warning.empty() ? "" : " Warning: basin\\test_shd.r2c" + c.warning + "\n";
    EXPECT_EQ(run.file("fort.98"), expected) << stop;
    EXPECT_EQ(run.console.output.substr(0, expected.size()), expected);
  }
}

TEST(ReadShedEf, ClassFractionsComeFromTheLastAttributesWhateverTheirNames) {
  ShedFixture f = valid_basin();
  // The last two attributes are the class fractions whatever they are named. The attribute renamed
  // rank fills no rank grid, as S(1,1) stays 1.
  f.attributes[f.attributes.size() - 2].name = "frac";
  f.attributes[f.attributes.size() - 1].name = "rank";
  ShedRun run(f);
  run.read();
  const RunState& rs = *run.rs;
  // grid 1: 0.5 + 0.5 stays; grid 2: 0.5, 1.5 -> 0.25, 0.75; grid 3: all 0
  // stays; grid 4: 0.2, 0.2 -> 0.5, 0.5; grid 5 (beyond the basin) stays.
  const float expected[5][2] = {{0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {3.0f, 1.0f}};
  for (int n = 1; n <= 5; ++n)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(rs.ACLASS(n, c), expected[n - 1][c - 1]) << n << "," << c;
  EXPECT_EQ(rs.S(1, 1), 1);
}

// A basin of one grid and three classes whose fractions are given.
ShedFixture one_grid(const std::vector<std::string>& fractions) {
  // The fixture has one cell and one grid. Every fraction is its own attribute named class after
  // rank, and the class count equals the number of fractions.
  ShedFixture f;
  f.header = {":xCount 1", ":yCount 1", ":TotalNumOfGrids 1", ":NumGridsInBasin 1",
              ":ClassCount " + std::to_string(fractions.size())};
  f.attributes.push_back({"rank", {"1"}});
  for (std::size_t c = 0; c < fractions.size(); ++c) f.attributes.push_back({"class", {fractions[c]}});
  return f;
}

TEST(ReadShedEf, ClassFractionsAreNormalisedInSinglePrecision) {
  struct Case {
    std::vector<std::string> in;
    std::vector<float> out;
  };
  // The expected third is computed in float, as the reader divides, so it matches bit for bit.
  const float third = 0.2f / (0.2f + 0.2f + 0.2f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{"0.25", "0.25", "0.5"}, {0.25f, 0.25f, 0.5f}},             // sums to 1: kept bit for bit
      {{"0.2", "0.2", "0.2"}, {third, third, third}},              // 0.2 / 0.6 in 32 bits
      {{"0", "0", "0"}, {0.0f, 0.0f, 0.0f}},                       // zero sum: kept
      {{"-1", "0.5", "0.25"}, {-1.0f, 0.5f, 0.25f}},               // negative sum: kept
      {{"-0.5", "1", "1"}, {-0.5f / 1.5f, 1.0f / 1.5f, 1.0f / 1.5f}},  // negative fraction, positive sum
      {{"NaN", "0.5", "0.5"}, {nan, 0.5f, 0.5f}},                  // NaN sum: kept
      {{"0.99999994", "0", "0"}, {1.0f, 0.0f, 0.0f}},              // misses 1.0 by rounding: divided
  };
  for (const Case& c : cases) {
    ShedRun run(one_grid(c.in));
    run.read();
    for (int j = 1; j <= 3; ++j) {
      const float got = run.rs->ACLASS(1, j);
      // NaN never compares equal, so a NaN is checked with isnan.
      if (std::isnan(c.out[j - 1]))
        EXPECT_TRUE(std::isnan(got)) << c.in[0];
      else
        EXPECT_EQ(got, c.out[j - 1]) << c.in[0] << " class " << j;
    }
  }
}

TEST(ReadShedEf, ZeroClassesAndZeroGrids) {
  // The header has no class count, grid totals or projection. These default to 0 and to a
  // Cartesian projection. Ranks of 0 and -3 place no cell in the basin.
  ShedFixture f;
  f.header = {":xCount 2", ":yCount 1"};
  f.attributes.push_back({"rank", {"0 -3"}});
  ShedRun run(f);
  run.read();
  const RunState& rs = *run.rs;
  EXPECT_EQ(rs.classcount, 0);
  EXPECT_EQ(rs.classcountLessOne, -1);
  EXPECT_EQ(rs.totalnumofgrids, 0);
  EXPECT_EQ(rs.COORDSYS1, "Cartesian ");
  // Arrays are still created with zero extent rather than left uncreated.
  EXPECT_TRUE(rs.DA.allocated());
  EXPECT_EQ(rs.DA.extent(), 0);
  EXPECT_EQ(rs.ACLASS.cols(), 0);
  EXPECT_EQ(rs.FETCH.rows(), 0);
  EXPECT_EQ(rs.POT.extent(), 0);
  EXPECT_EQ(rs.GRID_CLASS_WORK(24).cols(), 0);
  EXPECT_TRUE(rs.QQLOW.allocated());
}

TEST(ReadShedEf, WithoutRankNoCellLiesInTheBasin) {
  ShedFixture f = valid_basin();
  // Without an attribute named rank, every cell keeps rank 0 and no value is stored.
  f.attribute("Rank").name = "ranks";
  ShedRun run(f);
  run.read();
  EXPECT_EQ(run.rs->S(1, 1), 0);
  EXPECT_EQ(run.rs->DA(1), 0.0f);
}

TEST(ReadShedEf, TheLastRankAttributeDecides) {
  ShedFixture f = valid_basin();
  f.attributes.insert(f.attributes.begin() + 1, ShedAttribute{"RANK", {"5 4 3", "2 1 0"}});
  // Had these NaNs been converted, the read would stop, as a NaN rank does in the stops tests.
  f.attributes.front().rows = {"NaN NaN NaN", "NaN NaN NaN"};  // overruled, never converted
  ShedRun run(f);
  run.read();
  EXPECT_EQ(run.rs->S(1, 1), 5);
  EXPECT_EQ(run.rs->S(2, 2), 1);
}

TEST(ReadShedEf, WorkArraysExistWithTheirExtents) {
  // Grid arrays take totalnumofgrids (5) entries and class arrays classcount (2). Error flags
  // start at 0 for the basin's grids 1 to 4.
  ShedRun run(valid_basin());
  run.read();
  const RunState& rs = *run.rs;
  EXPECT_EQ(rs.R1.extent(), 5);
  EXPECT_EQ(rs.R2.extent(), 5);
  for (int i = 1; i <= 87; ++i) EXPECT_EQ(rs.GRID_WORK(i).extent(), 5) << i;
  for (int i = 1; i <= 24; ++i) {
    EXPECT_EQ(rs.GRID_CLASS_WORK(i).rows(), 5) << i;
    EXPECT_EQ(rs.GRID_CLASS_WORK(i).cols(), 2) << i;
  }
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(rs.CLASS_WORK(i).extent(), 2) << i;
  EXPECT_EQ(rs.QQLOW.extent(), 5);
  EXPECT_EQ(rs.STORE_ERROR_FLAG.extent(), 5);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(rs.STORE_ERROR_FLAG(n), 0);
}

}  // namespace
}  // namespace kv::test

