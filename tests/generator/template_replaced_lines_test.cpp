#include "generator/template_replaced_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hardening/example_files.h"
#include "parameters/par_fixture.h"

namespace kv {
namespace {

using testing::ParRun;

// The first words of the lines a template line replaces, in file order.
std::vector<std::string> replaced_keywords(ParRun& run) {
  const std::vector<bool> replaced = template_replaced_lines(run.st);
  EXPECT_EQ(replaced.size(), static_cast<std::size_t>(run.st.parLineCount) + 1);
  std::vector<std::string> words;
  for (std::int32_t k = 1; k <= run.st.parLineCount; ++k) {
    if (!replaced[static_cast<std::size_t>(k)]) continue;
    const std::string& line = run.st.LINE(k);
    words.push_back(line.substr(0, line.find(' ')));
  }
  return words;
}

// Each of the 35 template lines replaces the line of its keyword in its
// section, and no other (not :fmn beside :fm, nor :ak2, beside :ak,).
TEST(TemplateReplacedLines, EachTemplateLineReplacesTheLineOfItsKeywordInTheExample) {
  ParRun run(6, 3);
  run.load(hardening::read_file(std::filesystem::path(EXAMPLES_DIR) / hardening::kPar));
  const std::vector<std::string> expected = {
      ":a5,", ":fmadjust", ":fmalow", ":fmahigh", ":gladjust", ":rlapse", ":tlapse", ":rainsnowtemp",
      ":radiusinflce", ":smoothdist",
      ":flz", ":pwr", ":r1n", ":r2n", ":aa2", ":aa3", ":theta", ":widep", ":kcond", ":pool", ":rlake",
      ":rec", ":ak,", ":akfs", ":retn", ":ak2,", ":ak2fs", ":r3,", ":fpet", ":ftall", ":fratio",
      ":fm,", ":base", ":sublim_rate", ":sdcd"};
  EXPECT_EQ(replaced_keywords(run), expected);
}

// The line the model reads as the keyword: the later of two, one that the
// keyword begins (read as it), and none where the section reads no line.
TEST(TemplateReplacedLines, TheLineTheModelReadsAsTheKeyword) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> replaced;
  } rows[] = {
      {"the later of two lines", ":GlobalParameters\n:fmadjust 0.1\n:fmadjust 0.2 later\n:EndGlobalParameters\n",
       {":fmadjust"}},
      {"a longer word read as the keyword",
       ":SnowParameters\n:fm 0.1 0.2 0.3\n:fmn 1 1 1\n:fm,x 1 1 1\n:EndSnowParameters\n", {":fm,x"}},
      {"below the end marker", ":GlobalParameters\n:EndGlobalParameters\n:fmadjust 0.1\n", {}},
      {"no end marker", ":SnowParameters\n:fm, 0.1 0.2 0.3\n", {}},
      {"no start marker", "# remark\n:flz 1.0 1.0\n:EndRoutingParameters\n", {":flz"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ParRun run;
    run.load(r.text);
    EXPECT_EQ(replaced_keywords(run), r.replaced);
  }
}

}  // namespace
}  // namespace kv
