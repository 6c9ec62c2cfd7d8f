/*
 * Checks WRITE_NOTES and WRITE_GLOBAL_TEMPLATE_LINES by reading the fixture's in-memory result
 * file back line by line. The notes come first. Then each global parameter gets one line, holding
 * either its value in a 15-column real field or, when calibrated, its list name as the
 * placeholder. One test traces which switches choose the placeholder, one checks the six
 * significant digits a read back keeps, and one writes every global parameter calibrated.
 */
#include "generator/write_notes.h"

#include <gtest/gtest.h>

#include "generator/writer_fixture.h"
#include "toolkit/list_reader.h"

namespace kv::testing {
namespace {

using NotesTest = WriterTest;

// The lines WRITE_NOTES writes ahead of the template lines: each note three times, each group
// followed by an empty line.
const std::vector<std::string> kNotes = {
    " IMPORTANT: remove the line with the 2nd wetland if there are 2",
    " IMPORTANT: remove the line with the 2nd wetland if there are 2",
    " IMPORTANT: remove the line with the 2nd wetland if there are 2",
    "",
    " Stuff for the tpl file",
    " Stuff for the tpl file",
    " Stuff for the tpl file",
    "",
};

// Only a switch above zero gives the placeholder: fmalow (1.0), rainsnow (1.0e-30) and radiusI
// (infinity) do, while a5 (-1), fmadjust (0), fmahigh (-0.0) and gladjust (NaN) keep their values;
// tlapse 0.0065 shows the field's exponent form.
TEST_F(NotesTest, NotesThenGlobalTemplateLinesWithValuesOrOstrichNames) {
  make_classes(1, 1);
  set("*a5", 0, 0.985f, 0.0f, 0.0f, -1.0f);
  set("*fmadjust", 0, 1.0f, 0.0f, 0.0f, 0.0f);
  set("*fmalow", 0, 0.5f, 0.0f, 0.0f, 1.0f);
  set("*fmahigh", 0, 0.5f, 0.0f, 0.0f, -0.0f);
  set("*gladjust", 0, -2.5f, 0.0f, 0.0f, kNaN);
  set("*rlapse", 0, 0.0f, 0.0f, 0.0f, -1.0f);
  set("*tlapse", 0, 0.0065f, 0.0f, 0.0f, -1.0f);
  set("*rainsnow", 0, 1.0f, 0.0f, 0.0f, 1.0e-30f);
  set("*radiusI", 0, 1.0f, 0.0f, 0.0f, kInf);
  set("*smoothD", 0, 12.0f, 0.0f, 0.0f, -1.0f);
  WRITE_NOTES(*rs);
  WRITE_GLOBAL_TEMPLATE_LINES(*rs);
  std::vector<std::string> expected = kNotes;
  // The middle dots stand for blanks; an empty line follows the a5 line and another ends the
  // block.
  for (const char* line : {":a5,···0.985000····", "", ":fmadjust,····1.00000····", ":fmalow,*fmalow",
                           ":fmahigh,···0.500000····", ":gladjust,···-2.50000····", ":rlapse,····0.00000····",
                           ":tlapse,···0.650000E-02", ":rainsnowtemp,*rainsnow", ":radiusinflce,*radiusI",
                           ":smoothdist,····12.0000····", ""})
    expected.push_back(blanks(line));
  EXPECT_EQ(lines(), expected);
}

// The model runs with what the template line holds: every value that is not
// calibrated must read back as the value set, to the list's six digits.
TEST_F(NotesTest, UncalibratedGlobalValuesReadBackToSixSignificantDigits) {
  struct Case {
    const char* name;
    const char* label;
    float value;
    float readBack;
  };
  // readBack is the value rounded to six significant digits, e.g. 123456.7 to 123457 and 1/3 to
  // 0.333333; 12345 must keep all five digits.
  const Case cases[] = {
      {"*a5", ":a5", 0.985f, 0.985f},  // not 1.0, above a5's own upper limit
      {"*fmadjust", ":fmadjust", 0.0f, 0.0f},
      {"*fmalow", ":fmalow", 1.0f / 3.0f, 0.333333f},
      {"*fmahigh", ":fmahigh", 1.75f, 1.75f},
      {"*gladjust", ":gladjust", 123456.7f, 123457.0f},
      {"*rlapse", ":rlapse", -0.00042f, -0.00042f},
      {"*tlapse", ":tlapse", 0.0065f, 0.0065f},
      {"*rainsnow", ":rainsnowtemp", -1.234567f, -1.23457f},
      {"*radiusI", ":radiusinflce", 12345.0f, 12345.0f},  // not 12300
      {"*smoothD", ":smoothdist", 9.876543e7f, 9.87654e7f},
  };
  make_classes(1, 1);
  // Switch -1 for every case, so every value is written and none becomes a placeholder.
  for (const Case& c : cases) set(c.name, 0, c.value, 0.0f, 0.0f, -1.0f);
  WRITE_GLOBAL_TEMPLATE_LINES(*rs);
  const auto written = lines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The comma makes the prefix match the whole label only.
    const std::string start = std::string(c.label) + ",";
    std::vector<std::string> found;
    for (const std::string& line : written)
      if (line.starts_with(start)) found.push_back(line);
    ASSERT_EQ(found.size(), 1u);
    // The value's general real field of 15 columns follows the comma.
    EXPECT_EQ(found[0].size(), start.size() + 15) << found[0];
    std::string keyword(20, ' ');
    // Starts at -1.0, which no readBack equals, so a value the reader leaves unset fails the
    // check.
    float value = -1.0f;
    ListReader read(found[0]);
    read(keyword)(value);
    ASSERT_TRUE(read.ok()) << read.failure();
    EXPECT_EQ(trimmed(keyword), c.label);
    EXPECT_EQ(value, c.readBack) << found[0];
  }
}

TEST_F(NotesTest, EveryGlobalParameterCalibratedGivesOnlyPlaceholders) {
  make_classes(1, 1);
  for (const ListedParameter& p : listed_parameters())
    if (p.group == ParameterGroup::Global) set(p.listName, 0, 3.0f, 0.0f, 0.0f, 1.0f);
  WRITE_GLOBAL_TEMPLATE_LINES(*rs);
  EXPECT_EQ(lines(), (std::vector<std::string>{":a5,*a5", "", ":fmadjust,*fmadjust", ":fmalow,*fmalow",
                                               ":fmahigh,*fmahigh", ":gladjust,*gladjust", ":rlapse,*rlapse",
                                               ":tlapse,*tlapse", ":rainsnowtemp,*rainsnow",
                                               ":radiusinflce,*radiusI", ":smoothdist,*smoothD", ""}));
}

}  // namespace
}  // namespace kv::testing
