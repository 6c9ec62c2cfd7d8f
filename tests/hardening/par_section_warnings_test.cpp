// The example's parameter file with its section markers and keyword lines
// spoilt in memory as hands and spreadsheets spoil them, run through the whole
// program: each row gives the warnings the parameter reader adds (console and
// log "fort.98", in the reader's order) and whether the result file is still
// the example's. The run ends normally in every row, as it did before the
// warnings; and files that read right, however roughly written, get no word.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hardening/example_files.h"
#include "hardening/small_basin.h"
#include "warning_lines.h"

namespace kv::hardening {
namespace {

using testing::warning_lines;

namespace fs = std::filesystem;

// The parameter file's lines, edited and joined again.
using Lines = std::vector<std::string>;
std::vector<std::string> split(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}
std::string joined(const Lines& lines, const std::string& lineEnd = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

using Edit = std::function<void(Lines&)>;
std::size_t at(int number) { return static_cast<std::size_t>(number - 1); }
Edit line_is(int number, std::string text) {
  return [number, text](Lines& l) { l.at(at(number)) = text; };
}
Edit keyword_is(int number, std::string keyword) {
  return [number, keyword](Lines& l) {
    std::string& line = l.at(at(number));
    line = keyword + line.substr(line.find(' '));
  };
}
Edit removed(int number) {
  return [number](Lines& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(at(number))); };
}
// Lines `first` to `last` removed.
Edit removed(int first, int last) {
  return [first, last](Lines& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(at(first)), l.begin() + last); };
}
Edit inserted(int before, std::string text) {
  return [before, text](Lines& l) { l.insert(l.begin() + static_cast<std::ptrdiff_t>(at(before)), text); };
}
Edit swapped(int number) {
  return [number](Lines& l) { std::swap(l.at(at(number)), l.at(at(number + 1))); };
}
Edit both(Edit a, Edit b) {
  return [a, b](Lines& l) {
    a(l);
    b(l);
  };
}

struct Case {
  const char* name;
  Edit edit;
  std::vector<std::string> warnings;  // after " Warning: basin\tanager_par.csv:"
  bool exampleResult;                 // the result file is the example's
};

TEST(ParSectionWarnings, SpoiltMarkersAndKeywordLinesAreNamedAndTheRunEndsAsBefore) {
  const std::string asWritten = " (a marker is read only as written, from column 1), so ";
  const std::string limitsNoEnd = ":HydrologicalParLimits on line 148 has no end marker below it and none of the "
                                  "section's lines is read";
  const std::string notKeyword = " (a keyword is read only as written, from column 1), so the line is not read";
  const std::vector<Case> cases = {
      {"unedited example", [](Lines&) {}, {}, true},

      // A section without its end marker reads nothing.
      {"end marker missing", removed(179),
       {"148: :HydrologicalParLimits has no :EndHydrologicalParLimits below it, so none of the section's lines is "
        "read"},
       false},
      {"end marker misspelt", line_is(179, ":EndHydrologicalParLimit"),
       {"179: :EndHydrologicalParLimit is not read as the section marker :EndHydrologicalParLimits" + asWritten +
        limitsNoEnd},
       false},
      {"end marker indented", line_is(179, " :EndHydrologicalParLimits"),
       {"179: :EndHydrologicalParLimits is not read as the section marker :EndHydrologicalParLimits (a marker is "
        "read only from column 1), so " + limitsNoEnd},
       false},
      {"end marker in another case", line_is(179, ":endHydrologicalParLimits"),
       {"179: :endHydrologicalParLimits is not read as the section marker :EndHydrologicalParLimits" + asWritten +
        limitsNoEnd},
       false},
      // A marker in quotes, as a spreadsheet saves a text cell, is shown with
      // them; with more text in its cell, with its opening quote.
      {"end marker quoted", line_is(179, "\":EndHydrologicalParLimits\""),
       {"179: \":EndHydrologicalParLimits\" is not read as the section marker :EndHydrologicalParLimits (a marker "
        "is read only without quotes, from column 1), so " + limitsNoEnd},
       false},
      {"end marker quoted with a remark in its cell", line_is(179, "\":EndHydrologicalParLimits  # end\""),
       {"179: \":EndHydrologicalParLimits is not read as the section marker :EndHydrologicalParLimits (a marker is "
        "read only without quotes, from column 1), so " + limitsNoEnd},
       false},

      // A section without its start marker is read from line 1.
      {"start marker missing, the line of another section it takes stored over", removed(86), {}, true},
      {"start marker missing, a line taken whose keyword acts beyond its values",
       both(removed(86), line_is(32, ":sublim_factor 0.1 0.1 0.1 0.1 0.1 0.1")),
       {"100: :EndSnowParameters has no :SnowParameters above it, so the :SnowParameters section is read from line "
        "1, and line 32 of the :GlobalParameters section is read as :sublim_factor"},
       true},
      // The routing section moved below the last one, its start marker in
      // lower case: it is read from line 1 and takes the routing limits'
      // lines as its own keywords, but its own lines store over every value.
      {"a section moved, its start marker in lower case",
       [](Lines& l) {
         l.at(at(44)) = ":routingparameters";
         const Lines block(l.begin() + 43, l.begin() + 61);
         l.erase(l.begin() + 43, l.begin() + 61);
         l.insert(l.begin() + 233, block.begin(), block.end());
       },
       {}, true},
      {"start marker missing, no line of another section taken", removed(44), {}, true},
      {"start marker padded by a spreadsheet, remarks above it", line_is(5, ":GlobalParameters,,,,,,"), {}, true},
      // Read from line 1, the section's own lines begin at its first line
      // that begins with ":": a title above it is no keyword line.
      {"start marker missing, a title above the first keyword line",
       both(removed(5), line_is(1, "tlapse from the 2019 survey, rlapse none")), {}, true},
      // With neither marker the section reads nothing: quiet where it holds
      // no line either.
      {"a whole optional section left out", removed(142, 146), {}, false},

      // Both markers in lower case: the section counts as absent.
      {"both markers in lower case", both(line_is(86, ":snowparameters"), line_is(101, ":endsnowparameters")),
       {"86: :snowparameters is not read as the section marker :SnowParameters" + asWritten +
            "the :SnowParameters section is not read",
        "101: :endsnowparameters is not read as the section marker :EndSnowParameters" + asWritten +
            "the :SnowParameters section is not read"},
       false},
      {"end marker above the start marker", both(line_is(86, ":EndSnowParameters"), line_is(101, ":SnowParameters")),
       {"101: :SnowParameters has its :EndSnowParameters above it, on line 86, so none of the section's lines is "
        "read"},
       false},
      {"start marker written twice", line_is(195, ":SnowParameters"),
       {"195: :SnowParameters is also on line 86; the section begins at the last one, below its :EndSnowParameters "
        "on line 101, so none of its lines is read"},
       false},
      {"end marker written twice", inserted(51, ":EndRoutingParameters"), {}, true},
      {"end marker written again at the end of the file", inserted(252, ":EndGlobalParameters"),
       {"252: :EndGlobalParameters is also on line 42; the section ends at the last one, so lines 43 to 251 are "
        "read as part of it, and line 184 of the :GlobalSnowParLimits section is read as :fmadjust (and 5 more "
        "lines)"},
       false},
      {"a stray start marker above the first section", line_is(4, ":SnowParameters"), {}, true},

      // Keyword lines that the reader passes over.
      {"keyword misspelt", keyword_is(77, ":fpe"), {"77: :fpe is not read as the keyword :fpet" + notKeyword}, false},
      {"keyword in capitals", keyword_is(77, ":FPET"), {"77: :FPET is not read as the keyword :fpet" + notKeyword},
       false},
      {"keyword line in one quoted cell", line_is(21, "\":fmadjust              0.1\""),
       {"21: \":fmadjust is not read as the keyword :fmadjust (a keyword is read only without quotes, from column 1), "
        "so the line is not read"},
       false},
      {"keyword after a blank inside its quoted cell", line_is(21, "\" :fmadjust              0.1\""),
       {"21: \" :fmadjust is not read as the keyword :fmadjust (a keyword is read only without quotes, from column "
        "1), so the line is not read"},
       false},
      {"keyword in doubled quotes", line_is(21, "\"\"\":fmadjust\"\"\",0.1"),
       {"21: \"\"\":fmadjust\"\"\" is not read as the keyword :fmadjust (a keyword is read only without quotes, "
        "from column 1), so the line is not read"},
       false},
      {"keyword indented", line_is(77, " " + split(read_file(fs::path(EXAMPLES_DIR) / kPar)).at(76)),
       {"77: :fpet is not read as the keyword :fpet (a keyword is read only from column 1), so the line is not read"},
       false},
      {"keyword spelt as a reader expects it", keyword_is(119, ":Monthly_ET_Jan"),
       {"119: :Monthly_ET_Jan is not read as the keyword :Montly_ET_Jan" + notKeyword}, true},
      {"limit keyword spelt as a reader expects it", keyword_is(248, ":smoothdistdlt"),
       {"248: :smoothdistdlt is not read as the keyword :smoothdisdlt" + notKeyword}, true},
      {"keyword above its section's start marker", swapped(142),
       {"142: :a5dlt stands above :APILimits on line 143, outside every section, so the line is not read"}, false},
      {"keyword below its section's end marker", swapped(83),
       {"84: :fratio stands below :EndHydrologicalParameters on line 83, outside every section, so the line is not "
        "read"},
       false},
      {"keyword written twice with other values", keyword_is(49, ":r2n"),
       {"50: :r2n is also on line 49, with other values; the values of this line replace those of line 49"}, false},

      // Lines that stay quiet.
      {"a line switched off", line_is(77, "#" + split(read_file(fs::path(EXAMPLES_DIR) / kPar)).at(76)), {}, false},
      {"a keyword of another model version", inserted(84, ":porosity 0.4 0.4 0.4 0.4 0.0 0.0"), {}, true},
      {"the same line written twice", inserted(77, split(read_file(fs::path(EXAMPLES_DIR) / kPar)).at(76)), {},
       true},
  };

  const Files example = example_files();
  const RunEnd original = run_files(example);
  ASSERT_EQ(original.status, 0);
  ASSERT_TRUE(warning_lines(original.console).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = example;
    Lines lines = split(files[kPar]);
    c.edit(lines);
    files[kPar] = joined(lines);
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, 0) << end.message;
    std::vector<std::string> expected;
    for (const std::string& w : c.warnings) expected.push_back(" Warning: basin\\tanager_par.csv:" + w);
    EXPECT_EQ(warning_lines(end.console), expected);
    EXPECT_EQ(warning_lines(end.log), expected);
    EXPECT_EQ(end.result == original.result, c.exampleResult);
  }
}

