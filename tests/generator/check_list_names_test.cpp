#include "generator/check_list_names.h"

#include <gtest/gtest.h>

#include "generator/write_list_rows.h"
#include "generator/writer_fixture.h"

namespace kv::testing {
namespace {

// `count` distinct names of equal length ("p01_000001" ...): none lies inside
// another.
std::vector<std::string> many_names(int parameters, int classes) {
  std::vector<std::string> names;
  for (int p = 1; p <= parameters; ++p) {
    for (int c = 1; c <= classes; ++c) {
      std::string cls = std::to_string(c);
      std::string par = std::to_string(p);
      names.push_back("p" + std::string(2 - par.size(), '0') + par + "_" + std::string(6 - cls.size(), '0') + cls);
    }
  }
  return names;
}

TEST(RefusedNames, NamesEveryEqualAndContainedNameOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> lines;
  };
  std::vector<std::string> manyClean = many_names(35, 1000);
  // The same list with collisions: p07_000123 written again, p12_000004 twice
  // more, and "p34_0009", which lies inside p34_000900 to p34_000999.
  std::vector<std::string> manyColliding = manyClean;
  manyColliding.push_back("p07_000123");
  manyColliding.push_back("p12_000004");
  manyColliding.push_back("p34_0009");
  manyColliding.push_back("p12_000004");
  std::vector<std::string> manyLines = {"p07_000123 is written 2 times", "p12_000004 is written 3 times"};
  for (int c = 900; c <= 999; ++c) manyLines.push_back("p34_0009 is part of p34_000" + std::to_string(c));

