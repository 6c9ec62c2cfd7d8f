/*
 * Checks the writers of template lines for the routing, hydrological and snow groups. Each line is
 * the label, a comma and blanks, then one 14-character field per class followed by a comma. A
 * class whose switch is positive gets a name built from the parameter prefix and the first six
 * characters of its class name; any other class gets its value. The fixture gathers the written
 * lines, so tests call make_classes and set first and then read lines().
 */
#include "generator/write_class_template_line.h"

#include <gtest/gtest.h>

#include "generator/writer_fixture.h"

namespace kv::testing {
namespace {

using TemplateLinesTest = WriterTest;

// A template line from its label, the blanks of its right tab and its
// 14-character class fields, each followed by a comma.
std::string tl(const std::string& label, std::size_t tab, std::initializer_list<std::string> fields) {
  // With no fields the line is only the label and its comma, as the last test expects.
  std::string line = label + "," + std::string(tab, ' ');
  for (const std::string& f : fields) {
    EXPECT_EQ(f.size(), 14u) << f;
    line += f + ",";
  }
  return line;
}

// These are the fields an uncalibrated class with value 1.0 or 0.0 gets.
const std::string kOne = " 1.00000      ";
const std::string kZero = " 0.00000      ";

// Two river classes: class 1 holds 1.0 and is not calibrated, class 2 is.
TEST_F(TemplateLinesTest, RoutingLinesPutTheOstrichNameWhereAClassIsCalibrated) {
  // The first count is land classes and the second is river classes, so routing reads RIVTYPE(1)
  // and RIVTYPE(2).
  make_classes(1, 2);
  rs->RIVTYPE(1) = fixed("upland", 10);
  rs->RIVTYPE(2) = fixed("mountain", 10);
  for (const ListedParameter& p : listed_parameters()) {
    if (p.group != ParameterGroup::Routing) continue;
    set(p.listName, 1, 1.0f, 0.0f, 0.0f, -1.0f);
    set(p.listName, 2, 5.0f, 0.0f, 0.0f, 0.5f);
  }
  WRITE_ROUTING_TEMPLATE_LINES(*rs);
  // r1n, aa2 and aa3 put two blanks before the name and pool puts one. The others start the name
  // at the left of the field. Routing ends with an empty line.
  const std::vector<std::string> expected = {
      tl(":flz", 10, {kOne, "flz_mounta    "}),   tl(":pwr", 10, {kOne, "pwr_mounta    "}),
      tl(":r2n", 10, {kOne, "r2n_mounta    "}),   tl(":theta", 8, {kOne, "theta_mounta  "}),
      tl(":kcond", 8, {kOne, "kcond_mounta  "}), tl(":rlake", 8, {kOne, "rlake_mounta  "}),
      tl(":r1n", 8, {kOne, "  r1n_mounta  "}),   tl(":aa2", 8, {kOne, "  aa2_mounta  "}),
      tl(":aa3", 8, {kOne, "  aa3_mounta  "}),   tl(":widep", 8, {kOne, "widep_mounta  "}),
      tl(":pool", 8, {kOne, " pool_mounta  "}),  "",
  };
  EXPECT_EQ(lines(), expected);
  // For :pwr, 5 label characters plus 10 blanks plus two 15-character fields gives 45. For :r1n, 5
  // + 8 + 30 gives 43, and for :pool, 6 + 8 + 30 gives 44.
  EXPECT_EQ(lines()[1].size(), 45u);
  EXPECT_EQ(lines()[6].size(), 43u);
  EXPECT_EQ(lines()[10].size(), 44u);
}

TEST_F(TemplateLinesTest, HydrologicalLinesWithEmptyLinesAfterFratioAndR3) {
  make_classes(2, 1);
  rs->NCLASS(1) = fixed("glacier", 10);
  rs->NCLASS(2) = fixed("wetland", 10);
  set("fpet_", 1, 1.5f, 0.0f, 0.0f, -1.0f);
  set("fpet_", 2, 1.5f, 0.0f, 0.0f, 0.1f);
  set("ak_", 1, 1.0f, 0.0f, 0.0f, 1.0f);
  set("ak_", 2, 1.0f, 0.0f, 0.0f, 1.0f);
  set("r3_", 1, -0.5f, 0.0f, 0.0f, 0.0f);
  set("r3_", 2, 1234567.0f, 0.0f, 0.0f, kNaN);
  set("fratio_", 1, 1.0f, 0.1f, 10.0f, -1.0f);
  set("fratio_", 2, 1.0f, 0.1f, 10.0f, -1.0f);
  WRITE_HYDRO_TEMPLATE_LINES(*rs);
  // The r3 switches are 0 and NaN, and neither is positive, so both values show: -0.5 without its
  // leading zero and 1234567 in exponent form.
  const std::vector<std::string> expected = {
      tl(":fpet", 9, {" 1.50000      ", "fpet_wetlan   "}),
      tl(":ftall", 8, {kZero, kZero}),
      tl(":fratio", 7, {kOne, kOne}),
      "",
      tl(":rec", 10, {kZero, kZero}),
      tl(":ak", 11, {"ak_glacie     ", "ak_wetlan     "}),
      tl(":akfs", 9, {kZero, kZero}),
      tl(":retn", 9, {kZero, kZero}),
      tl(":ak2", 10, {kZero, kZero}),
      tl(":ak2fs", 8, {kZero, kZero}),
      tl(":r3", 11, {"-.500000      ", "0.123457E+07  "}),
      "",
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(TemplateLinesTest, OneShortClassNameKeepsItsBlankInTheName) {
  make_classes(1, 1);
  rs->NCLASS(1) = fixed("water", 10);
  rs->RIVTYPE(1) = fixed("river", 10);
  set("fratio_", 1, 1.0f, 0.1f, 10.0f, 1.0f);
  set("flz_", 1, 1.0e-4f, 0.0f, 0.0f, 1.0f);
  WRITE_ROUTING_TEMPLATE_LINES(*rs);
  WRITE_HYDRO_TEMPLATE_LINES(*rs);
  // "water" and "river" padded to 10 give six-character names that end in a blank.
  EXPECT_EQ(lines()[0], tl(":flz", 10, {"flz_river     "}));
  // The 11 routing lines and their empty line fill indices 0 to 11, so fpet is 12, ftall 13 and
  // fratio 14. That line has 8 + 7 + 15 = 30 characters.
  EXPECT_EQ(lines()[14], tl(":fratio", 7, {"fratio_water  "}));
  EXPECT_EQ(lines()[14].size(), 30u);
}

TEST_F(TemplateLinesTest, SnowLinesShowTheDailySublimationRateAndRowTwoOfSdcd) {
  make_classes(2, 1);
  rs->NCLASS(1) = fixed("forest", 10);
  rs->NCLASS(2) = fixed("water", 10);
  set("fm_", 1, 2.0f, 0.0f, 0.0f, -1.0f);
  set("fm_", 2, 2.0f, 0.0f, 0.0f, 0.5f);
  set("base_", 1, -1.0f, 0.0f, 0.0f, -1.0f);
  set("base_", 2, 0.0f, 0.0f, 0.0f, 1.0f);
  set("sublim_", 1, 0.5f, 0.0f, 0.0f, 1.0f);
  set("sublim_", 2, 0.5f, 0.0f, 0.0f, -1.0f);
  set("sdcd_", 1, 80.0f, 0.0f, 100.0f, -1.0f);
  set("sdcd_", 2, 120.0f, 0.0f, 100.0f, 1.0f);
  // The expected sdcd field still shows 80.0, so this entry is not the row the line reads.
  rs->SDCD(1, 1) = 5.0f;
  WRITE_SNOW_TEMPLATE_LINES(*rs);
  // The sublimation value 0.5 shows as 12.0, which is 24 times 0.5. Unlike the other groups, no
  // empty line follows the snow lines.
  const std::vector<std::string> expected = {
      tl(":fm", 11, {" 2.00000      ", "fm_water      "}),
      tl(":base", 9, {"-1.00000      ", "base_water    "}),
      tl(":sublim_rate", 2, {"sublim_forest ", " 12.0000      "}),
      tl(":sdcd", 9, {" 80.0000      ", "sdcd_water    "}),
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(TemplateLinesTest, LineLengthFollowsTheClassCountBeyondNinetyNine) {
  struct Case {
    std::int32_t classes;
    const char* prefix;
    std::size_t length;
  };
  // Each length is label plus comma, blanks, and 15 per class. For :fm with 99 classes that is 4 +
  // 11 + 1485 = 1500, and for :ak with 120 classes it is 4 + 11 + 1800 = 1815.
  const Case cases[] = {
      {99, "flz_", 1500}, {99, "r1n_", 1498}, {99, "pool_", 1499}, {99, "fm_", 1500},
      {120, "ak_", 1815}, {150, "aa3_", 2263}, {1, "rec_", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    // SetUp is called again so each case starts from a fresh fixture and output.
    SetUp();
    make_classes(c.classes, c.classes);
    // Odd classes get a negative switch and even classes a positive one, so value fields and name
    // fields alternate.
    for (std::int32_t i = 1; i <= c.classes; ++i) set(c.prefix, i, 1.0f, 0.0f, 0.0f, i % 2 == 0 ? 1.0f : -1.0f);
    WRITE_ROUTING_TEMPLATE_LINES(*rs);
    WRITE_HYDRO_TEMPLATE_LINES(*rs);
    WRITE_SNOW_TEMPLATE_LINES(*rs);
    std::string line;
    for (const std::string& l : lines())
      if (l.rfind(std::string(param(c.prefix).label) + ",", 0) == 0) line = l;
    EXPECT_EQ(line.size(), c.length);
    EXPECT_EQ(line.back(), ',');
    EXPECT_GE(rs->COL.size(), static_cast<std::size_t>(c.classes));
  }
}

TEST_F(TemplateLinesTest, WithoutClassesALineHoldsItsLabelAndComma) {
  make_classes(0, 0);
  WRITE_ROUTING_TEMPLATE_LINES(*rs);
  // With no classes the tab blanks are also left out.
  EXPECT_EQ(lines()[0], ":flz,");
  EXPECT_EQ(lines()[11], "");
}

}  // namespace
}  // namespace kv::testing