Edit moved_below(int number, int below) {
  return [number, below](Lines& l) {
    const std::string line = l.at(at(number));
    l.insert(l.begin() + below, line);
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(at(number) + (number > below ? 1 : 0)));
  };
}
Edit joined_with_next(int number) {
  return [number](Lines& l) {
    l.at(at(number)) += " " + l.at(at(number) + 1);
    l.erase(l.begin() + number);
  };
}
// The lines `first` to `last` written again right above `first`.
Edit block_pasted_above(int first, int last) {
  return [first, last](Lines& l) {
    const Lines block(l.begin() + static_cast<std::ptrdiff_t>(at(first)), l.begin() + last);
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(at(first)), block.begin(), block.end());
  };
}
Edit nothing() {
  return [](Lines&) {};
}
Edit prefixed(int number, std::string prefix) {
  return [number, prefix](Lines& l) { l.at(at(number)).insert(0, prefix); };
}

// Keyword lines and markers that read otherwise than they are written - a line
// moved into another section, two lines joined, a keyword split by a blank or
// read as a shorter one, values that are no finite number - get one warning
// each, and lines that read right get none. The warnings change nothing read:
// each row's result is that of an edit of the example that reads the same
// way without such a shape (`readsAs`: the lost line removed, the misread
// line written as read).
TEST(ParSectionWarnings, LinesThatReadOtherwiseThanWrittenAreNamedAndReadAsBefore) {
  struct Row {
    const char* name;
    Edit edit;
    std::vector<std::string> warnings;  // after " Warning: basin\tanager_par.csv:"
    Edit readsAs;
  };
  const std::string notKeyword = " (a keyword is read only as written, from column 1), so the line is not read";
  const std::string land = ":ClassName             conifer     crops       grassland   wetland     water       impervious";
  const auto noGlobalStart = [](Edit edit) { return both(removed(5), std::move(edit)); };
  const Edit fmadjustLost = noGlobalStart(removed(20));
  const std::string apiNeither =
      "142: :a5dlt is a keyword of :APILimits and stands below :EndOptimizationSwitches on line 140, outside every "
      "section, and the file holds neither :APILimits nor :EndAPILimits, so the line is not read (and 2 more lines)";
  const std::vector<Row> rows = {
      // Quiet: nothing is lost.
      {"end marker moved over the next section's first lines", moved_below(146, 151), {}, nothing()},
      {"a block pasted twice", block_pasted_above(148, 179), {}, nothing()},
      {"an end marker written again further down", inserted(74, ":EndRoutingParameters"), {}, nothing()},
      {"a remark after ! behind the names", line_is(65, land + "   ! six classes"), {}, nothing()},
      {"a note in a cell after the empty cells of a names row",
       line_is(65, ":ClassName,conifer,crops,grassland,wetland,water,impervious,,,,,note"), {}, nothing()},
      {"a longer word that is no keyword of another section", keyword_is(36, ":latitude"), {}, nothing()},
      {"a word that only begins with a keyword", inserted(21, ":based on survey 2019"), {}, nothing()},
      {"a keyword joined behind a remark", line_is(215, ":pwrdlt 1.0 1.0 1.0 # was :pwrlow 0.4"), {}, nothing()},

      // Warned: a start marker written twice loses what differs above it.
      {"a block pasted twice, a value changed in the first copy",
       both(block_pasted_above(148, 179), line_is(149, ":akdlt 2.0 1.0 1.0 1.0 -1.0 -1.0")),
       {"180: :HydrologicalParLimits is also on line 148; the section begins at the last one, so lines 149 to 179 "
        "are not read as part of it"},
       nothing()},
      // A section without its start marker (:GlobalParameters on line 5
      // deleted) gives its own lines, above its end marker, the checks of a
      // section with both markers: the :fmadjust line (line 20 then) is lost.
      {"start marker missing, a keyword in capitals", noGlobalStart(keyword_is(20, ":FMADJUST")),
       {"20: :FMADJUST is not read as the keyword :fmadjust" + notKeyword}, fmadjustLost},
      {"start marker missing, a keyword indented", noGlobalStart(prefixed(20, " ")),
       {"20: :fmadjust is not read as the keyword :fmadjust (a keyword is read only from column 1), so the line is "
        "not read"},
       fmadjustLost},
      {"start marker missing, a keyword one letter off", noGlobalStart(keyword_is(20, ":fmadjus")),
       {"20: :fmadjus is not read as the keyword :fmadjust" + notKeyword}, fmadjustLost},
      {"start marker missing, a no-break space before a keyword", noGlobalStart(prefixed(20, "\xC2\xA0")),
       {"20: :fmadjust is not read as the keyword :fmadjust (a no-break space stands before :fmadjust; a keyword is "
        "read only from column 1), so the line is not read"},
       fmadjustLost},
      {"start marker missing, a keyword line moved below the end marker", noGlobalStart(moved_below(20, 41)),
       {"41: :fmadjust stands below :EndGlobalParameters on line 40, outside every section, so the line is not "
        "read"},
       fmadjustLost},
      {"start marker missing, a keyword line moved into the next section", noGlobalStart(moved_below(20, 43)),
       {"43: :fmadjust is a keyword of :GlobalParameters and stands in :RoutingParameters, so the line is not read"},
       fmadjustLost},
      {"start marker missing, a keyword written twice with other values",
       noGlobalStart(inserted(21, ":fmadjust              0.3")),
       {"21: :fmadjust is also on line 20, with other values; the values of this line replace those of line 20"},
       noGlobalStart(line_is(20, ":fmadjust 0.3"))},
      {"start marker missing, a keyword of another section among its lines", both(removed(44), moved_below(76, 50)),
       {"51: :fpet is a keyword of :HydrologicalParameters and stands in :RoutingParameters, so the line is not "
        "read"},
       both(removed(44), removed(76))},
      // A section with neither marker (:APILimits on line 142 deleted, and
      // then its end marker) reads nothing: its keyword lines are named once.
      {"neither marker, the end marker deleted", both(removed(142), removed(145)), {apiNeither}, removed(142, 146)},
      {"neither marker, the end marker split", both(removed(142), line_is(145, ":En dAPILimits")), {apiNeither},
       removed(142, 146)},
      {"neither marker, the end marker joined to the line above", both(removed(142), joined_with_next(144)),
       {"144: :a5hgh holds :EndAPILimits after its values, as two lines joined; the :EndAPILimits marker is not "
        "found"},
       removed(142, 146)},
      // "# :a5dlt 1.0" reads as a line switched off on purpose.
      {"start marker missing, its first line joined to the remark above", both(removed(142), joined_with_next(141)),
       {}, both(removed(142), removed(142))},
      // A keyword line in another section.
      {"a limit line moved into the global limits", moved_below(143, 235),
       {"235: :a5dlt is a keyword of :APILimits and stands in :GlobalParLimits, so the line is not read"},
       removed(143)},
      {"a limit line moved into the snow limits", moved_below(161, 196),
       {"196: :fpetdlt is a keyword of :HydrologicalParLimits and stands in :SnowParLimits, so the line is not read"},
       removed(161)},
      {"a keyword line below its section", moved_below(77, 85),
       {"85: :fpet stands below :EndHydrologicalParameters on line 83, outside every section, so the line is not "
        "read"},
       removed(77)},
      {"a keyword line between two other sections", moved_below(77, 102),
       {"102: :fpet is a keyword of :HydrologicalParameters and stands below :EndSnowParameters on line 100, "
        "outside every section, so the line is not read"},
       removed(77)},
      // A keyword read as a shorter one.
      {"a limit keyword moved below the value it limits", moved_below(170, 71),
       {"72: :retndlt is a keyword of :HydrologicalParLimits; here it is read as the keyword :retn, which begins "
        "it; :retn is also on line 71, with other values; the values of this line replace those of line 71"},
       both(removed(170), keyword_is(71, ":retn    1.0 1.0 1.0 1.0 -1.0 -1.0  #"))},
      {"a global limit keyword among the global values", inserted(26, ":rlapsedlt             -1.0"),
       {"26: :rlapsedlt is a keyword of :GlobalParLimits; here it is read as the keyword :rlapse, which begins "
        "it; :rlapse is also on line 25, with other values; the values of this line replace those of line 25"},
       line_is(25, ":rlapse -1.0")},
      // Two lines joined.
      {"two limit lines joined", joined_with_next(215),
       {"215: :pwrdlt holds :pwrlow after its values, as two lines joined; the :pwrlow line is not read"},
       removed(216)},
      {"a marker joined to its first line", both(line_is(5, ":GlobalParameters :fmadjust 0.1"), removed(21)),
       {"5: :GlobalParameters holds :fmadjust after it, as two lines joined; the :fmadjust line is not read"},
       removed(21)},
      {"an end marker joined to the next start marker", both(removed(147), joined_with_next(146)),
       {"146: :EndAPILimits holds :HydrologicalParLimits after it, as two lines joined; the :HydrologicalParLimits "
        "marker is not found"},
       nothing()},
      // A keyword split by a blank or a separator.
      {"a blank typed in a keyword", keyword_is(21, ":fm adjust"),
       {"21: :fm adjust is not read as the keyword :fmadjust" + notKeyword}, removed(21)},
      {"a slash typed in a keyword", keyword_is(215, ":pwr/dlt"),
       {"215: :pwr/dlt is not read as the keyword :pwrdlt" + notKeyword}, removed(215)},
      {"a quote typed in a keyword", keyword_is(21, ":fmad'just"),
       {"21: :fmad'just is not read as the keyword :fmadjust" + notKeyword}, removed(21)},
      {"a split keyword whose second part begins with a digit", keyword_is(173, ":ak 2dlt"),
       {"173: :ak 2dlt is not read as the keyword :ak2dlt" + notKeyword}, removed(173)},
      {"a comma keyword split", keyword_is(67, ":ds fs"), {"67: :ds fs is not read as the keyword :dsfs" + notKeyword},
       removed(67)},
      {"an empty cell before a keyword", line_is(143, ",:a5dlt                1.0"),
       {"143: :a5dlt is not read as the keyword :a5dlt (a keyword is read only from column 1), so the line is not "
        "read"},
       removed(143)},
      // Values lost on a line, all in its one warning.
      {"a value that is no finite number", line_is(77, ":fpet nan 2.5 2.2 1.5 1.0 1.0"),
       {"77: value 1 of :fpet is not a finite number: nan"}, line_is(77, ":fpet nan 2.5 2.2 1.5 1.0 1.0")},
      {"an empty cell and a surplus value", line_is(71, ":retn,,60.0,20.0,45.0,90.0,0.0,10.0"),
       {"71: :retn has 5 values and 1 empty cell for 6 classes; class 1 keeps its earlier value; value 7 is not "
        "read"},
       line_is(71, ":retn 0.0 60.0 20.0 45.0 90.0 0.0")},
      {"a keyword written twice with a surplus value",
       both(line_is(49, ":r2n 0.1 0.1 0.1"), line_is(50, ":r2n 0.1 0.2 0.3 0.4")),
       {"50: :r2n has 4 values for 3 river classes; value 4 is not read; :r2n is also on line 49, with other "
        "values; the values of this line replace those of line 49"},
       both(line_is(49, "#"), line_is(50, ":r2n 0.1 0.2 0.3"))},
      {"a quote on the names line that is not closed",
       line_is(65, ":ClassName 'conifer crops grassland wetland water impervious"),
       {"65: :ClassName: the quote that opens in column 12 is not closed, so no name of the line is read; classes "
        "1 to 6 keep their earlier values"},
       line_is(65, "#")},
      {"more names than classes", line_is(65, ":ClassName conifer crops grass land wetland water impervious"),
       {"65: :ClassName has 7 names for 6 classes: impervious is not read; quote a name that holds a blank"},
       line_is(65, ":ClassName conifer crops grass land wetland water")},
  };

  const Files example = example_files();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto run_edited = [&example](const Edit& edit) {
      Files files = example;
      Lines lines = split(files[kPar]);
      edit(lines);
      files[kPar] = joined(lines);
      return run_files(files);
    };
    const RunEnd end = run_edited(r.edit);
    const RunEnd same = run_edited(r.readsAs);
    EXPECT_EQ(end.status, same.status) << end.message;
    EXPECT_EQ(end.message, same.message);
    // The run that reads the same way gives the other warnings, such as the
    // list names Ostrich refuses when no class name is read.
    const std::string lineWarning = " Warning: basin\\tanager_par.csv:";
    const auto expected = [&](const std::string& sameText) {
      std::vector<std::string> lines;
      for (const std::string& w : r.warnings) lines.push_back(lineWarning + w);
      for (const std::string& w : warning_lines(sameText))
        if (!w.starts_with(lineWarning)) lines.push_back(w);
      return lines;
    };
    EXPECT_EQ(warning_lines(end.console), expected(same.console));
    EXPECT_EQ(warning_lines(end.log), expected(same.log));
    EXPECT_EQ(end.result, same.result);
  }
}

