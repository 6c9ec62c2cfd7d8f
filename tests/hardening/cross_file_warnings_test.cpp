// The example working directory edited in memory where the input files read
// right one by one but not together, or give Ostrich a list it refuses: a
// list row whose upper limit lies below its lower limit, classes in another
// order in the parameter file than in the watershed file, wetflg and trcflg
// given as an upper-case Y where the reader counts a lower-case y only, and
// a switch written twice. Each row gives the warnings (on the console and in
// the log "fort.98") and the end of the run, which is the one the program
// gave before the warnings: the same exit status and the result file the
// edit itself brings.
#include <gtest/gtest.h>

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

// Replacements in the example's result file, each of every occurrence.
using Edits = std::vector<std::pair<std::string, std::string>>;

std::string replaced_everywhere(std::string text, const Edits& edits) {
  for (const auto& [from, to] : edits) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no \"" + from + "\" in the result");
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  }
  return text;
}

struct Case {
  const char* name;
  std::function<void(Files&)> edit;
  Edits result;  // what the edit itself changes in the example's result
  std::vector<std::string> warnings;
};

// Edits of one file: each `from` replaced by `to`, once.
std::function<void(Files&)> in(const char* file, const Edits& edits) {
  return [file, edits](Files& f) {
    for (const auto& [from, to] : edits) f[file] = replaced(f[file], from, to);
  };
}

// The event file with the line of each keyword replaced by the given lines.
std::function<void(Files&)> switch_lines(const Edits& lines) {
  return [lines](Files& f) {
    std::string& text = f[kEvent];
    for (const auto& [keyword, replacement] : lines) {
      const std::size_t start = text.find("\n" + keyword + " ") + 1;
      const std::size_t end = text.find('\n', start);
      text.replace(start, end - start, replacement);
    }
  };
}

// A list row of the example's result as the list writer writes it.
std::string row(const std::string& name, const std::string& numbers) {
  return name + numbers + " none  none  none  free ";
}

// A line of the limit report in the result file, 72 columns wide.
std::string report(const std::string& text) { return text + std::string(72 - text.size(), ' ') + "\n"; }

