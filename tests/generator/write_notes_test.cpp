#include "generator/write_notes.h"

#include <gtest/gtest.h>

#include "generator/writer_fixture.h"

namespace kv::testing {
namespace {

using NotesTest = WriterTest;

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

TEST_F(NotesTest, NotesThenGlobalTemplateLinesWithValuesOrOstrichNames) {
  make_classes(1, 1);
  set("*a5", 0, 0.985f, 0.0f, 0.0f, -1.0f);  // one significant digit: 1.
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
  for (const char* line : {":a5,·········1.····", "", ":fmadjust,·······1.00····", ":fmalow,*fmalow",
                           ":fmahigh,······0.500····", ":gladjust,······-2.50····", ":rlapse,·······0.00····",
                           ":tlapse,······0.650E-02", ":rainsnowtemp,*rainsnow", ":radiusinflce,*radiusI",
                           ":smoothdist,·······12.0····", ""})
    expected.push_back(blanks(line));
  EXPECT_EQ(lines(), expected);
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
