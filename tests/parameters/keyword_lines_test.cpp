/*
 * Checks the warnings given for parameter lines that look like a keyword but are not read as one,
 * for keywords written twice, and for lines that seem to be two lines joined. Each case edits a
 * copy of kLines, a three-class file with the water class as class 2, loads it into a ParRun and
 * runs the sections. It then compares the warnings found in both the console and the log, with the
 * file prefix removed. FPET(1) and AK2FSDLT(3) then show whether the line in question was read,
 * kept or replaced.
 */
#include "parameters/keyword_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "parameters/par_fixture.h"
#include "warning_lines.h"

namespace kv::testing {
namespace {

// Three land-cover classes, class 2 the water class.
const std::vector<std::string> kLines = {
    ":GlobalParameters",                // 1
    ":iopt 0",                          // 2
    ":a4, 0.03",                        // 3
    ":EndGlobalParameters",             // 4
    ":HydrologicalParameters",          // 5
    ":LandCoverClasses 3",              // 6
    ":ClassName forest water crop",     // 7
    ":ak2, 0.05 0.0 0.03",              // 8
    ":fpet 2.0 1.0 2.5",                // 9
    ":ftall 0.8 1.0 0.9",               // 10
    ":EndHydrologicalParameters",       // 11
    ":HydrologicalParLimits",           // 12
    ":ak2fsdlt 1.0 -1.0 1.0",           // 13
    ":EndHydrologicalParLimits",        // 14
    ":GlobalParLimits",                 // 15
    ":EndGlobalParLimits",              // 16
};

using Edit = std::function<void(std::vector<std::string>&)>;
// Replaces line `number`, counted from 1. vector::at throws for a number past the end.
Edit line_is(int number, std::string text) {
  return [number, text](std::vector<std::string>& lines) { lines.at(static_cast<std::size_t>(number - 1)) = text; };
}
Edit after_line(int number, std::string text) {
  return [number, text](std::vector<std::string>& lines) { lines.insert(lines.begin() + number, text); };
}
// Applies a and then b, so b's line numbers refer to the lines as a left them.
Edit both(Edit a, Edit b) {
  return [a, b](std::vector<std::string>& lines) {
    a(lines);
    b(lines);
  };
}

// Keeps only warnings for the parameter file and strips their 25-character prefix " Warning:
// basin/test.par:", leaving text such as "9: :fpe is not read...".
std::vector<std::string> line_warnings(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : warning_lines(text))
    if (line.starts_with(" Warning: basin/test.par:")) lines.push_back(line.substr(25));
  return lines;
}

struct Case {
  const char* name;
  Edit edit;
  std::vector<std::string> warnings;  // after " Warning: basin/test.par:"
  float fpet1;                        // FPET(1) after the sections
  float ak2fsdlt3;                    // AK2FSDLT(3) after the sections
};

TEST(KeywordLines, LinesThatLookLikeAKeywordAndKeywordsGivenTwiceAreNamed) {
  const float unread = 0.0f;  // FPET(1) as the store leaves it
  // Shared end of the "is not read as the keyword" warnings. Indented, tab and empty-cell cases
  // instead give only the column-1 reason, and quoted cases give the reason without quotes.
  const std::string tail = " (a keyword is read only as written, from column 1), so the line is not read";
  // Every case must finish without a stop. A misspelt keyword line leaves FPET(1) at its unread
  // value, while a misspelt line other than 9 leaves FPET(1) at 2.0, because the other lines are
  // still read.
  const std::vector<Case> cases = {
      {"sound file", [](std::vector<std::string>&) {}, {}, 2.0f, 1.0f},
      // A line that looks like a keyword of its section is passed over.
      {"one letter dropped", line_is(9, ":fpe 2.0 1.0 2.5"), {"9: :fpe is not read as the keyword :fpet" + tail},
       unread, 1.0f},
      {"one letter changed", line_is(9, ":fpat 2.0 1.0 2.5"), {"9: :fpat is not read as the keyword :fpet" + tail},
       unread, 1.0f},
      {"two letters swapped", line_is(9, ":fpte 2.0 1.0 2.5"), {"9: :fpte is not read as the keyword :fpet" + tail},
       unread, 1.0f},
      {"colon dropped", line_is(9, "fpet 2.0 1.0 2.5"), {"9: fpet is not read as the keyword :fpet" + tail}, unread,
       1.0f},
      {"capitals", line_is(9, ":FPET 2.0 1.0 2.5"), {"9: :FPET is not read as the keyword :fpet" + tail}, unread, 1.0f},
      {"one letter added, in capitals", line_is(9, ":FPETT,2.0,1.0,2.5"),
       {"9: :FPETT is not read as the keyword :fpet" + tail}, unread, 1.0f},
      {"indented", line_is(9, "  :fpet 2.0 1.0 2.5"),
       {"9: :fpet is not read as the keyword :fpet (a keyword is read only from column 1), so the line is not read"},
       unread, 1.0f},
      {"after a tab", line_is(9, "\t:fpet 2.0 1.0 2.5"),
       {"9: :fpet is not read as the keyword :fpet (a keyword is read only from column 1), so the line is not read"},
       unread, 1.0f},
      // A quoted keyword is shown with its quotes, all of them where a
      // spreadsheet doubles them.
      {"quoted", line_is(9, "\":fpet\",2.0,1.0,2.5"),
       {"9: \":fpet\" is not read as the keyword :fpet (a keyword is read only without quotes, from column 1), so "
        "the line is not read"},
       unread, 1.0f},
      {"quoted twice", line_is(9, "\"\"\":fpet\"\"\",2.0,1.0,2.5"),
       {"9: \"\"\":fpet\"\"\" is not read as the keyword :fpet (a keyword is read only without quotes, from column 1), "
        "so the line is not read"},
       unread, 1.0f},
      {"the whole line in one quoted cell", line_is(9, "':fpet 2.0 1.0 2.5'"),
       {"9: ':fpet is not read as the keyword :fpet (a keyword is read only without quotes, from column 1), so the "
        "line is not read"},
       unread, 1.0f},
      {"like two keywords", line_is(10, ":r 1.0 1.0 1.0"), {"10: :r is not read as the keyword :r3, or :r4" + tail},
       2.0f, 1.0f},
      {"a keyword with its comma and no blank, in another section", line_is(3, ":ak2,0.05,0.0,0.03"),
       {"3: :ak2 is a keyword of :HydrologicalParameters and stands in :GlobalParameters, so the line is not read"},
       2.0f, 1.0f},
      {"a keyword of the global section in this one", line_is(10, ":a4, 0.03"),
       {"10: :a4 is a keyword of :GlobalParameters and stands in :HydrologicalParameters, so the line is not read"},
       2.0f, 1.0f},
      {"limits keyword misspelt", line_is(13, ":ak2fsdt 1.0 -1.0 1.0"),
       {"13: :ak2fsdt is not read as the keyword :ak2fsdlt" + tail}, 2.0f, 0.0f},
      {"like many keywords, a few named", line_is(3, ":a 0.03"),
       {"3: :a is not read as the keyword :a1, or :a2, or :a3, or 6 more like them" + tail}, 2.0f, 1.0f},
      // A keyword split by a blank or a separator typed into it.
      {"split by a blank", line_is(9, ":fp et 2.0 1.0 2.5"), {"9: :fp et is not read as the keyword :fpet" + tail},
       unread, 1.0f},
      {"split by a tab and a comma", line_is(9, ":fpe\t,t 2.0 1.0 2.5"),
       {"9: :fpe\\t,t is not read as the keyword :fpet" + tail}, unread, 1.0f},  // the tab escaped
      {"split where the keyword needs its comma", line_is(8, ":ak2 fs 0.05 0.0 0.03"),
       {"8: :ak2 fs is not read as the keyword :ak2fs" + tail}, 2.0f, 1.0f},
      {"split, the second part not of this section", line_is(9, ":fp dlt 2.0 1.0 2.5"), {}, unread, 1.0f},
      // A slash or quote typed where a keyword needs its comma.
      {"a slash in place of the comma", line_is(8, ":ak2/ 0.05 0.0 0.03"), {"8: :ak2/ is not read as the keyword :ak2," + tail},
       2.0f, 1.0f},
      {"a quote in place of the comma", line_is(3, ":a4' 0.03"), {"3: :a4' is not read as the keyword :a4," + tail},
       2.0f, 1.0f},
      {"a slash before the comma", line_is(3, ":a4/,0.03"), {"3: :a4/ is not read as the keyword :a4," + tail}, 2.0f,
       1.0f},
      {"a slash against the value", line_is(3, ":a4/0.03"), {"3: :a4/ is not read as the keyword :a4," + tail}, 2.0f,
       1.0f},
      // A character that shows as nothing before the keyword, as pasted text
      // carries it, is named.
      {"a no-break space before the keyword", line_is(9, "\xC2\xA0:fpet 2.0 1.0 2.5"),
       {"9: :fpet is not read as the keyword :fpet (a no-break space stands before :fpet; a keyword is read only "
        "from column 1), so the line is not read"},
       unread, 1.0f},
      {"a zero-width space before the keyword", line_is(9, "\xE2\x80\x8B:fpet 2.0 1.0 2.5"),
       {"9: :fpet is not read as the keyword :fpet (a zero-width space stands before :fpet; a keyword is read only "
        "from column 1), so the line is not read"},
       unread, 1.0f},
      {"a byte-order mark before a keyword that needs its comma", line_is(8, "\xEF\xBB\xBF:ak2, 0.05 0.0 0.03"),
       {"8: :ak2 is not read as the keyword :ak2, (a byte-order mark stands before :ak2; a keyword is read only from "
        "column 1), so the line is not read"},
       2.0f, 1.0f},
      {"a Latin-1 no-break space before the keyword", line_is(13, "\xA0:ak2fsdlt 1.0 -1.0 1.0"),
       {"13: :ak2fsdlt is not read as the keyword :ak2fsdlt (a Latin-1 no-break space stands before :ak2fsdlt; a "
        "keyword is read only from column 1), so the line is not read"},
       2.0f, 0.0f},
      {"a no-break space after the keyword", line_is(9, ":fpet\xC2\xA0 2.0 1.0 2.5"), {}, 2.0f, 1.0f},
      {"an empty cell before the keyword", line_is(9, ",:fpet 2.0 1.0 2.5"),
       {"9: :fpet is not read as the keyword :fpet (a keyword is read only from column 1), so the line is not read"},
       unread, 1.0f},
      // A keyword of another section read as a shorter keyword of this one,
      // and two lines joined.
      {"a limit keyword read as the keyword that begins it", line_is(10, ":fpetdlt 1.0 1.0 1.0"),
       {"10: :fpetdlt is a keyword of :HydrologicalParLimits; here it is read as the keyword :fpet, which begins it; "
        ":fpet is also on line 9, with other values; the values of this line replace those of line 9"},
       1.0f, 1.0f},
      // A line two sections read gets the warning of the first only.
      {"a line read by two sections",
       [](std::vector<std::string>& lines) {
         lines.erase(lines.begin() + 11);
         lines.insert(lines.begin() + 9, {":HydrologicalParLimits", ":fpetdlt 1.0 1.0 1.0 9.0"});
       },
       {"11: :fpetdlt is a keyword of :HydrologicalParLimits; here it is read as the keyword :fpet, which begins it; "
        ":fpet has 4 values for 3 classes; value 4 is not read; :fpet is also on line 9, with other values; the "
        "values of this line replace those of line 9"},
       1.0f, 1.0f},
      {"two lines joined", line_is(9, ":fpet 2.0 1.0 2.5 :ftall,0.7,1.0,0.9"),
       {"9: :fpet holds :ftall after its values, as two lines joined; the :ftall line is not read"}, 2.0f, 1.0f},
      {"a comma keyword joined", line_is(9, ":fpet 2.0 1.0 2.5 :ak2, 0.05 0.0 0.04"),
       {"9: :fpet holds :ak2 after its values, as two lines joined; the :ak2 line is not read"}, 2.0f, 1.0f},
      // A keyword after the values is a joined line only with its comma, when
      // a value follows it, and when the last line read as it gives other
      // values; a remark that names a keyword or a found marker is quiet.
      {"a comma keyword without its comma after the values", line_is(9, ":fpet 2.0 1.0 2.5 :ak2 0.05 0.0 0.04"), {},
       2.0f, 1.0f},
      {"joined, the same values on their own line below", line_is(9, ":fpet 2.0 1.0 2.5 :ftall,0.8,1.0,0.9"), {},
       2.0f, 1.0f},
      {"joined, the line below giving more values", line_is(9, ":fpet 2.0 1.0 2.5 :ftall 0.8"), {}, 2.0f, 1.0f},
      {"a remark naming a keyword", line_is(9, ":fpet 2.0 1.0 2.5    was 2.1, see :ftall"), {}, 2.0f, 1.0f},
      {"a remark naming a found marker", line_is(9, ":fpet 2.0 1.0 2.5 see :HydrologicalParLimits"), {}, 2.0f,
       1.0f},
      {"a marker joined that no line holds", both(line_is(10, ":ftall 0.8 1.0 0.9 :EndHydrologicalParameters"),
                                                 line_is(11, "#")),
       {"5: :HydrologicalParameters has no :EndHydrologicalParameters below it, so none of the section's lines is "
        "read"},
       0.0f, 1.0f},
      {"a marker joined", both(line_is(12, ":HydrologicalParLimits :ak2fsdlt 1.0 -1.0 1.0"), line_is(13, "#")),
       {"12: :HydrologicalParLimits holds :ak2fsdlt after it, as two lines joined; the :ak2fsdlt line is not read"},
       2.0f, 0.0f},
      {"a keyword only in a remark or a quote after the values",
       line_is(9, ":fpet 2.0 1.0 2.5 ':ftall' ! was :ftall 0.8"), {}, 2.0f, 1.0f},
      {"a word that begins with a keyword after the values", line_is(9, ":fpet 2.0 1.0 2.5 :ak2fsx"), {}, 2.0f,
       1.0f},
      // Lines that stay quiet.
      {"switched off", line_is(9, "#:fpet 2.0 1.0 2.5"), {}, unread, 1.0f},
      {"switched off with !", line_is(9, "  ! :fpet 2.0 1.0 2.5"), {}, unread, 1.0f},
      {"a keyword of another model version", line_is(10, ":pondflg 1 1 1"), {}, 2.0f, 1.0f},
      {"a longer word read as the keyword", line_is(9, ":fpetx 2.0 1.0 2.5"), {}, 2.0f, 1.0f},
      {"a remark between", after_line(9, "# fpet from the 2019 calibration"), {}, 2.0f, 1.0f},
      {"comma keyword without its comma: that warning alone", line_is(8, ":ak2 0.05 0.0 0.03"),
       {"8: :ak2 needs its comma (:ak2,); the line is not read"}, 2.0f, 1.0f},
      {"comma keyword indented", line_is(8, " :ak2, 0.05 0.0 0.03"),
       {"8: :ak2 is not read as the keyword :ak2, (a keyword is read only from column 1), so the line is not read"},
       2.0f, 1.0f},
      // Only lines between the section's own markers are compared: read from
      // line 1, the section does not name the lines of the sections above.
      {"section read from line 1", line_is(5, ""), {}, 2.0f, 1.0f},
      // A keyword written twice: the later line's values stand.
      {"written twice with other values", after_line(9, ":fpet 2.0 1.5 2.5"),
       {"10: :fpet is also on line 9, with other values; the values of this line replace those of line 9"}, 2.0f,
       1.0f},
      {"a keyword turned into another one", line_is(10, ":fpet 0.8 1.0 0.9"),
       {"10: :fpet is also on line 9, with other values; the values of this line replace those of line 9"}, 0.8f,
       1.0f},
      {"written twice, the later line prefixed", after_line(9, ":fpetx 2.0 1.5 2.5"),
       {"10: :fpet is also on line 9, with other values; the values of this line replace those of line 9"}, 2.0f,
       1.0f},
      {"names written twice", after_line(7, ":ClassName forest water grass"),
       {"8: :ClassName is also on line 7, with other values; the values of this line replace those of line 7"}, 2.0f,
       1.0f},
      {"the second keyword of the same values", after_line(13, ":ak2scdlt -1.0 -1.0 -1.0"),
       {"14: :ak2scdlt fills what :ak2fsdlt on line 13 fills, with other values; the values of this line replace "
        "those of line 13"},
       2.0f, -1.0f},
      {"the same values with other spacing and a remark", after_line(9, ":fpet   2.0,1.0,  2.50  # again"), {}, 2.0f,
       1.0f},
      {"the same values written otherwise", after_line(9, ":fpet 2 1.0E0 25E-1"), {}, 2.0f, 1.0f},
      // The empty cell is named as such, not as a value given twice.
      {"the later line leaves the other values", after_line(9, ":fpet 2.0,,2.5"),
       {"10: :fpet has 2 values and 1 empty cell for 3 classes; class 2 keeps its earlier value"}, 2.0f, 1.0f},
      {"the same line twice", after_line(9, ":fpet 2.0 1.0 2.5"), {}, 2.0f, 1.0f},
      // Values are compared as read, to the bit: -0.0 is another value than
      // 0.0 (it is written so); a value that is no number is itself again.
      {"zero written with its sign", both(line_is(9, ":fpet 0.0 1.0 2.5"), after_line(9, ":fpet -0.0 1.0 2.5")),
       {"10: :fpet is also on line 9, with other values; the values of this line replace those of line 9"}, -0.0f,
       1.0f},
      {"nan written twice", both(line_is(9, ":fpet nan 1.0 2.5"), after_line(9, ":fpet nan 1.0 2.5")),
       {"9: value 1 of :fpet is not a finite number: nan", "10: value 1 of :fpet is not a finite number: nan"},
       std::numeric_limits<float>::quiet_NaN(), 1.0f},
      {"the same names twice", after_line(7, ":ClassName 'forest' \"water\" crop"), {}, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kLines;
    c.edit(lines);
    std::string text;
    // Each line ends in a newline, the last one included, so the text reads as a complete file.
    for (const std::string& line : lines) text += line + "\n";
    // Three land-cover classes, matching ":LandCoverClasses 3" in kLines.
    ParRun run(3, 2);
    run.load(text);
    // No case stops the run, even when a section is not read at all.
    EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
    EXPECT_EQ(line_warnings(run.console.output), c.warnings);
    EXPECT_EQ(line_warnings(run.log()), c.warnings);
    // NaN never compares equal, so the "nan written twice" case is checked with isnan instead.
    if (std::isnan(c.fpet1)) {
      EXPECT_TRUE(std::isnan(run.st.FPET(1)));
    } else {
      // -0.0 and 0.0 compare equal, so the sign bit is checked separately to tell the "zero
      // written with its sign" case from a line that was not read.
      EXPECT_EQ(std::signbit(run.st.FPET(1)), std::signbit(c.fpet1));
      EXPECT_EQ(run.st.FPET(1), c.fpet1);
    }
    // Compared exactly, so the distinction between 0.0 (not read) and 1.0 (read) holds.
    EXPECT_EQ(run.st.AK2FSDLT(3), c.ak2fsdlt3);
  }
}

TEST(KeywordLines, IntegerValuesWrittenTwice) {
  // Whole numbers are compared as read: 6 and +6 are the same count.
  for (const auto& [second, warned] : {std::pair{":LandCoverClasses +3", false}, {":iopt 1", true}}) {
    SCOPED_TRACE(second);
    std::vector<std::string> lines = kLines;
    lines.insert(lines.begin() + (std::string(second).starts_with(":iopt") ? 2 : 6), second);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ParRun run(3, 2);
    run.load(text);
    EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
    const std::vector<std::string> expected = {
        "3: :iopt is also on line 2, with other values; the values of this line replace those of line 2"};
    // Only the console is checked here; the test above compares the log for the same kind of
    // warning.
    EXPECT_EQ(line_warnings(run.console.output), warned ? expected : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kv::testing
