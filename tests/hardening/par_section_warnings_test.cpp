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

      // A section without its start marker is read from line 1.
      {"start marker missing, a line of another section taken", removed(86),
       {"100: :EndSnowParameters has no :SnowParameters above it, so the :SnowParameters section is read from line "
        "1, and line 32 of the :GlobalParameters section is read as :alb",
        "32: :albe is a keyword of :GlobalParameters; here it is read as the keyword :alb, which begins it; :alb "
        "has 1 value for 6 classes; classes 2 to 6 keep their earlier values"},
       true},
      {"start marker missing, no line of another section taken", removed(44), {}, true},
      {"start marker padded by a spreadsheet, remarks above it", line_is(5, ":GlobalParameters,,,,,,"), {}, true},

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

      // Keyword lines that the reader passes over.
      {"keyword misspelt", keyword_is(77, ":fpe"), {"77: :fpe is not read as the keyword :fpet" + notKeyword}, false},
      {"keyword in capitals", keyword_is(77, ":FPET"), {"77: :FPET is not read as the keyword :fpet" + notKeyword},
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
