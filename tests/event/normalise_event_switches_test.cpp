/*
 * Tests how reading an event file folds its single-character switches, applies the rules that tie
 * switches together, and settles the precipitation, snow and temperature factors. Each case reads
 * into a fresh EventRun, so no state passes from one case to the next. The helper `named` puts the
 * two file-name lines in front of each case's text. Runs that read to the end are checked through
 * the run-wide RunState, the first event's copy, the console and the fort.98 log. Runs that must
 * halt go through read_to_stop, and the returned RunStop's exit status and message are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_fixture.h"

namespace kv {
namespace {

// An event file of `lines` that names the watershed and parameter files, as
// every event file of a run does.
std::string named(const std::string& lines) { return EventRun::kFileNameLines + lines; }

// Only a lower-case n leaves the report interval alone. y, N and a quoted blank all force it to 24
// and log two warnings, unless the file already asks for 24.
TEST(EventSwitches, ReportIntervalForcedTo24ForNbs) {
  struct Case {
    const char* lines;
    bool warned;
  };
  const std::string warnings = " Warning: deltat_report set to 24\n Warning: because nbsflg = y\n";
  for (const Case& c : {Case{":nbsflg y\n:deltat_report 1\n", true}, Case{":nbsflg y\n:deltat_report 24\n", false},
                        Case{":nbsflg N\n", true}, Case{":nbsflg \"' '\"\n", true}, Case{":nbsflg n\n", false}}) {
    SCOPED_TRACE(c.lines);
    EventRun run;
    run.read(named(c.lines));
    // When no warning is due, the run-wide interval is whatever the event itself read.
    EXPECT_EQ(run.rs.deltat_report, c.warned ? 24 : run.rs.event.deltat_report);
    EXPECT_EQ(run.rs.firstEvent.deltat_report, run.rs.deltat_report);
    EXPECT_EQ(run.file("fort.98"), c.warned ? warnings : "");
    EXPECT_EQ(run.console.output.find(warnings) != std::string::npos, c.warned);
    // Index 8 is the first character of the value after ":nbsflg ". The run-wide copy becomes y
    // only for a lower-case y, so N and the blank both end up as n.
    EXPECT_EQ(run.rs.nbsflg, c.lines[8] == 'y' ? 'y' : 'n');
  }
}

// A and Y fold to y, other letters fold to lower case, a quoted blank folds to n, and an unknown
// letter such as Q is kept as written. The later group is folded only in the first event's copy.
TEST(EventSwitches, CaseAndBlankFolding) {
  struct Case {
    const char* line;
    char EventSettings::*copy;
    char expected;
  };
  using S = EventSettings;
  // Each case names the RunState field to check through a pointer to an EventSettings member.
  const std::vector<Case> cases = {
      {":ensimflg A", &S::ensimflg, 'y'},   {":ensimflg J", &S::ensimflg, 'j'}, {":ensimflg Y", &S::ensimflg, 'y'},
      {":smrflg T", &S::smrflg, 't'},       {":smrflg D", &S::smrflg, 'd'},     {":smrflg A", &S::smrflg, 'y'},
      {":smrflg N", &S::smrflg, 'n'},       {":smrflg \"' '\"", &S::smrflg, 'n'},   {":smrflg Q", &S::smrflg, 'Q'},
      {":resumflg S", &S::resumflg, 's'},   {":grdflg a", &S::grdflg, 'y'},     {":ntrlflg A", &S::ntrlflg, 'y'},
      {":snwflg Y", &S::snwflg, 'y'},       {":vapflg N", &S::vapflg, 'n'},     {":fewsflg Y", &S::fewsflg, 'y'},
      {":icelakeflg Y", &S::icelakeflg, 'y'},
      // Folded only in the first event's copy: the run-wide copy stays.
      {":wetflg Y", &S::wetflg, 'Y'},       {":trcflg N", &S::trcflg, 'N'},     {":sedflg \"' '\"", &S::sedflg, ' '},
      {":initflg Y", &S::initflg, 'Y'},     {":divertflg Y", &S::divertflg, 'Y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EventRun run;
    // Every case adds ":modelflg n", so the switch under test is the only line that differs
    // between cases.
    run.read(named(std::string(c.line) + "\n:modelflg n\n"));
    EXPECT_EQ(run.rs.*(c.copy), c.expected);
  }

  // The first event's copy folds Y, N, the blank and R, while the run-wide modelflg keeps the R as
  // read.
  EventRun run;
  run.read(named(":wetflg Y\n:trcflg N\n:sedflg \"' '\"\n:modelflg R\n:kenueflg Y\n:snwflg N\n"));
  EXPECT_EQ(run.rs.firstEvent.wetflg, 'y');
  EXPECT_EQ(run.rs.firstEvent.trcflg, 'n');
  EXPECT_EQ(run.rs.firstEvent.sedflg, 'n');
  EXPECT_EQ(run.rs.firstEvent.modelflg, 'r');
  EXPECT_EQ(run.rs.modelflg, 'R');
  EXPECT_EQ(run.rs.event.kenueflg, 'Y');  // no copy, not folded
  // This text has no :ensimflg line, yet the run-wide ensimflg is expected to be y here, next to
  // ":kenueflg Y".
  EXPECT_EQ(run.rs.ensimflg, 'y');
  EXPECT_EQ(run.rs.snwflg, 'n');
  EXPECT_EQ(run.rs.firstEvent.snwflg, 'n');
  EXPECT_TRUE(run.rs.fewsflgOn == false);

  // With :fewsflg on, fewsflgOn is set and the run start is taken from the :year and :hour lines.
  EventRun fews;
  fews.read(named(":fewsflg Y\n:year 1998\n:hour 3\n:modelflg n\n"));
  EXPECT_TRUE(fews.rs.fewsflgOn);
  EXPECT_EQ(fews.rs.runStartYear, 1998);
  EXPECT_EQ(fews.rs.runStartHour, 3);
}

// initflg y stops the run when modelflg is r or is not given at all.
TEST(EventSwitches, ModelFlagWithInitFlagStops) {
  for (const char* lines : {":initflg y\n", ":modelflg r\n:initflg y\n"}) {
    SCOPED_TRACE(lines);
    EventRun run;
    const RunStop stop = run.read_to_stop(named(lines));
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_STREQ(stop.what(), "Program aborted in rdevt @ 257");
    EXPECT_EQ(run.console.output,
              " In the event file: initflg can not be `y`\n"
              " if the modelflg = not `n`\n"
              " i.e. if the modelflg = `i`, `r` or `l`\n"
              "\n");
  }
  // An upper-case N counts as "n" here, and initflg is compared in lower case only.
  EventRun upper;
  // An upper-case N passes this check. The routing check in the next test refuses the same N.
  upper.read(named(":modelflg N\n:initflg y\n"));
  EventRun capital;
  capital.read(named(":modelflg r\n:initflg Y\n"));
}

// Both runs expect this halt (status 1, aborted in rdevt @ 198) and print the same console text.
TEST(EventSwitches, RoutingWithModelFlagStops) {
  // Without a ":modelflg n" line the run-wide copy is not "n" (an upper-case
  // N, or nothing at all).
  for (const char* lines : {":routeflg y\n:modelflg N\n", ":routeflg y\n", ":routeflg y\n:modelflg i\n"}) {
    SCOPED_TRACE(lines);
    EventRun run;
    const RunStop stop = run.read_to_stop(named(lines));
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_STREQ(stop.what(), " Program aborted in rdevt @ 198");
    EXPECT_EQ(run.console.output,
              "\n"
              "  You can not have the routeflg = y AND\n"
              "  the modelflg = r, i or l \n"
              "\n"
              "  Please pick one or the other as \"n\"\n"
              "    and try again. Sorry.\n"
              "\n");
  }
  EventRun fine;
  // An upper-case Y for routeflg does not trip the check, even with modelflg r.
  fine.read(named(":routeflg Y\n:modelflg r\n"));  // routeflg compared as read: Y is not y
  EventRun both;
  // With both routeflg and initflg y, the initflg stop (@ 257) is what ends the run.
  const RunStop stop = both.read_to_stop(named(":routeflg y\n:initflg y\n"));
  EXPECT_STREQ(stop.what(), "Program aborted in rdevt @ 257");
}

TEST(EventSwitches, IceSwitches) {
  struct Case {
    const char* lines;
    char iceflg, icerivflg;
  };
  // Under a lower-case modelflg n, either ice switch set to y or Y turns both on; icerivflg y
  // alone also sets iceflg. Any other modelflg, including none, leaves both n.
  for (const Case& c : {Case{":modelflg n\n:icerivflg y\n:iceflg n\n", 'y', 'y'},
                        Case{":modelflg n\n:iceflg y\n", 'y', 'y'},
                        Case{":modelflg n\n:iceflg Y\n", 'y', 'y'},
                        Case{":modelflg r\n:iceflg y\n:icerivflg y\n", 'n', 'n'},
                        Case{":modelflg N\n:iceflg y\n", 'n', 'n'},
                        Case{":iceflg y\n", 'n', 'n'},
                        Case{":modelflg n\n", 'n', 'n'}}) {
    SCOPED_TRACE(c.lines);
    EventRun run;
    run.read(named(c.lines));
    EXPECT_EQ(run.rs.iceflg, c.iceflg);
    EXPECT_EQ(run.rs.icerivflg, c.icerivflg);
  }
}

TEST(EventSwitches, PrecipitationScale) {
  struct Case {
    const char* lines;
    float precipScale, saved;
  };
  // A positive run factor wins over the event's. A run factor of 0 lets the event's 0.8 through,
  // and a negative one gives 1.0. Event factors of 0, 0.000009 or -0.5 also give 1.0. The saved
  // value is the run factor as read, 0 when absent.
  for (const Case& c : {Case{":precipscalefactor 1.2\n:eventprecipscalefactor 0.8\n", 1.2f, 1.2f},
                        Case{":precipscalefactor 0.0\n:eventprecipscalefactor 0.8\n", 0.8f, 0.0f},
                        Case{":eventprecipscalefactor 0.0\n", 1.0f, 0.0f},
                        Case{":precipscalefactor -2.0\n:eventprecipscalefactor 0.8\n", 1.0f, -2.0f},
                        Case{":eventprecipscalefactor 0.000009\n", 1.0f, 0.0f},
                        Case{":eventprecipscalefactor -0.5\n", 1.0f, 0.0f}}) {
    SCOPED_TRACE(c.lines);
    EventRun run;
    run.read(named(std::string(c.lines) + ":modelflg n\n"));
    EXPECT_EQ(run.precipScale, c.precipScale);
    EXPECT_EQ(run.rs.savedPrecipScale, c.saved);
  }
  EventRun run;
  run.read(named(":precipscalefactor 1.5\n:eventprecipscalefactor 0.25\n:modelflg n\n"));
  // The console shows both factors as read, then both as 1.5 once the run factor has replaced the
  // event's.
  EXPECT_EQ(run.console.output, " 1.5 0.25\n 1.5 1.5\n");
}

TEST(EventSwitches, SnowScaleWarnsAndPauses) {
  EventRun run;
  // This queued empty line answers the "hit enter" pause that the conflicting factors raise.
  run.console.input.push_back("");
  run.read(named(":snowscalefactor 1.1\n:eventsnowscalefactor 0.9\n:modelflg n\n"));
  EXPECT_EQ(run.console.lines_read, 1);
  EXPECT_EQ(run.rs.eventSnowScaleFactor, 1.1f);
  EXPECT_EQ(run.rs.savedSnowScale, 1.1f);
  EXPECT_NE(run.console.output.find(" Warning\n"
                                    " :eventsnowscalefactor 0.9\n"
                                    " :snowscalefactor      1.1\n"
                                    " :eventsnowscalefactor will be ignored\n"
                                    " To use this factor, :snowscalefactor must be 0.0\n"
                                    " :snowscalefactor will be used if you proceed\n"
                                    "hit enter to continue - @ 1192; Ctrl C to abort\n"),
            std::string::npos)
      << run.console.output;
  EXPECT_EQ(run.file("fort.98"),
            " Info: snow precip scaled by  1.1\n"
            " Info: as set in evt #1 :snowscalefactor\n"
            " Info: this will over write :eventsnowscalefacto\n");

  // The pause at the end of standard input is a run-time error.
  EventRun closed;
  // With no input queued, the pause reads past the end of standard input and the run stops with
  // status 2.
  const RunStop stop = closed.read_to_stop(named(":snowscalefactor 1.1\n:eventsnowscalefactor 0.9\n:modelflg n\n"));
  EXPECT_EQ(stop.exit_status(), 2);

  EventRun quiet;
  // An event factor of 0 raises no warning or pause, but the run factor is still logged.
  quiet.read(named(":snowscalefactor 1.1\n:eventsnowscalefactor 0.0\n:modelflg n\n"));
  EXPECT_EQ(quiet.rs.eventSnowScaleFactor, 1.1f);
  EXPECT_EQ(quiet.console.output.find("Warning"), std::string::npos);
  EXPECT_EQ(quiet.file("fort.98").substr(0, 29), " Info: snow precip scaled by ");

  EventRun none;
  // A run factor of 0 lets the event factor stand, and nothing is logged.
  none.read(named(":snowscalefactor 0.0\n:eventsnowscalefactor 0.9\n:modelflg n\n"));
  EXPECT_EQ(none.rs.eventSnowScaleFactor, 0.9f);
  EXPECT_EQ(none.rs.savedSnowScale, 0.0f);
  EXPECT_EQ(none.file("fort.98"), "");
}

TEST(EventSwitches, TemperatureShift) {
  struct Case {
    const char* lines;
    float saved, eventShift;
    const char* log;
  };
  // Shifts of 0.01, 0.005 and -0.01 count as none. A run shift replaces the event's and is logged
  // as applying to all temperatures. An event shift alone is logged against event #1.
  for (const Case& c :
       {Case{":tempscalefactor 0.01\n", 0.0f, 0.0f, ""},
        Case{":tempscalefactor -0.5\n", -0.5f, -0.5f, " Info: all temps modified by  -0.5\n"},
        Case{":tempscalefactor 2.0\n:eventtempscalefactor 0.005\n", 2.0f, 2.0f, " Info: all temps modified by  2.0\n"},
        Case{":eventtempscalefactor 1.5\n", 0.0f, 1.5f, " Info: temps for event #           1 changed by  1.5\n"},
        Case{":eventtempscalefactor -0.01\n", 0.0f, 0.0f, ""}}) {
    SCOPED_TRACE(c.lines);
    EventRun run;
    run.read(named(std::string(c.lines) + ":modelflg n\n"));
    EXPECT_EQ(run.rs.savedTempShift, c.saved);
    EXPECT_EQ(run.rs.eventTempScaleFactor, c.eventShift);
    EXPECT_EQ(run.file("fort.98"), c.log);
  }
}

}  // namespace
}  // namespace kv