  const std::vector<Case> cases = {
      {"no names", {}, {}},
      {"no collision", {"*fmadjust", "*a5", "flz_river1", "flz_river2", "fm_lake", "fm_pond", "ak_lake"}, {}},
      {"equal names", {"*a5", "flz_river1", "pwr_river1", "flz_river1", "fm_x", "fm_x", "flz_river1"},
       {"flz_river1 is written 3 times", "fm_x is written 2 times"}},
      {"a name inside another", {"fm_lake2", "*a5", "fm_lake"}, {"fm_lake is part of fm_lake2"}},
      // Each pair once, whichever way round and however often the shorter
      // name occurs in the longer one; ordered by the longer name's row.
      {"several names inside others",
       {"fm_aa", "fm_aa_fm_aa", "ak_x", "fm_a", "fm_aa", "akfs_x", "fak_x"},
       {"fm_aa is written 2 times", "fm_a is part of fm_aa", "fm_aa is part of fm_aa_fm_aa",
        "fm_a is part of fm_aa_fm_aa", "ak_x is part of fak_x"}},
      {"a global name inside a class name", {"*a5", "r2n_*a5xyz"}, {"*a5 is part of r2n_*a5xyz"}},
      // Ostrich reads a name up to its first white space, and what follows
      // as the initial value; white space that only ends the field is fine.
      {"a blank inside names", {"flz_Open W", "fm_Mixed ", "pwr_Open W", "ak_a b c", "*a5"},
       {"flz_Open W holds a blank: Ostrich reads flz_Open and then W",
        "pwr_Open W holds a blank: Ostrich reads pwr_Open and then W",
        "ak_a b c holds a blank: Ostrich reads ak_a and then b"}},
      {"a tab inside names", {"flz_hw\tone", "flz_hw\ttwo", "fm_ab\t  "},
       {"flz_hw\tone holds a tab: Ostrich reads flz_hw and then one",
        "flz_hw\ttwo holds a tab: Ostrich reads flz_hw and then two", "flz_hw is written 2 times"}},
      {"other white space inside a name", {"fm_a\vb   ", "fm_c\r"},
       {"fm_a\vb holds white space: Ostrich reads fm_a and then b"}},
      {"a name with a blank given twice", {"flz_Open W", "flz_Open W", "flz_Open"},
       {"flz_Open W holds a blank: Ostrich reads flz_Open and then W", "flz_Open is written 3 times"}},
      {"many classes without collision", manyClean, {}},
      {"many classes with collisions", manyColliding, manyLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(refused_name_lines(c.names), c.lines);
  }
}

class ListNamesTest : public WriterTest {
 protected:
  std::string log() { return fs.files.count("fort.98") != 0 ? fs.files["fort.98"] : "<no log>"; }
};

// The names as the written rows give them: only calibrated rows count, the
// class name is cut to six characters and the name ends at its first blank.
TEST_F(ListNamesTest, WarnsOnTheConsoleAndInTheLogAboutTheNamesOfTheWrittenRows) {
  make_classes(6, 3);
  const char* land[] = {"lake", "wetland", "lake2", "water", "wetland", "waters"};
  for (std::int32_t i = 1; i <= 6; ++i) rs->NCLASS(i) = fixed(land[i - 1], 10);
  const char* river[] = {"river1", "river10", "river2"};
  for (std::int32_t i = 1; i <= 3; ++i) rs->RIVTYPE(i) = fixed(river[i - 1], 10);
  set("*a5", 0, 0.9f, 0.5f, 1.0f, 1.0f);
  set("flz_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  set("flz_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  set("pwr_", 1, 1.0f, 0.5f, 2.0f, 1.0f);  // pwr_ of river10 is not calibrated
  for (std::int32_t i = 1; i <= 6; ++i) set("fm_", i, 1.0f, 0.5f, 2.0f, 1.0f);
  set("ak_", 1, 1.0f, 0.5f, 2.0f, 1.0f);  // ak_ of lake2 is not calibrated
  CHECK_LIST_NAMES(*rs);
  // Every line begins "Warning:" on the console as in the log; an empty
  // console line ends the block.
  const std::string block =
      " Warning: Ostrich will refuse these parameter names:\n"
      " Warning: flz_river1 is written 2 times\n"
      " Warning: fm_wetlan is written 2 times\n"
      " Warning: fm_lake is part of fm_lake2\n"
      " Warning: fm_water is part of fm_waters\n"
      " Warning: Ostrich stops on them until the classes are renamed or the rows edited.\n";
  EXPECT_EQ(console.output, block + "\n");
  EXPECT_EQ(log(), block);
  EXPECT_EQ(result(), "");  // the result file is left alone
}

// Quoted class names may hold a blank or a tab within their first six
// characters: each row so named is named once, before the equal names.
TEST_F(ListNamesTest, NamesThatHoldABlankOrATabAreNamed) {
  make_classes(3, 3);
  const char* land[] = {"Open Water", "Mixed Forest", "Bare Soil"};
  for (std::int32_t i = 1; i <= 3; ++i) rs->NCLASS(i) = fixed(land[i - 1], 10);
  const char* river[] = {"hw\tone", "hw\ttwo", "plains"};
  for (std::int32_t i = 1; i <= 3; ++i) rs->RIVTYPE(i) = fixed(river[i - 1], 10);
  for (std::int32_t i = 1; i <= 3; ++i) {
    set("flz_", i, 1.0f, 0.5f, 2.0f, 1.0f);
    set("fm_", i, 1.0f, 0.5f, 2.0f, 1.0f);
  }
  CHECK_LIST_NAMES(*rs);
  // The tab is shown as an escape, on the console as in the log.
  const std::vector<std::string> lines = {"flz_hw\\tone holds a tab: Ostrich reads flz_hw and then one",
                                          "flz_hw\\ttwo holds a tab: Ostrich reads flz_hw and then two",
                                          "fm_Open W holds a blank: Ostrich reads fm_Open and then W",
                                          "fm_Bare S holds a blank: Ostrich reads fm_Bare and then S",
                                          "flz_hw is written 2 times"};
  std::string block = " Warning: Ostrich will refuse these parameter names:\n";
  for (const std::string& line : lines) block += " Warning: " + line + "\n";
  block += " Warning: Ostrich stops on them until the classes are renamed or the rows edited.\n";
  EXPECT_EQ(console.output, block + "\n");
  EXPECT_EQ(log(), block);
  EXPECT_EQ(result(), "");
}

TEST_F(ListNamesTest, NamesThatOnlyCollideInUncalibratedRowsGiveNoWarning) {
  make_classes(3, 2);
  rs->NCLASS(1) = fixed("lake", 10);
  rs->NCLASS(2) = fixed("lake2", 10);
  rs->NCLASS(3) = fixed("lake", 10);
  rs->RIVTYPE(1) = fixed("river1", 10);
  rs->RIVTYPE(2) = fixed("river10", 10);
  set("fm_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  set("base_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  set("sdcd_", 3, 1.0f, 0.5f, 2.0f, 1.0f);
  set("flz_", 2, 1.0f, 0.5f, 2.0f, 1.0f);
  set("pwr_", 1, 1.0f, 0.5f, 2.0f, 1.0f);
  CHECK_LIST_NAMES(*rs);
  EXPECT_EQ(console.output, "");
  EXPECT_EQ(log(), "<no log>");
}

}  // namespace
}  // namespace kv::testing