TEST(CrossFileWarnings, RowsOstrichRefusesAndFilesThatDisagreeAreNamedAndTheRunEndsAsBefore) {
  const std::string result = " Warning: Ostrich_input_info.txt:";
  const std::string par = "basin\\tanager_par.csv:";
  const std::string evt = " Warning: event\\event.evt:";
  const std::string refused = ", and Ostrich stops on such a row before its first model run (\"incorrect bounds\"); ";
  const std::string wetY = ": :wetflg is read as Y, and the wetland pair copy, the wetland channel checks and the "
                           "wetland class check run only for a lower-case y; with y, ";
  const std::string pwrLimits = ":pwrlow                0.5         0.5         0.5\n"
                                ":pwrhgh                3.0         2.5         3.0\n";
  const std::string upland = report(" ERROR:  value > upper limit pwr_upland");
  const std::string unread = ", so the line gives no attribute; the attributes after it take the places one up";
  const std::string pwrHigh = ":pwrhgh                3.0         2.5         3.0\n";
  const std::string parWarning = " Warning: " + par;
  const std::string zeroHigh = " has its upper limit 0.00000 below its lower limit 0.500000" + refused +
                               "the lower limit is from " + par + "216 (:pwrlow), ";
  const std::string notRead = "the upper limit keeps its preset (" + par + "217 (:pwrhgh) is not stored: its "
                              "value 1 does not read)";

  // The rows of pwr when no :pwrhgh line stores a value: the upper limits keep their preset 0.
  const Edits pwrHighLost = {
      {row("pwr_headwa", "       2.20000      0.500000       3.00000    "),
       row("pwr_headwa", "       2.20000      0.500000       0.00000    ")},
      {row("pwr_upland", "       2.60000      0.500000       2.50000    "),
       row("pwr_upland", "       2.60000      0.500000       0.00000    ")},
      {row("pwr_plains", "       1.80000      0.500000       3.00000    "),
       row("pwr_plains", "       1.80000      0.500000       0.00000    ")},
      {upland, report(" ERROR:  value > upper limit pwr_headwa") + upland +
                   report(" ERROR:  value > upper limit pwr_plains")}};

  const std::vector<Case> cases = {
      {"unedited example", [](Files&) {}, {}, {}},

      // An upper limit below the lower limit: the row and the report stay,
      // the row is named with where each limit comes from.
      {"low and high limits swapped",
       in(kPar, {{pwrLimits, ":pwrlow                3.0         0.5         0.5\n"
                             ":pwrhgh                0.5         2.5         3.0\n"}}),
       {{row("pwr_headwa", "       2.20000      0.500000       3.00000    "),
         row("pwr_headwa", "       2.20000       3.00000      0.500000    ")},
        {upland, report(" ERROR:  value < lower limit pwr_headwa") + upland}},
       {result + "7: pwr_headwa has its upper limit 0.500000 below its lower limit 3.00000" + refused +
        "the lower limit is from " + par + "216 (:pwrlow), the upper limit is from " + par + "217 (:pwrhgh)"}},
      {"an upper limit that keeps its preset",
       in(kPar, {{":fratiolow             0.5 ", ":fratiolow             20.0"},
                 {":fratiohgh             2.0         2.0         2.0         2.0         2.0         2.0\n", ""}}),
       {{row("fratio_conife", "    1.00000      0.500000       2.00000    "),
         row("fratio_conife", "    1.00000       20.0000       10.0000    ")},
        {row("fratio_grassl", "   0.900000      0.500000       2.00000    "),
         row("fratio_grassl", "   0.900000      0.500000       10.0000    ")},
        {upland, upland + report(" ERROR:  value < lower limit fratio_con")}},
       {result + "19: fratio_conife has its upper limit 10.0000 below its lower limit 20.0000" + refused +
        "the lower limit is from " + par + "168 (:fratiolow), the upper limit keeps its preset (no :fratiohgh line "
        "sets it)"}},
      {"an upper limit that the reader lowers",
       in(kPar, {{":rlakedlt              -1.0 ", ":rlakedlt              1.0  "},
                 {":rlakelow              0.0 ", ":rlakelow              0.01"},
                 {":rlakehgh              0.0 ", ":rlakehgh              0.5 "}}),
       {{row("r2n_plains", "      0.300000E-01  0.100000E-01  0.100000    ") + "\n",
         row("r2n_plains", "      0.300000E-01  0.100000E-01  0.100000    ") + "\n" +
             row("rlake_headwa", "     0.00000      0.100000E-01  0.100000E-07") + "\n"},
        {":rlake,         0.00000      , 0.00000", ":rlake,        rlake_headwa  , 0.00000"},
        {upland, upland + report(" ERROR:  value < lower limit rlake_head")}},
       {result + "11: rlake_headwa has its upper limit 0.100000E-07 below its lower limit 0.100000E-01" + refused +
        "the lower limit is from " + par + "228 (:rlakelow), the upper limit is from " + par + "229 (:rlakehgh), "
        "which the reader lowered to 1.0E-08 to avoid instability"}},
      // A line of the limit's keyword that was read but gave the limit no
      // value is named with why: in place of "no ... line sets it", or after
      // the line in force.
      {"an upper limit whose line does not read: out of range",
       in(kPar, {{pwrHigh, ":pwrhgh                1e40        2.5         3.0\n"}}), pwrHighLost,
       {parWarning + "217: value 1 of :pwrhgh is out of range: 1e40; river classes 1 to 3 keep their earlier values",
        result + "7: pwr_headwa" + zeroHigh + notRead, result + "8: pwr_upland" + zeroHigh + notRead,
        result + "9: pwr_plains" + zeroHigh + notRead}},
      {"an upper limit whose line does not read: no number",
       in(kPar, {{pwrHigh, ":pwrhgh                3.O         2.5         3.0\n"}}), pwrHighLost,
       {parWarning + "217: value 1 of :pwrhgh is not a number: 3.O; river classes 1 to 3 keep their earlier values",
        result + "7: pwr_headwa" + zeroHigh + notRead, result + "8: pwr_upland" + zeroHigh + notRead,
        result + "9: pwr_plains" + zeroHigh + notRead}},
      {"an upper limit whose line is short", in(kPar, {{pwrHigh, ":pwrhgh 3.0 0.4\n"}}),
       {{row("pwr_upland", "       2.60000      0.500000       2.50000    "),
         row("pwr_upland", "       2.60000      0.500000      0.400000    ")},
        {row("pwr_plains", "       1.80000      0.500000       3.00000    "),
         row("pwr_plains", "       1.80000      0.500000       0.00000    ")},
        {upland, upland + report(" ERROR:  value > upper limit pwr_plains")}},
       {parWarning + "217: :pwrhgh has 2 values for 3 river classes; river class 3 keeps its earlier value",
        result + "8: pwr_upland has its upper limit 0.400000 below its lower limit 0.500000" + refused +
            "the lower limit is from " + par + "216 (:pwrlow), the upper limit is from " + par + "217 (:pwrhgh)",
        result + "9: pwr_plains" + zeroHigh + "the upper limit keeps its preset (" + par +
            "217 (:pwrhgh) gives 2 values for 3 river classes)"}},
      {"an upper limit in force and a later line of its keyword that does not read",
       in(kPar, {{pwrHigh, ":pwrhgh                0.4         2.5         3.0\n"
                           ":pwrhgh                1e40        2.5         3.0\n"}}),
       {{row("pwr_headwa", "       2.20000      0.500000       3.00000    "),
         row("pwr_headwa", "       2.20000      0.500000      0.400000    ")},
        {upland, report(" ERROR:  value > upper limit pwr_headwa") + upland}},
       {parWarning + "218: value 1 of :pwrhgh is out of range: 1e40; river classes 1 to 3 keep their earlier values",
        result + "7: pwr_headwa has its upper limit 0.400000 below its lower limit 0.500000" + refused +
            "the lower limit is from " + par + "216 (:pwrlow), the upper limit is from " + par +
            "217 (:pwrhgh), not from " + par + "218 (:pwrhgh) after it, which is not stored: its value 1 does not "
            "read"}},
      {"equal limits", in(kPar, {{pwrLimits, ":pwrlow                2.2         0.5         0.5\n"
                                             ":pwrhgh                2.2         2.5         3.0\n"}}),
       {{row("pwr_headwa", "       2.20000      0.500000       3.00000    "),
         row("pwr_headwa", "       2.20000       2.20000       2.20000    ")}},
       {}},

      // The class order against the watershed file's class names.
      {"two classes in another order than in the watershed file",
       in(kShed, {{":AttributeName 13 conifer", ":AttributeName 13 crops"},
                  {":AttributeName 14 crops", ":AttributeName 14 conifer"}}),
       {},
       {" Warning: " + par + "65: :ClassName gives class 1 the name conifer, which basin\\tanager_shd.r2c gives "
        "class 2 (its class 1 is crops): values are read by position, so the values written for conifer go to "
        "crops; the classes may stand in another order in the two files"}},
      {"class names in another case and names that differ altogether",
       in(kShed, {{":AttributeName 13 conifer", ":AttributeName 13 Forest"},
                  {":AttributeName 14 crops", ":AttributeName 14 Crop"},
                  {":AttributeName 15 grassland", ":AttributeName 15 GRASSLAND"}}),
       {},
       {}},

      // A class whose :ClassName line has had its warning is passed over.
      {"classes 4 and 5 swapped on a line above a line named for its 2 names",
       in(kPar, {{":ClassName             conifer     crops       grassland   wetland     water       impervious\n",
                  ":ClassName conifer crops grassland water wetland impervious\n:ClassName crops conifer\n"}}),
       {{"limit retn_crops ", "limit retn_conif "},
        {"_conife", "_CONIFE"},
        {"_crops ", "_conife"},
        {"_CONIFE", "_crops "},
        {"_wetlan", "_water "}},
       {" Warning: " + par + "66: :ClassName has 2 names for 6 classes; classes 3 to 6 keep their earlier values; "
        ":ClassName is also on line 65, with other values; the values of this line replace those of line 65",
        " Warning: " + par + "65: :ClassName gives class 4 the name water, which basin\\tanager_shd.r2c gives "
        "class 5 (its class 4 is wetland): values are read by position, so the values written for water go to "
        "wetland; the classes may stand in another order in the two files"}},
      // A watershed header line meant as :AttributeName and not read shifts
      // the class names: named in the watershed file, and the parameter file
      // is not compared with them. A deleted line leaves a gap in numbers
      // that a valid file may have, and gets no word.
      {"an attribute line joined by commas", in(kShed, {{":AttributeName 14 crops", ":AttributeName,14,crops"}}), {},
       {" Warning: basin\\tanager_shd.r2c:46: :AttributeName,14,crops is not read as :AttributeName: a comma joins "
        "the keyword to its number, where the header needs a blank" + unread}},
      {"an attribute line misspelt", in(kShed, {{":AttributeName 14 crops", ":AttributName 14 crops"}}), {},
       {" Warning: basin\\tanager_shd.r2c:46: :AttributName is not read as :AttributeName: it is one letter off that "
        "keyword and no keyword of the header" + unread}},
      {"an attribute line deleted", in(kShed, {{":AttributeName 14 crops\n", ""}}), {},
       {" Warning: " + par + "65: :ClassName gives class 1 the name conifer, which basin\\tanager_shd.r2c gives "
        "class 2 (its class 1 is GridArea): values are read by position, so the values written for conifer go to "
        "GridArea; the classes may stand in another order in the two files"}},

      // wetflg and trcflg given as Y: named where y would change the run.
      {":wetflg Yes and class 4 named marsh",
       [](Files& f) {
         f[kEvent] = replaced(f[kEvent], ":wetflg                       n", ":wetflg                       Yes");
         f[kPar] = replaced(f[kPar], "grassland   wetland ", "grassland   marsh   ");
       },
       {{"_wetlan", "_marsh "}},
       {evt + "23" + wetY + "the run would stop on class 4, named marsh, not wetland"}},
      {":wetflg Y and a theta of 0.0", [](Files& f) {
         f[kEvent] = replaced(f[kEvent], ":wetflg                       n", ":wetflg                       Y");
         f[kPar] = replaced(f[kPar], ":theta                 0.50 ", ":theta                 0.0  ");
       },
       {{":theta,        0.500000      ,", ":theta,         0.00000      ,"}},
       {evt + "23" + wetY + "the run would stop on river class 1's theta 0.0, too close to zero"}},
      {":wetflg Y where y changes nothing",
       in(kEvent, {{":wetflg                       n", ":wetflg                       Y"}}), {}, {}},
      {":trcflg Y with itrace 1 and no glacier class", [](Files& f) {
         f[kEvent] = replaced(f[kEvent], ":trcflg                       n", ":trcflg                       Y");
         f[kPar] = replaced(f[kPar], ":itrace                0", ":itrace                1");
       },
       {},
       {evt + "26: :trcflg is read as Y, and the tracer check runs only for a lower-case y; with y, the reader "
              "would switch tracing off after a pause, as itrace is 1 (glacier melt) and no class is named "
              "glacier"}},
      {":trcflg Y with itrace 0", in(kEvent, {{":trcflg                       n", ":trcflg                       Y"}}),
       {}, {}},

      // A switch written again: compared as the run uses it.
      {"switches written again in the other case or letter where the run folds them",
       switch_lines({{":snwflg", ":snwflg y\n:snwflg Y"},
                     {":ensimflg", ":ensimflg a\n:ensimflg Y"},
                     {":hdrflg", ":hdrflg y\n:hdrflg Y"},
                     {":vapflg", ":vapflg Y\n:vapflg y"},
                     {":lakeflg", ":lakeflg N\n:lakeflg n"},
                     {":smrflg", ":smrflg t\n:smrflg T"}}),
       {},
       {}},
      {"switches written again in the other case where the run reads them as written",
       switch_lines({{":wetflg", ":wetflg y\n:wetflg Y"},
                     {":nbsflg", ":nbsflg N\n:nbsflg n"},
                     {":writestr", ":writestr y\n:writestr Y"}}),
       {},
       {evt + "24: :wetflg is also on line 23, with another value; this line's value is used",
        evt + "45: :nbsflg is also on line 44, with another value; this line's value is used",
        evt + "49: :writestr is also on line 48, with another value; this line's value is used"}},
      // Two values that every test of the switch takes alike are one meaning:
      // wetflg and trcflg are tested for y and for Y, initflg for y,
      // routeflg for y, and their folded copies alone keep no other test.
      {"switches written again with values that every test of them takes alike",
       switch_lines({{":wetflg", ":wetflg n\n:wetflg N"},
                     {":trcflg", ":trcflg n\n:trcflg N"},
                     {":initflg", ":initflg n\n:initflg N"},
                     {":routeflg", ":routeflg N\n:routeflg n"},
                     {":sedflg", ":sedflg n\n:sedflg N"}}),
       {},
       {}},
      // modelflg is tested as read (not n) as well as folded, so n and N
      // differ, as wetflg's y differs from n.
      {"switches written again with values that a test of them tells apart",
       switch_lines({{":wetflg", ":wetflg n\n:wetflg y"}, {":modelflg", ":modelflg n\n:modelflg N"}}),
       {},
       {evt + "24: :wetflg is also on line 23, with another value; this line's value is used",
        evt + "26: :modelflg is also on line 25, with another value; this line's value is used"}},
  };

  const RunEnd example = run_files(example_files());
  ASSERT_EQ(example.result, example_result());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = example_files();
    c.edit(files);
    const RunEnd end = run_files(files);
    EXPECT_EQ(end.status, 0) << end.message;
    EXPECT_EQ(end.result, replaced_everywhere(example.result, c.result));
    EXPECT_EQ(warning_lines(end.console), c.warnings);
    EXPECT_EQ(warning_lines(end.log), c.warnings);
  }
}

}  // namespace
}  // namespace kv::hardening
