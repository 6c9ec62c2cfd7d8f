#include "parameters/section_markers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/par_fixture.h"
#include "toolkit/resemblance.h"
#include "warning_lines.h"

namespace kv::testing {
namespace {

// Three land-cover classes; the global section's :albe line begins with the
// snow section's keyword :alb. No routing section: an absent section gets no
// word.
const std::vector<std::string> kSections = {
    "# remark",                        // 1
    ":GlobalParameters",               // 2
    ":iopt 0",                         // 3
    ":albe 0.11",                      // 4
    ":EndGlobalParameters",            // 5
    "#",                               // 6
    ":HydrologicalParameters",         // 7
    ":LandCoverClasses 3",             // 8
    ":ClassName forest water crop",    // 9
    ":fpet 2.0 1.0 2.5",               // 10
    ":EndHydrologicalParameters",      // 11
    "#",                               // 12
    ":SnowParameters",                 // 13
    ":fm, 0.1 0.2 0.3",                // 14
    ":alb 0.5 0.6 0.7",                // 15
    ":EndSnowParameters",              // 16
    "#",                               // 17
    ":GlobalParLimits",                // 18
    ":rlapsedlt -1.0",                 // 19
    ":EndGlobalParLimits",             // 20
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The file with line `number` (from 1) replaced by `text`.
using Edit = std::function<void(std::vector<std::string>&)>;
Edit line_is(int number, std::string text) {
  return [number, text](std::vector<std::string>& lines) { lines.at(static_cast<std::size_t>(number - 1)) = text; };
}
Edit both(Edit a, Edit b) {
  return [a, b](std::vector<std::string>& lines) {
    a(lines);
    b(lines);
  };
}

// The warnings that name a line of the parameter file.
std::vector<std::string> line_warnings(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : warning_lines(text))
    if (line.starts_with(" Warning: basin/test.par:")) lines.push_back(line);
  return lines;
}

const std::string kBlockEnd = "New section of GlobalParLimits not found";

struct Case {
  const char* name;
  Edit edit;
  std::vector<std::string> warnings;  // without " Warning: basin/test.par:"
  float alb1;                         // ALB(1) after the sections
};

TEST(SectionMarkers, MarkersThatAreNotFoundAreNamedWhereTheReadingDiffers) {
  const std::string noEnd = ":SnowParameters on line 13 has no end marker below it and none of the section's lines "
                            "is read";
  const std::string asWritten = "(a marker is read only as written, from column 1), so ";
  const float kept = 0.0f;  // ALB as the store leaves it
  const std::string albe = ":albe is a keyword of :GlobalParameters; here it is read as the keyword :alb, which "
                           "begins it; :alb has 1 value for 3 classes; classes 2 to 3 keep their earlier values";
  const std::vector<Case> cases = {
      {"sound file", [](std::vector<std::string>&) {}, {}, 0.5f},
      // The end marker not found: the section reads nothing.
      {"end marker missing", line_is(16, ""),
       {"13: :SnowParameters has no :EndSnowParameters below it, so none of the section's lines is read"}, kept},
      {"end marker misspelt", line_is(16, ":EndSnowParameter"),
       {"16: :EndSnowParameter is not read as the section marker :EndSnowParameters " + asWritten + noEnd}, kept},
      {"end marker indented", line_is(16, "  :EndSnowParameters"),
       {"16: :EndSnowParameters is not read as the section marker :EndSnowParameters (a marker is read only from "
        "column 1), so " + noEnd},
       kept},
      {"end marker in another case", line_is(16, ":ENDSNOWPARAMETERS"),
       {"16: :ENDSNOWPARAMETERS is not read as the section marker :EndSnowParameters " + asWritten + noEnd}, kept},
      {"end marker after a no-break space", line_is(16, "\xC2\xA0:EndSnowParameters"),
       {"16: :EndSnowParameters is not read as the section marker :EndSnowParameters (a no-break space stands before "
        ":EndSnowParameters; a marker is read only from column 1), so " + noEnd},
       kept},
      {"end marker after a Latin-1 no-break space", line_is(16, "\xA0:EndSnowParameters"),
       {"16: :EndSnowParameters is not read as the section marker :EndSnowParameters (a Latin-1 no-break space "
        "stands before :EndSnowParameters; a marker is read only from column 1), so " + noEnd},
       kept},
      // A quoted marker is shown with its quotes; where more text follows
      // inside the cell, with its opening quote only.
      {"end marker quoted", line_is(16, "\":EndSnowParameters\",,,"),
       {"16: \":EndSnowParameters\" is not read as the section marker :EndSnowParameters (a marker is read only "
        "without quotes, from column 1), so " + noEnd},
       kept},
      {"end marker quoted with a remark in its cell", line_is(16, "\":EndSnowParameters  # end\""),
       {"16: \":EndSnowParameters is not read as the section marker :EndSnowParameters (a marker is read only "
        "without quotes, from column 1), so " + noEnd},
       kept},
      {"end marker above the start marker", both(line_is(13, ":EndSnowParameters"), line_is(16, ":SnowParameters")),
       {"16: :SnowParameters has its :EndSnowParameters above it, on line 13, so none of the section's lines is read"},
       kept},
      {"end marker right above the start marker", both(line_is(12, ":EndSnowParameters"), line_is(16, "")),
       {"13: :SnowParameters has its :EndSnowParameters above it, on line 12, so none of the section's lines is read"},
       kept},
      {"end marker missing, a line like it above the start marker",
       both(line_is(12, ":EndSnowParameter"), line_is(16, "")),
       {"12: :EndSnowParameter is not read as the section marker :EndSnowParameters " + asWritten +
            "the line is passed over",
        "13: :SnowParameters has no :EndSnowParameters below it, so none of the section's lines is read"},
       kept},
      // The start marker not found: the section is read from line 1, and
      // takes the keyword lines of the sections above. Named where that
      // changes what it stores: a line whose values stand (none of the
      // section's own lines stores over them). The :albe line, read as :alb,
      // is stored over by the section's own :alb line, and read by its own
      // section too: that loses nothing.
      {"start marker missing, the line it takes stored over", line_is(13, ""), {}, 0.5f},
      {"start marker misspelt, the line it takes stored over", line_is(13, ":SnowParameter"), {}, 0.5f},
      {"start marker misspelt, a line of another section taken",
       both(line_is(13, ":SnowParameter"), line_is(3, ":tipm 0.1 0.1 0.1")),
       {"13: :SnowParameter is not read as the section marker :SnowParameters " + asWritten +
        "the :SnowParameters section is read from line 1, and line 3 of the :GlobalParameters section is read as "
        ":tipm"},
       0.5f},
      {"start marker missing, two lines of other sections taken",
       both(line_is(13, ""), both(line_is(3, ":tipm 0.1 0.1 0.1"), line_is(10, ":rho 0.3 0.3 0.3"))),
       {"16: :EndSnowParameters has no :SnowParameters above it, so the :SnowParameters section is read from line 1, "
        "and line 3 of the :GlobalParameters section is read as :tipm (and 1 more line)"},
       0.5f},
      {"start marker missing, three lines of other sections taken",
       both(line_is(13, ""), both(line_is(3, ":tipm 0.1 0.1 0.1"),
                                  both(line_is(10, ":rho 0.3 0.3 0.3"), line_is(4, ":uadj 0.1 0.1 0.1")))),
       {"16: :EndSnowParameters has no :SnowParameters above it, so the :SnowParameters section is read from line 1, "
        "and line 3 of the :GlobalParameters section is read as :tipm (and 2 more lines)"},
       0.5f},
      {"start marker missing, no line of another section taken", line_is(7, ""), {}, 0.5f},
      {"start marker misspelt, no line of another section taken", line_is(7, ":HydrolgicalParameters"), {}, 0.5f},
      {"start marker in another case, a line of the section above it",
       both(line_is(7, ":hydrologicalparameters"), line_is(6, ":ftall 1 1 1")),
       {"7: :hydrologicalparameters is not read as the section marker :HydrologicalParameters " + asWritten +
        "the :HydrologicalParameters section is read from line 1, and line 6 is read as :ftall"},
       0.5f},
      {"start marker in another case, a line above it stored over below",
       both(line_is(7, ":hydrologicalparameters"), line_is(6, ":fpet 1 1 1")), {}, 0.5f},
      // Without its start marker the section's own lines, from the marker
      // line above its end marker on, get the checks of a section with both
      // markers; a line of another section above them that it reads is named
      // by the marker warning where that changes what the section stores.
      {"start marker missing, a keyword in capitals", both(line_is(13, ""), line_is(15, ":ALB 0.5 0.6 0.7")),
       {"16: :EndSnowParameters has no :SnowParameters above it, so the :SnowParameters section is read from line 1, "
        "and line 4 of the :GlobalParameters section is read as :alb",
        "15: :ALB is not read as the keyword :alb (a keyword is read only as written, from column 1), so the line is "
        "not read"},
       0.11f},
      // The search for the marker line above passes over a copy of the
      // section's own end marker, and over the start marker of a section
      // whose markers enclose the end marker: the section is read across both.
      {"start marker missing, its end marker written twice",
       both(line_is(13, ":EndSnowParameters"), line_is(12, ":TIPM 0.1 0.1 0.1")),
       {"12: :TIPM is not read as the keyword :tipm (a keyword is read only as written, from column 1), so the line "
        "is not read"},
       0.5f},
      {"start marker missing, its end marker inside a section that encloses it",
       [](std::vector<std::string>& l) {
         l[0] = ":TIPM 0.1 0.1 0.1";
         for (std::size_t i = 3; i <= 14; ++i) l[i] = "#";  // lines 4 to 15
         l[16] = ":EndGlobalParameters";
       },
       {"1: :TIPM is not read as the keyword :tipm (a keyword is read only as written, from column 1), so the line "
        "is not read"},
       kept},
      // A spreadsheet pads the marker with commas, so columns 18 and 19 are
      // not blank: the section is read from line 1, which holds remarks only.
      {"spreadsheet-padded start of the first section", line_is(2, ":GlobalParameters,,,,"), {}, 0.5f},
      {"padded start of the first section below a keyword line",
       both(line_is(2, ":GlobalParameters,,,,"), line_is(1, ":itype 1")),
       {"2: :GlobalParameters is not read as the section marker :GlobalParameters (it is the marker only with blanks "
        "in columns 18 and 19), so the :GlobalParameters section is read from line 1, and line 1 is read as :itype"},
       0.5f},
      // Neither marker found: the section counts as absent.
      {"both markers in lower case", both(line_is(13, ":snowparameters"), line_is(16, ":endsnowparameters")),
       {"13: :snowparameters is not read as the section marker :SnowParameters " + asWritten +
            "the :SnowParameters section is not read",
        "16: :endsnowparameters is not read as the section marker :EndSnowParameters " + asWritten +
            "the :SnowParameters section is not read"},
       kept},
      // Neither marker: the keyword lines that no section reads are named once,
      // or the line that holds the end marker after its values.
      {"neither marker", both(line_is(13, "#"), line_is(16, "#")),
       {"14: :fm is a keyword of :SnowParameters and stands below :EndHydrologicalParameters on line 11, outside "
        "every section, and the file holds neither :SnowParameters nor :EndSnowParameters, so the line is not read "
        "(and 1 more line)"},
       kept},
      {"neither marker, the end marker joined to the last line",
       both(line_is(13, ""), both(line_is(15, ":alb 0.5 0.6 0.7 :EndSnowParameters"), line_is(16, ""))),
       {"15: :alb holds :EndSnowParameters after its values, as two lines joined; the :EndSnowParameters marker is "
        "not found"},
       kept},
      // Markers written twice: the last one counts.
      // The first of two start markers leaves what stands between them out of
      // the section: named only where that holds a keyword line of the
      // section that is not read again, with the same values, below.
      {"start marker twice, a line of the section between", both(line_is(11, ":SnowParameters"),
                                                                 line_is(12, ":alb 0.9 0.9 0.9")),
       {"7: :HydrologicalParameters has no :EndHydrologicalParameters below it, so none of the section's lines is "
        "read",
        "13: :SnowParameters is also on line 11; the section begins at the last one, so line 12 is not read as "
        "part of it"},
       0.5f},
      {"start marker twice, the line between read again below", both(line_is(11, ":SnowParameters"),
                                                                     line_is(12, ":alb 0.5,0.6,  0.7")),
       {"7: :HydrologicalParameters has no :EndHydrologicalParameters below it, so none of the section's lines is "
        "read"},
       0.5f},
      {"start marker twice, no line of the section between", line_is(6, ":SnowParameters"), {}, 0.5f},
      // Only a line whose first word is exactly one of the section's keywords
      // counts (":albe" is no snow line), and it loses nothing where a line
      // below gives every value it gives, the same.
      {"start marker twice, the first above every section", line_is(1, ":SnowParameters"), {}, 0.5f},
      {"start marker twice, a shorter line between",
       [](std::vector<std::string>& l) {
         l[11] = ":SnowParameters";
         l.insert(l.begin() + 12, ":fm, 0.1 0.2");
       },
       {}, 0.5f},
      {"start marker twice, a line between with another value",
       [](std::vector<std::string>& l) {
         l[11] = ":SnowParameters";
         l.insert(l.begin() + 12, ":fm, 0.1 0.25");
       },
       {"14: :SnowParameters is also on line 12; the section begins at the last one, so line 13 is not read as part "
        "of it"},
       0.5f},
      {"start marker twice, the last below the end marker", line_is(17, ":SnowParameters"),
       {"17: :SnowParameters is also on line 13; the section begins at the last one, below its :EndSnowParameters "
        "on line 16, so none of its lines is read"},
       kept},
      {"start marker twice, no end marker", both(line_is(16, ""), line_is(17, ":SnowParameters")),
       {"17: :SnowParameters is also on line 13; the section begins at the last one, which has no "
        ":EndSnowParameters below it, so none of its lines is read"},
       kept},
      // The first of two end markers loses nothing: the section reads on to
      // the last one.
      {"end marker twice", line_is(14, ":EndSnowParameters"), {}, 0.5f},
      {"end marker twice, over another section", line_is(11, ":EndGlobalParameters"),
       {"7: :HydrologicalParameters has no :EndHydrologicalParameters below it, so none of the section's lines is "
        "read"},
       0.5f},
      {"markers twice on neighbouring lines", both(line_is(12, ":SnowParameters"), line_is(17, ":EndSnowParameters")),
       {}, 0.5f},
      {"end marker also above the start marker", line_is(12, ":EndSnowParameters"), {}, 0.5f},
      // An end marker written again below another section's marker: the
      // section reads on to it, which is named where the lines it takes in
      // change what it stores.
      {"end marker written again at the end of the file",
       [](std::vector<std::string>& l) { l.push_back(":EndGlobalParameters"); },
       {"21: :EndGlobalParameters is also on line 5; the section ends at the last one, so lines 6 to 20 are read as "
        "part of it, and line 19 of the :GlobalParLimits section is read as :rlapse"},
       0.5f},
      {"end marker written again, the lines it takes in change nothing",
       both(line_is(4, ":rlapse -1.0"), [](std::vector<std::string>& l) { l.push_back(":EndGlobalParameters"); }),
       {}, 0.5f},
      // Markers and lines like them on the file's first and last lines.
      {"marker on line 1, a line of another section below it",
       [](std::vector<std::string>& l) {
         l.erase(l.begin());
         l[1] = ":alb 0.9 0.9 0.9";
       },
       {"2: :alb is a keyword of :SnowParameters and stands in :GlobalParameters, so the line is not read"}, 0.5f},
      {"a line like a marker on line 1", line_is(1, ":EndGlobalParameter"),
       {"1: :EndGlobalParameter is not read as the section marker :EndGlobalParameters " + asWritten +
        "the line is passed over"},
       0.5f},
      {"a line like a marker on the last line", [](std::vector<std::string>& l) { l.push_back(":endglobalparlimits"); },
       {"21: :endglobalparlimits is not read as the section marker :EndGlobalParLimits " + asWritten +
        "the line is passed over"},
       0.5f},
      // A line that looks like a marker of a section that is read right.
      {"second copy in lower case", line_is(17, ":endsnowparameters"),
       {"17: :endsnowparameters is not read as the section marker :EndSnowParameters " + asWritten +
        "the line is passed over"},
       0.5f},
      // Keyword lines of a section that stand outside every section.
      {"first line above the start marker", [](std::vector<std::string>& l) { std::swap(l[12], l[13]); },
       {"13: :fm stands above :SnowParameters on line 14, outside every section, so the line is not read"}, 0.5f},
      {"last line below the end marker", [](std::vector<std::string>& l) { std::swap(l[14], l[15]); },
       {"16: :alb stands below :EndSnowParameters on line 15, outside every section, so the line is not read"},
       kept},
      {"keyword line above the first section", line_is(1, ":iopt 2"),
       {"1: :iopt stands above :GlobalParameters on line 2, outside every section, so the line is not read"}, 0.5f},
      {"keyword line of a section neither above nor below", line_is(12, ":iopt 2"),
       {"12: :iopt is a keyword of :GlobalParameters and stands below :EndHydrologicalParameters on line 11, "
        "outside every section, so the line is not read"},
       0.5f},
      {"keyword line of a section above the first section", line_is(1, ":alb 0.9 0.9 0.9"),
       {"1: :alb is a keyword of :SnowParameters and stands above :GlobalParameters on line 2, outside every "
        "section, so the line is not read"},
       0.5f},
      // The global limits section reads nothing without its start marker and
      // says so in a block of its own.
      {"global limits start marker missing", line_is(18, ""), {}, 0.5f},
      {"global limits start marker misspelt", line_is(18, ":GlobalParLimit"),
       {"18: :GlobalParLimit is not read as the section marker :GlobalParLimits " + asWritten +
        "the :GlobalParLimits section is not read"},
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kSections;
    c.edit(lines);
    ParRun run(3, 2);
    run.load(joined(lines));
    EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
    std::vector<std::string> expected;
    for (const std::string& w : c.warnings) expected.push_back(" Warning: basin/test.par:" + w);
    EXPECT_EQ(line_warnings(run.console.output), expected);
    EXPECT_EQ(line_warnings(run.log()), expected);
    EXPECT_EQ(run.st.ALB(1), c.alb1);
    // The global limits block stands as before.
    EXPECT_EQ(run.console.output.find(kBlockEnd) != std::string::npos,
              lines[17] != ":GlobalParLimits" && std::string(c.name).starts_with("global limits"));
  }
}

TEST(SectionMarkers, NoMarkerLooksLikeAnother) {
  for (int a = 0; a < kParMarkerCount; ++a) {
    for (int b = 0; b < kParMarkerCount; ++b) {
      if (a == b) continue;
      const std::string_view one = par_marker_text(static_cast<ParMarker>(a)).name;
      const std::string_view other = par_marker_text(static_cast<ParMarker>(b)).name;
      EXPECT_EQ(resemblance(one, other, Swaps::Yes), Resemblance::Unlike) << one << " / " << other;
    }
  }
}

}  // namespace
}  // namespace kv::testing
