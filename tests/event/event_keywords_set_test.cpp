#include "event/event_keywords_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_fixture.h"
#include "warning_lines.h"

namespace kv {
namespace {

using testing::warning_lines;

// A keyword line that sets its keyword again, to another value than the line
// before it stored, is named at the later line with the earlier one, and the
// later value is used, as the model reads the file. What each line stores is
// compared, not its text; a keyword is one keyword, however another keyword
// fills the same field; lines that store nothing are left out.
TEST(EventKeywordsSet, AKeywordSetAgainWithAnotherValueIsNamed) {
  struct Case {
    const char* what;
    std::string lines;  // lines 3 on, after the two file-name lines
    std::vector<std::string> warnings;
  };
  const auto again = [](int line, const std::string& keyword, int earlier) {
    return " Warning: event\\event.evt:" + std::to_string(line) + ": " + keyword + " is also on line " +
           std::to_string(earlier) + ", with another value; this line's value is used";
  };
  const std::string longName = "basin\\" + std::string(54, 'p');  // 60 characters
  const Case cases[] = {
      {"a switch flipped", ":snwflg y\n:snwflg n\n", {again(4, ":snwflg", 3)}},
      {"a number changed, the keyword in capitals", ":year 2021\n# a remark\n  :YEAR\t2022\n",
       {again(5, ":year", 3)}},
      {"a real changed", ":rainconvfactor 1.0\n:rainconvfactor 1.01\n", {again(4, ":rainconvfactor", 3)}},
      {"the parameter file named again", ":parfilename basin\\alt_par.csv\n", {again(3, ":parfilename", 2)}},
      {"a name of a file not opened", ":pointprecip radcl\\a.tb0\n:pointprecip radcl\\b.tb0\n",
       {again(4, ":pointprecip", 3)}},
      // A switch is compared as the run uses it: by what its tests give, on
      // the value as read and on its folded copy; a switch the run never
      // tests by its folded copy, or as written where it has none.
      {"a switch in another case, tested as read", ":wetflg y\n:wetflg Y\n", {again(4, ":wetflg", 3)}},
      {"more switches whose tests tell the values apart",
       ":trcflg y\n:trcflg Y\n:routeflg y\n:routeflg Y\n:initflg y\n:initflg Y\n:modelflg n\n:modelflg N\n"
       ":divertflg y\n:divertflg Y\n",
       {again(4, ":trcflg", 3), again(6, ":routeflg", 5), again(8, ":initflg", 7), again(10, ":modelflg", 9),
        again(12, ":divertflg", 11)}},
      {"values that every test of the switch takes alike",
       ":wetflg n\n:wetflg N\n:wetflg x\n:trcflg n\n:trcflg N\n:initflg n\n:initflg N\n:modelflg R\n:modelflg r\n"
       ":modelflg i\n:sedflg N\n:sedflg n\n:frcflg y\n:frcflg Y\n",
       {}},
      {"nbsflg, tested before it is folded", ":nbsflg N\n:nbsflg n\n", {again(4, ":nbsflg", 3)}},
      {"the structure-file switch, on for a lower-case y only", ":writestr y\n:writestr Y\n",
       {again(4, ":writestr", 3)}},
      {"switches the run folds",
       ":snwflg y\n:snwflg Y\n:vapflg N\n:vapflg n\n:smrflg T\n:smrflg t\n:resumflg S\n:resumflg s\n", {}},
      {"a letter that stands for y", ":grdflg a\n:grdflg Y\n:ensimflg A\n:ensimflg y\n:kenueflg j\n:kenueflg J\n",
       {}},
      {"header and reset switches, on for y in either case", ":hdrflg y\n:hdrflg Y\n:resetflg n\n:resetflg N\n", {}},
      {"three lines: each names the one before it", ":snwflg y\n:snwflg n\n:snwflg n\n:snwflg y\n",
       {again(4, ":snwflg", 3), again(6, ":snwflg", 5)}},
      {"a checked keyword", ":kenueflg y\n:kenueflg n\n", {again(4, ":kenueflg", 3)}},

      // The same value, written otherwise or written twice.
      {"the same line twice", ":snwflg y\n:snwflg y\n", {}},
      {"a switch as a word", ":snwflg y\n:snwflg yes\n", {}},
      {"a real as an integer", ":rainconvfactor 2.0\n:rainconvfactor 2\n", {}},
      {"an integer with a sign", ":year 2021\n:year +2021\n", {}},
      {"a name in quotes", ":parfilename \"basin\\p.csv\"\n:parfilename 'basin\\p.csv'\n", {}},
      {"names that differ only past the 60 characters kept",
       ":pointprecip " + longName + "1\n:pointprecip " + longName + "2\n", {}},

      // Two keywords that fill one field are two keywords.
      {":clutterfile and :griddedmodelfile", ":clutterfile a.r2c\n:griddedmodelfile b.r2c\n", {}},
      {":kenueflg and :ensimflg", ":kenueflg y\n:ensimflg n\n", {}},

      // Lines that store nothing.
      {"keywords never stored", ":filetype .evt\n:filetype .tb0\n:fileversionno 1\n:fileversionno 2\n", {}},
      {"a keyword without a value", ":snwflg y\n:snwflg\n:snwflg y\n", {}},
      {"a value after a comma", ":year 2021\n:year ,2022\n:year 2021\n", {}},
      {"a wind file, kept nowhere", ":griddedwind a.r2c\n:griddedwind b.r2c\n", {}},
      {"the chained event count", ":noeventstofollow 0\n# next\n:noeventstofollow -1\n# next\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventRun run;
    run.read(EventRun::kFileNameLines + c.lines);
    EXPECT_EQ(warning_lines(run.console.output), c.warnings);
    EXPECT_EQ(warning_lines(run.file("fort.98")), c.warnings);
  }

  // The later value is the one used.
  EventRun run;
  run.read(EventRun::kFileNameLines + std::string(":parfilename basin\\alt_par.csv\n"));
  EXPECT_EQ(trimmed(run.rs.FLN(2)), "basin\\alt_par.csv");
}

}  // namespace
}  // namespace kv