// A parameter file that does not read as lines of text ends in the stop it
// ended in before, after one warning that names the cause.
TEST(ParSectionWarnings, AFileThatDoesNotReadAsLinesIsNamedBeforeItsStop) {
  const Files example = example_files();
  const std::string& par = example.at(kPar);
  std::string crAlone = par;
  for (char& c : crAlone)
    if (c == '\n') c = '\r';
  std::string utf16 = "\xFF\xFE";
  for (char c : par) utf16 += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string text;
    std::string warning;
  } rows[] = {
      {"lines ending in CR alone", crAlone,
       "its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends"},
      {"UTF-16 text", utf16, "holds NUL bytes, as UTF-16 text does; save it as plain text"},
      {"an empty file", "", "is empty"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Files files = example;
    files[kPar] = r.text;
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.message, "program aborted in read_par_parser @ 1348");
    const std::string expected = " Warning: basin\\tanager_par.csv: " + r.warning;
    ASSERT_FALSE(warning_lines(end.log).empty());
    EXPECT_EQ(warning_lines(end.log).front(), expected);
    // Before the messages that blame a value or a section.
    const std::size_t warned = end.console.find(expected);
    ASSERT_NE(warned, std::string::npos);
    EXPECT_LT(warned, end.console.find("ftall for the water class"));
  }
}

// Files that read as the example does, written roughly: no warning, and the
// example's console, log and result.
TEST(ParSectionWarnings, RoughButRightFilesGetNoWord) {
  const Files example = example_files();
  const RunEnd original = run_files(example);
  const Lines par = split(example.at(kPar));
  const auto padded = [](Lines l) {
    for (std::string& line : l) line += ",,,,,,";
    return l;
  };
  const auto tabbed = [](Lines l) {
    for (std::string& line : l)
      if (const auto blank = line.find(' '); blank != std::string::npos && line[0] == ':') line[blank] = '\t';
    return l;
  };
  const auto remarked = [](Lines l) {
    Lines out;
    for (const std::string& line : l) {
      out.push_back(line);
      if (line.starts_with(":End")) out.insert(out.end(), {"", "# next section", "!", "   # indented remark"});
      if (line.starts_with(":fpet ")) out.push_back("#:fpet 9.0 9.0 9.0 9.0 9.0 9.0");
    }
    return out;
  };
  // The global limits section moved to the top, the others in their order.
  const auto reordered = [](Lines l) {
    const auto first = l.begin() + 234;  // ":GlobalParLimits" to ":EndGlobalParLimits"
    Lines moved(first, first + 17);
    l.erase(first, first + 17);
    l.insert(l.begin() + 4, moved.begin(), moved.end());
    return l;
  };
  struct Rough {
    const char* name;
    std::string text;
  };
  const Rough roughs[] = {
      {"CR LF line ends", joined(par, "\r\n")},
      {"every row padded by a spreadsheet", joined(padded(par))},
      {"tabs between keyword and values", joined(tabbed(par))},
      {"remarks, blank lines and lines switched off", joined(remarked(par))},
      {"a section moved", joined(reordered(par))},
  };
  for (const Rough& r : roughs) {
    SCOPED_TRACE(r.name);
    Files files = example;
    files[kPar] = r.text;
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, 0) << end.message;
    EXPECT_EQ(end.console, original.console);
    EXPECT_EQ(end.log, original.log);
    EXPECT_EQ(end.result, original.result);
  }
}

}  // namespace
}  // namespace kv::hardening
