#include "event/read_evt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_fixture.h"
#include "warning_lines.h"

namespace kv {
namespace {

using testing::warning_lines;

std::string nul_slot() { return std::string(60, '\0') + std::string(196, ' '); }

TEST(ReadEvt, ReadsKeywordLinesIntoRecordSlotsAndResults) {
  EventRun run;
  run.read(
      "# event file written for a test\n"
      "\n"
      ":FileType  .evt  ASCII  EnSimHydrologic\n"
      ":fileversionno\n"
      "  \t:YEAR\t2021\n"
      ":month 3   comment after the value\n"
      ":day 7\n"
      ":hour 6\n"
      "#:day 9\n"
      "text :day 9\n"
      ":deltat_report 2\n"
      ":rainconvfactor 25.4\n"
      ":intsoilmoisture 0.3\n"
      ":hoursraindata 23.9\n"
      ":hoursflowdata -1.5\n"
      ":eventprecipscalefactor 0.8\n"
      ":disaggregate 2\n"
      ":spinupevents 2\n"
      ":basinfilename basin/bsnm_shd.r2c\n"
      ":parfilename basin\\bsnm_par.csv\n"
      ":pointprecip radcl\\rain.tb0\n"
      ":griddedmodelfile model.r2c\n"
      ":kenueflg n\n"
      ":griddeddailyprecip daily.nc\n"
      ":snwflg y");  // a keyword line as the last record, without a line end
  const RunState& rs = run.rs;
  EXPECT_EQ(rs.event.year, 2021);
  EXPECT_EQ(rs.year, 2021);
  EXPECT_EQ(rs.month, 3);
  EXPECT_EQ(rs.day, 7);
  EXPECT_EQ(rs.hour, 6);
  EXPECT_EQ(rs.startDateText, "2021/ 3/ 7");
  EXPECT_EQ(rs.startDayOfYear, 66);
  EXPECT_EQ(rs.leapYearMark, '0');
  EXPECT_EQ(rs.deltat_report, 2);
  EXPECT_EQ(rs.disaggregate, 2.0f);
  EXPECT_EQ(rs.spinupevents, 2);
  EXPECT_EQ(rs.snwflg, 'y');
  EXPECT_EQ(rs.event.kenueflg, 'n');
  EXPECT_EQ(rs.ensimflg, 'n');

  EXPECT_EQ(run.rainConv, 25.4f);
  EXPECT_EQ(run.precipScale, 0.8f);
  for (float v : run.SMC5) EXPECT_EQ(v, 0.3f);
  EXPECT_EQ(run.rainHours, 23);
  EXPECT_EQ(run.flowHours, -1);
  EXPECT_EQ(run.dateText, std::string(14, ' '));

  EXPECT_EQ(rs.FLN(1), fixed("bsnm_shd.r2c", 256));
  EXPECT_EQ(rs.FLTYPE(1), "r2c");
  EXPECT_EQ(rs.FLN(2), fixed("basin\\bsnm_par.csv", 256));
  EXPECT_EQ(rs.FLTYPE(2), "csv");
  EXPECT_EQ(rs.FLN(5), fixed("radcl\\rain.tb0", 256));
  EXPECT_EQ(rs.FLTYPE(5), "tb0");
  EXPECT_EQ(rs.FLN(12), fixed("model.r2c", 256));
  EXPECT_EQ(rs.FLN(68), fixed("daily.nc", 256));
  EXPECT_EQ(rs.FLTYPE(68), "nc ");
  EXPECT_EQ(rs.FLN(3), fixed("dummy", 256));
  EXPECT_EQ(rs.FLTYPE(3), "   ");
  EXPECT_EQ(rs.FLN(62), nul_slot());
  EXPECT_EQ(rs.FLN(61), std::string(256, ' '));
  EXPECT_EQ(rs.FLN(99), fixed("event\\event.evt", 256));
  EXPECT_EQ(rs.firstEventShedFile, rs.FLN(1));
  EXPECT_EQ(rs.firstEventParFile, rs.FLN(2));
  EXPECT_EQ(rs.firstEventMonth, 3);
  EXPECT_EQ(rs.firstEventMark, 'y');

  EXPECT_EQ(run.file("Ostrich_input_info.txt"), " Input files from event.evt\n");
  EXPECT_FALSE(rs.units.is_open(99));
  EXPECT_FALSE(rs.firstCall);
  // The one line that warns: the folder dropped from the watershed file name.
  EXPECT_EQ(run.file("fort.98"),
            " Warning: event\\event.evt:19: :basinfilename basin/bsnm_shd.r2c opens bsnm_shd.r2c: a name keeps "
            "only its part after the last \"/\"; basin\\bsnm_shd.r2c names the file inside the folder\n");
}

TEST(ReadEvt, EmptyFileKeepsThePresets) {
  EventRun run;
  run.read("");
  const RunState& rs = run.rs;
  EXPECT_EQ(rs.event.deltat_report, 1);
  EXPECT_EQ(rs.event.INFLN(60), fixed("dummy", 60));
  EXPECT_EQ(rs.event.INFLN(61), std::string(60, '\0'));
  EXPECT_EQ(rs.FLN(1), fixed("dummy", 256));
  EXPECT_EQ(rs.FLTYPE(1), "   ");
  EXPECT_EQ(rs.FLN(62), nul_slot());
  EXPECT_EQ(rs.FLTYPE(62), "   ");
  // Preset switches, and one nothing presets (copied as the zero character
  // until the normalisation, which leaves it so).
  EXPECT_EQ(rs.nbsflg, 'n');
  EXPECT_EQ(rs.iceflg, 'n');
  EXPECT_EQ(rs.lakeflg, 'n');
  EXPECT_EQ(rs.snwflg, '\0');
  EXPECT_EQ(rs.modelflg, '\0');
  EXPECT_EQ(rs.hdrflgWord, "n   ");
  EXPECT_FALSE(rs.writestrOn);
  EXPECT_FALSE(rs.resetflgOn);
  EXPECT_EQ(rs.startDateText, "   0/ 0/ 0");
  EXPECT_EQ(rs.startDayOfYear, 0);  // no month: outside the day table
  EXPECT_EQ(run.precipScale, 1.0f);
  EXPECT_FALSE(rs.dailyDiffFound);
}

TEST(ReadEvt, StartDayOfYearAndDateText) {
  struct Case {
    int year, month, day, start;
    const char* text;
  };
  const std::vector<Case> cases = {
      {2024, 3, 1, 61, "2024/ 3/ 1"},  {2023, 3, 1, 60, "2023/ 3/ 1"},   {1900, 3, 1, 61, "1900/ 3/ 1"},
      {2024, 2, 29, 60, "2024/ 2/29"}, {2023, 13, 1, 366, "2023/13/ 1"}, {2024, 13, 1, 367, "2024/13/ 1"},
      {2023, 24, 2, 701, "2023/24/ 2"}, {2023, 25, 1, 0, "2023/25/ 1"},  {2023, -1, 1, 0, "2023/-1/ 1"},
      {12345, 3, 7, 66, "****/ 3/ 7"}, {2023, 3, 2147483647, 0, "2023/ 3/**"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventRun run;
    run.read(":year " + std::to_string(c.year) + "\n:month " + std::to_string(c.month) + "\n:day " +
             std::to_string(c.day) + "\n");
    EXPECT_EQ(run.rs.startDayOfYear, c.start);
    EXPECT_EQ(run.rs.startDateText, c.text);
  }
}

TEST(ReadEvt, HoursOfDataTruncateTowardZeroWithinRange) {
  struct Case {
    const char* value;
    std::int32_t hours;
  };
  for (const Case& c : {Case{"23.9", 23}, Case{"-1.5", -1}, Case{"1e20", 2147483647}, Case{"-1e20", -2147483647 - 1},
                        Case{"NaN", 0}}) {
    SCOPED_TRACE(c.value);
    EventRun run;
    run.read(std::string(":hoursraindata ") + c.value + "\n:hoursflowdata " + c.value + "\n");
    EXPECT_EQ(run.rainHours, c.hours);
    EXPECT_EQ(run.flowHours, c.hours);
  }
}

TEST(ReadEvt, LogicalSwitchesAndDailyDifferenceFile) {
  EventRun run;
  run.fs.files["dummy"] = "";
  run.read(":writestr Y\n:resetflg Y\n:hdrflg y\n");
  EXPECT_FALSE(run.rs.writestrOn);
  EXPECT_TRUE(run.rs.resetflgOn);
  EXPECT_EQ(run.rs.hdrflgWord, "y   ");
  EXPECT_TRUE(run.rs.dailyDiffFound);

  EventRun lower;
  lower.read(":writestr y\n:climatenormalsdiff diff.r2c\n");
  EXPECT_TRUE(lower.rs.writestrOn);
  EXPECT_FALSE(lower.rs.dailyDiffFound);
}

TEST(ReadEvt, RoutedKeywordWithoutValueIsPassedOver) {
  EventRun run;
  run.read(":year\n:netcdfoutflg\n:NetCdfOutFlg Y\n:snwflg\n");
  EXPECT_EQ(run.rs.year, 0);
  EXPECT_EQ(run.rs.event.netcdfoutflg, 'Y');
  EXPECT_EQ(run.rs.netcdfoutflg, 'y');
  EXPECT_EQ(run.rs.event.snwflg, '\0');
}

TEST(ReadEvt, MissingFileStops) {
  EventRun missing;
  try {
    READ_EVT(missing.rs, missing.dateText, missing.rainConv, missing.precipScale, missing.SMC5, missing.rainHours,
             missing.flowHours);
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& s) {
    EXPECT_EQ(s.exit_status(), 1);
    EXPECT_STREQ(s.what(), " program terminated in rdevt");
  }
  EXPECT_EQ(missing.console.output,
            " Attempting to open the file event\\event.evt                         \n"
            " but it is not found (in this location)\n"
            " in read_evt @ 188  unit=          99\n"
            " Possibel cause: Not in proper working directory\n"
            "\n");
  EXPECT_EQ(missing.file("fort.63"), "");
  EXPECT_EQ(missing.file("Ostrich_input_info.txt"), "");
}

TEST(ReadEvt, FileThatCannotBeOpenedStops) {
  EventRun run;
  run.fs.files[EventRun::kEventFile] = ":year 2020\n";
  run.fs.unreadable[EventRun::kEventFile] = true;
  try {
    READ_EVT(run.rs, run.dateText, run.rainConv, run.precipScale, run.SMC5, run.rainHours, run.flowHours);
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& s) {
    EXPECT_EQ(s.exit_status(), 1);
    EXPECT_STREQ(s.what(), " program terminated in rdevt");
  }
  const std::string line = " error opening unit 99, file name= event\\event.evt               \n";
  EXPECT_EQ(run.file("fort.63"), line);
  EXPECT_EQ(run.file("Ostrich_input_info.txt"), line);
  EXPECT_EQ(run.console.output.rfind(" iostat= ", 0), 0u);
  EXPECT_EQ(run.console.output.substr(run.console.output.size() - 2), "\n\n");
}

// A folder in place of the event file: named first, then the refused
// opening's messages as for any refusal (status 21), and the stop, or with
// the optimiser on, the run going on after the pause.
TEST(ReadEvt, FolderInPlaceOfTheFileIsNamedBeforeTheOpeningMessages) {
  const std::string warning = " Warning: event\\event.evt: is a folder, not a file\n";
  const std::string opening = " iostat=           21\n\n";
  EventRun stops;
  stops.fs.folders[EventRun::kEventFile] = true;
  try {
    READ_EVT(stops.rs, stops.dateText, stops.rainConv, stops.precipScale, stops.SMC5, stops.rainHours,
             stops.flowHours);
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& s) {
    EXPECT_EQ(s.exit_status(), 1);
    EXPECT_STREQ(s.what(), " program terminated in rdevt");
  }
  EXPECT_EQ(stops.console.output, warning + opening);
  EXPECT_EQ(stops.file("fort.98"), warning);
  EXPECT_EQ(stops.file("fort.63"), " error opening unit 99, file name= event\\event.evt               \n");

  EventRun goesOn;
  goesOn.fs.folders[EventRun::kEventFile] = true;
  goesOn.rs.ddsflg = 1;
  goesOn.console.input.push_back("");
  READ_EVT(goesOn.rs, goesOn.dateText, goesOn.rainConv, goesOn.precipScale, goesOn.SMC5, goesOn.rainHours,
           goesOn.flowHours);
  EXPECT_EQ(goesOn.console.output.rfind(warning + opening +
                                            " Continuing will not calculate the error function\n"
                                            " program paused in rdevt\n",
                                        0),
            0u);
}

TEST(ReadEvt, CheckedKeywordWithoutValueStops) {
  EventRun run;
  const RunStop stop = run.read_to_stop(":year 2020\n\t:kenueflg   \n:month 2\n");
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(), " Stopped in read_evt @ 577");
  const std::string first = "ERROR parsing " + fixed("event\\event.evt", 256);
  const std::string second = "   in line: " + fixed(":kenueflg", 4096);
  EXPECT_EQ(run.file("fort.98"), first + "\n" + second + "\n Error: Stopped in read_evt @ 577\n");
  EXPECT_EQ(run.console.output, first + "\n" + second + "\n");
}

TEST(ReadEvt, UnknownKeywordsStopInTheParser) {
  for (const char* text : {":initsoilmoisture 0.3\n", ":\n", ":EndHeader\n"}) {
    SCOPED_TRACE(text);
    EventRun run;
    const RunStop stop = run.read_to_stop(std::string(":year 2020\n") + text);
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_STREQ(stop.what(), "Program aborted in EF_module @ 2763");
    EXPECT_NE(run.console.output.find(" This key word is not recognized\n"), std::string::npos);
  }
}

TEST(ReadEvt, MalformedNumberIsRuntimeErrorNamingFileAndLine) {
  EventRun run;
  const RunStop stop = run.read_to_stop("# c\n:year 20x1\n");
  EXPECT_EQ(stop.exit_status(), 2);
  EXPECT_EQ(std::string(stop.what()).rfind("event\\event.evt:2: ", 0), 0u) << stop.what();
}

// A CR alone inside a line (a block pasted from a file with CR line ends)
// is named before the line is read, with its column and what it hides, where
// it changes what is read: it hides a keyword line, or lies in the keyword
// or the part of the value the line stores. A CR that hides a remark after
// what is read, or ends the file, changes nothing and gets no word.
TEST(ReadEvt, ACrAloneInsideALineIsNamedWhereItChangesWhatIsRead) {
  struct Case {
    std::string text;
    std::string warning;  // after "Warning: event\event.evt:<line>: "; "" for none
    std::string stop;     // the run's stop or error, "" when the file reads to its end
  };
  const auto at = [](int column) {
    return "a CR alone in column " + std::to_string(column) + " is not read as a line end: what follows it, ";
  };
  const std::string tail = ", is read as part of this line; put a line break in its place";
  const Case cases[] = {
      {":snwflg y\r:sedflg y\n", "3: " + at(10) + ":sedflg ..." + tail, ""},
      {"# switches\r:sedflg y\n", "3: " + at(11) + ":sedflg ..." + tail, ""},
      {":year 2021\r# spring\n", "3: " + at(11) + "# ..." + tail,
       "event\\event.evt:3: bad integer \"2021\\r#\" for item 1"},
      {":year\r2021\n", "3: " + at(6) + "2021" + tail, "Program aborted in EF_module @ 2763"},
      {":pointprecip p.tb0\rx\n", "3: " + at(19) + "x" + tail, ""},
      {":snwflg y\r\t:sedflg y\r:vapflg y\n",
       "3: " + at(10) + ":sedflg ..., and what follows 1 more such CR are read as part of this line; put line breaks "
                       "in their place",
       ""},
      {":snwflg yes\r# snow\n", "", ""},
      {":year 2021 \r# spring\n", "", ""},
      {":griddedwind x\ry\n", "", ""},
      {":filetype .evt\rASCII\n", "", ""},
      {"# remark\r# remark\n", "", ""},
      {":snwflg y\r   \n", "", ""},
      {":snwflg y\r", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventRun run;
    std::string stop;
    try {
      run.read(EventRun::kFileNameLines + c.text);
    } catch (const RunStop& e) {
      stop = e.message();
    }
    EXPECT_EQ(stop, c.stop);
    const std::vector<std::string> warnings = warning_lines(run.console.output);
    if (c.warning.empty()) {
      EXPECT_EQ(warnings, std::vector<std::string>());
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{" Warning: event\\event.evt:" + c.warning});
    }
  }
}

// A keyword joined to its value by a comma, as the parameter file writes
// them, is no keyword of the event file: it is named before the stop that
// refuses it. A word that is no keyword before its comma is left to the stop.
TEST(ReadEvt, AKeywordJoinedToItsValueByACommaIsNamed) {
  struct Case {
    std::string line;
    std::string warning;  // after "Warning: event\event.evt:1: "; "" for none
  };
  const std::string blank = " is not read as the keyword ";
  const std::string why =
      ": a comma joins it to its value, and the event file separates a keyword from its value by a blank";
  const Case cases[] = {
      {":parfilename,basin\\p.csv", ":parfilename,basin\\p.csv" + blank + ":parfilename" + why +
                                          " (:parfilename basin\\p.csv)"},
      {"  :SnwFlg,y", ":SnwFlg,y" + blank + ":SnwFlg" + why + " (:SnwFlg y)"},
      {":fileType,.evt", ":fileType,.evt" + blank + ":fileType" + why + " (:fileType .evt)"},
      {":parfilename, basin\\p.csv", ":parfilename," + blank + ":parfilename" + why},
      {":parfile,basin\\p.csv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EventRun run;
    EXPECT_STREQ(run.read_to_stop(c.line + "\n").what(), "Program aborted in EF_module @ 2763");
    const std::vector<std::string> warnings = warning_lines(run.console.output);
    if (c.warning.empty()) {
      EXPECT_EQ(warnings, std::vector<std::string>());
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{" Warning: event\\event.evt:1: " + c.warning});
    }
  }
}

// An event file that does not read as lines is named first, and the names
// it cannot set are not named again.
TEST(ReadEvt, AFileThatDoesNotReadAsLinesIsNamedInPlaceOfTheNamesItSetsNot) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    std::string warning;
  } cases[] = {
      {"", "is empty"},
      {":year 2021\r:month 4\r",
       "its lines end in CR alone, so it reads as one line; save it with LF or CR LF line ends"},
      {"\xFF\xFE:\0y\0e\0a\0r\0\r\0\n\0"s, "holds NUL bytes, as UTF-16 text does; save it as plain text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    EventRun run;
    std::string stop;
    try {
      run.read(c.text);
    } catch (const RunStop& e) {
      stop = e.message();
    }
    const std::vector<std::string> warnings = {" Warning: event\\event.evt: " + c.warning};
    EXPECT_EQ(warning_lines(run.console.output), warnings) << stop;
    EXPECT_EQ(warning_lines(run.file("fort.98")), warnings);
  }
}

// ---- the chained event list ----

TEST(ReadEvt, ChainedEventNamesFollowTheCount) {
  EventRun run;
  const std::string second = "event\\second_event_with_a_rather_long_name.evt";
  run.read(
      ":year 2020\n"
      ":noeventstofollow 2\n"
      "# the chained events\n"
      "event\\next.evt\n" +
      second +
      "\n"
      ":month 4\n");
  const RunState& rs = run.rs;
  ASSERT_TRUE(rs.EVENT_FLN.allocated());
  EXPECT_EQ(rs.EVENT_FLN.extent(), 6);
  EXPECT_EQ(rs.EVENT_FLN(2), fixed("event\\next.evt", 256));
  EXPECT_EQ(rs.EVENT_FLN(3), fixed(second.substr(0, 30), 256));
  EXPECT_EQ(rs.eventCount, 3);
  EXPECT_EQ(rs.noeventstofollow, 2);
  EXPECT_EQ(rs.nextEventName, fixed("next.evt", 40));
  EXPECT_EQ(rs.month, 4);
  EXPECT_EQ(run.file("Ostrich_input_info.txt"),
            fixed("event\\next.evt", 30) + "\n" + second.substr(0, 30) + "\n Input files from event.evt\n");
}

// With :iopt 2 each chained name is shown on the console too, its control
// bytes escaped; the result file keeps it as written.
TEST(ReadEvt, ChainedEventNamesShownWithIopt2EscapeTheirControlBytes) {
  EventRun run;
  run.rs.iopt = 2;
  run.read(":noeventstofollow 1\n# the chained event\nevent\\next\x1b[31m.evt\n");
  EXPECT_NE(run.console.output.find("            2 event\\next\\x1b[31m.evt" + std::string(256 - 19, ' ') + "\n"),
            std::string::npos)
      << run.console.output;
  const std::string written = fixed("event\\next\x1b[31m.evt", 30) + "\n";
  EXPECT_EQ(run.file("Ostrich_input_info.txt"), written + written + " Input files from event.evt\n");
}

TEST(ReadEvt, RecordAfterTheCountIsPassedOver) {
  // Blank records are skipped; the first other record is discarded.
  EventRun run;
  run.read(":noeventstofollow 1\n\n   \ndiscarded\nevent\\b.evt\n");
  EXPECT_EQ(run.rs.EVENT_FLN(2), fixed("event\\b.evt", 256));

  EventRun direct;
  direct.read(":noeventstofollow 1\nevent\\a.evt\nevent\\b.evt\n");
  EXPECT_EQ(direct.rs.EVENT_FLN(2), fixed("event\\b.evt", 256));

  for (const char* count : {"0", "-3", ""}) {
    SCOPED_TRACE(count);
    EventRun none;
    none.read(std::string(":noeventstofollow ") + count + "\n:year 1999\n:month 5\n");
    EXPECT_FALSE(none.rs.EVENT_FLN.allocated());
    EXPECT_EQ(none.rs.year, 0);  // the ":year" record was consumed
    EXPECT_EQ(none.rs.month, 5);
    EXPECT_EQ(none.rs.eventCount, 0);
    EXPECT_EQ(none.rs.nextEventName, std::string(40, ' '));
  }
}

// A keyword line taken as a chained event name (the line after the count,
// which is passed over, or one of the names) is read as the model reads it
// and warned about; a remark or a name taken there is not.
TEST(ReadEvt, AKeywordLineTakenAsAChainedEventNameIsWarnedAbout) {
  struct Case {
    const char* text;
    std::vector<std::string> warnings;
    char snwflg;  // the switch as read ('\0': never set)
  };
  const std::string taken = " Warning: event\\event.evt:";
  const Case cases[] = {
      {":noeventstofollow 0\n:snwflg y\n",
       {taken + "2: this line is taken as a chained event name after :noeventstofollow 0 and not read as a "
                "keyword: :snwflg y"},
       '\0'},
      {":noeventstofollow -1\n\n  \t:basinfilename  basin\\x.r2c \t\n:snwflg y\n",
       {taken + "3: this line is taken as a chained event name after :noeventstofollow -1 and not read as a "
                "keyword: :basinfilename  basin\\x.r2c"},
       'y'},
      {":noeventstofollow 0\n# the chained events\n:snwflg y\n", {}, 'y'},
      {":noeventstofollow 0\nevent\\next.evt\n:snwflg y\n", {}, 'y'},
      {":noeventstofollow 1\n:year 2020\nevent\\b.evt\n",
       {taken + "2: this line is taken as a chained event name after :noeventstofollow 1 and not read as a "
                "keyword: :year 2020"},
       '\0'},
      {":noeventstofollow 2\n# list\nevent\\a.evt\n :snwflg y\n",
       {taken + "4: this line is taken as a chained event name after :noeventstofollow 2 and not read as a "
                "keyword: :snwflg y"},
       '\0'},
      // A quoted name left open takes the lines up to the next quote.
      {":noeventstofollow 0\n'Tanager Creek, spring run\n:snwflg y\n\n:basinfilename x.r2c\n# the creeks' "
       "gauges\n:sedflg y\n",
       {taken + "3: this line is taken as part of a chained event name after :noeventstofollow 0: the quote that "
                "opens it on line 2 closes only on line 6; the line is not read as a keyword: :snwflg y",
        taken + "5: this line is taken as part of a chained event name after :noeventstofollow 0: the quote that "
                "opens it on line 2 closes only on line 6; the line is not read as a keyword: :basinfilename x.r2c"},
       '\0'},
      {":noeventstofollow 1\n\n\"first run\n:snwflg y\nrun\" :sedflg y\nevent\\b.evt\n",
       {taken + "4: this line is taken as part of a chained event name after :noeventstofollow 1: the quote that "
                "opens it on line 3 closes only on line 5; the line is not read as a keyword: :snwflg y"},
       '\0'},
      {":noeventstofollow 0\n'Tanager Creek, spring run'\n:snwflg y\n", {}, 'y'},
  };
  // No row names the watershed or parameter file on a line read as a
  // keyword (a ":basinfilename" line taken as a name sets nothing), so each
  // ends with the warnings that the two names stay "dummy".
  const std::vector<std::string> namesNotSet = {
      " Warning: event\\event.evt sets no :basinfilename, so the watershed file name stays dummy",
      " Warning: event\\event.evt sets no :parfilename, so the parameter file name stays dummy"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventRun run;
    run.read(c.text);
    std::vector<std::string> warnings = c.warnings;
    warnings.insert(warnings.end(), namesNotSet.begin(), namesNotSet.end());
    EXPECT_EQ(warning_lines(run.console.output), warnings);
    EXPECT_EQ(warning_lines(run.file("fort.98")), warnings);
    EXPECT_EQ(run.rs.snwflg, c.snwflg);
  }
}

// ":basinfilename" and ":parfilename" keep, as the model reads them, only the
// part of their word after the last blank or "/" (a blank stays in the word
// only between double quotes), and of that the first 60 characters. When the
// event file has been read, each name in force that opens another name than
// the one written gets a warning naming the line that set it, the name as
// written, the name opened and why. Names that open what they say (written
// with "\", folders only ".", blanks only around a quoted name, 60 characters)
// and names that a later line replaces get none.
TEST(ReadEvt, AFileNameThatOpensAnotherNameIsWarnedAbout) {
  struct Case {
    std::string text;
    std::vector<std::string> warnings;
    std::string stored;  // slot 1 or 2 of FLN as stored
    int slot;
  };
  const auto at = [](int line) { return " Warning: event\\event.evt:" + std::to_string(line) + ": "; };
  const std::string slash = "a name keeps only its part after the last \"/\"";
  const std::string blank = "a name keeps only its part after the last blank, even in quotes";
  const std::string both = "a name keeps only its part after the last blank or \"/\", even in quotes";
  const std::string first60 = "a name keeps its first 60 characters";
  const std::string p60 = "basin\\" + std::string(50, 'p') + ".csv";  // 60 characters
  const std::string p61 = "basin\\" + std::string(51, 'p') + ".csv";
  const std::string q70 = std::string(70, 'q');
  const std::string q60 = std::string(60, 'q');
  const std::string replaced = ":basinfilename is also on line 1, with another value; this line's value is used";
  const Case cases[] = {
      // Folders dropped at a "/".
      {":basinfilename basin/x.r2c",
       {at(1) + ":basinfilename basin/x.r2c opens x.r2c: " + slash + "; basin\\x.r2c names the file inside the folder"},
       "x.r2c", 1},
      {":ParFileName  a/b/p.csv",
       {at(1) + ":parfilename a/b/p.csv opens p.csv: " + slash + "; a\\b\\p.csv names the file inside the folder"},
       "p.csv", 2},
      {":basinfilename /data/x.r2c",
       {at(1) + ":basinfilename /data/x.r2c opens x.r2c: " + slash + "; \\data\\x.r2c names the file inside the folder"},
       "x.r2c", 1},
      {":basinfilename /x.r2c",
       {at(1) + ":basinfilename /x.r2c opens x.r2c: " + slash + "; \\x.r2c names the file inside the folder"},
       "x.r2c", 1},
      {":basinfilename \"basin/x.r2c\"",
       {at(1) + ":basinfilename \"basin/x.r2c\" opens x.r2c: " + slash +
        "; basin\\x.r2c names the file inside the folder"},
       "x.r2c", 1},
      {":parfilename basin/" + p60.substr(6),
       {at(1) + ":parfilename basin/" + p60.substr(6) + " opens " + p60.substr(6) + ": " + slash + "; " + p60 +
        " names the file inside the folder"},
       p60.substr(6), 2},
      {":parfilename " + q60 + "/p.csv",
       {at(1) + ":parfilename " + q60 + "/p.csv opens p.csv: " + slash + "; " + q60 +
        "\\p.csv would name the file inside the folder, but is longer than the 60 characters a name keeps"},
       "p.csv", 2},
      // Words before a blank dropped.
      {":basinfilename \"my basin\\x.r2c\"",
       {at(1) + ":basinfilename \"my basin\\x.r2c\" opens basin\\x.r2c: " + blank}, "basin\\x.r2c", 1},
      {":basinfilename\t\"my\tbasin\\x.r2c\"\t# tabs",
       {at(1) + ":basinfilename \"my basin\\x.r2c\" opens basin\\x.r2c: " + blank}, "basin\\x.r2c", 1},
      {":basinfilename \"my basin/x.r2c\"",
       {at(1) + ":basinfilename \"my basin/x.r2c\" opens x.r2c: " + both}, "x.r2c", 1},
      {":parfilename \"basin/my p.csv\"", {at(1) + ":parfilename \"basin/my p.csv\" opens p.csv: " + both},
       "p.csv", 2},
      {":parfilename \"my ./p.csv\"", {at(1) + ":parfilename \"my ./p.csv\" opens p.csv: " + both}, "p.csv", 2},
      {":parfilename \"my p.csv/\"", {at(1) + ":parfilename \"my p.csv/\" opens p.csv: " + blank}, "p.csv", 2},
      // Long names cut to their first 60 characters.
      {":parfilename " + p61, {at(1) + ":parfilename " + p61 + " opens " + p61.substr(0, 60) + ": " + first60},
       p61.substr(0, 60), 2},
      {":parfilename \"" + p61 + "\"",
       {at(1) + ":parfilename \"" + p61 + "\" opens " + p61.substr(0, 60) + ": " + first60}, p61.substr(0, 60), 2},
      {":parfilename basin/" + q70 + ".csv",
       {at(1) + ":parfilename basin/" + q70 + ".csv opens " + q60 + ": " + slash + "; " + first60}, q60, 2},
      {":parfilename '" + p61 + "'",
       {at(1) + ":parfilename '" + p61 + "' opens " + p61.substr(0, 60) + ": " + first60}, p61.substr(0, 60), 2},
      {":parfilename \"my " + p61 + "\"",
       {at(1) + ":parfilename \"my " + p61 + "\" opens " + p61.substr(0, 60) + ": " + blank + "; " + first60},
       p61.substr(0, 60), 2},
      // The name in force when the file has been read: the last line that
      // stored one (a line without a value, or with a value that leaves the
      // name as it was, stores none). Warnings come in line order.
      {":basinfilename basin/old.r2c\n:basinfilename basin\\x.r2c", {at(2) + replaced}, "basin\\x.r2c", 1},
      {":basinfilename basin\\x.r2c\n:basinfilename basin/old.r2c",
       {at(2) + replaced,
        at(2) + ":basinfilename basin/old.r2c opens old.r2c: " + slash +
            "; basin\\old.r2c names the file inside the folder"},
       "old.r2c", 1},
      {":basinfilename basin/x.r2c\n:basinfilename\n:basinfilename /\n:basinfilename ,y.r2c",
       {at(1) + ":basinfilename basin/x.r2c opens x.r2c: " + slash + "; basin\\x.r2c names the file inside the folder"},
       "x.r2c", 1},
      {":parfilename a/p.csv\n:basinfilename \"my basin\\x.r2c\"",
       {at(1) + ":parfilename a/p.csv opens p.csv: " + slash + "; a\\p.csv names the file inside the folder",
        at(2) + ":basinfilename \"my basin\\x.r2c\" opens basin\\x.r2c: " + blank},
       "basin\\x.r2c", 1},
      // Names that open what they say.
      {":basinfilename basin\\x.r2c", {}, "basin\\x.r2c", 1},
      {":basinfilename ./x.r2c", {}, "x.r2c", 1},
      {":parfilename .//./p.csv", {}, "p.csv", 2},
      {":basinfilename x.r2c/", {}, "x.r2c", 1},
      {":basinfilename \"  basin\\x.r2c \"", {}, "basin\\x.r2c", 1},
      {":parfilename " + p60, {}, p60, 2},
      {":parfilename '" + p60 + "'", {}, p60, 2},
      {":parfilename 'basin\\p.csv'   # quoted the other way", {}, "basin\\p.csv", 2},
      // A quote left open: the name ends at its first blank, and the stop
      // that follows names what was opened.
      {":basinfilename \"my basin\\x.r2c", {}, "my", 1},
      // Other file names are never opened by this program.
      {":pointprecip radcl/x.tb0\n:basinfilename basin\\x.r2c", {}, "basin\\x.r2c", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The other file is named on a last line of its own, as an event file
    // names both, unless the row names it already.
    const std::string other = c.slot == 1 ? ":parfilename basin\\p.csv" : ":basinfilename basin\\x.r2c";
    const bool namesOther = c.text.find(other.substr(0, other.find(' '))) != std::string::npos;
    EventRun run;
    run.read(c.text + (namesOther ? "" : "\n" + other));
    EXPECT_EQ(warning_lines(run.console.output), c.warnings);
    EXPECT_EQ(warning_lines(run.file("fort.98")), c.warnings);
    EXPECT_EQ(run.rs.FLN(c.slot), fixed(c.stored, 256));
  }
}

// A quoted name after the count that its line does not close takes the lines
// up to the next quote, or to the end of the file: each keyword line among
// them is named, with where the quote closes, before the run-time error that
// a read beyond the end, or a closing quote with text joined to it, brings.
TEST(ReadEvt, AQuoteLeftOpenAfterTheCountIsNamedWhereItCloses) {
  struct Case {
    const char* text;
    const char* error;
    std::string quote;  // what the warnings say of it
  };
  const Case cases[] = {
      {":noeventstofollow 0\n'Tanager Creek\n:snwflg y\n# remark\n  :sedflg n\n",
       "event\\event.evt:5: end of file at item 1", "is not closed before the end of the file"},
      {":noeventstofollow 0\n'Tanager Creek\n:snwflg y\n# the creek's gauges\n  :sedflg n\n",
       "event\\event.evt:4: bad text \"'Tanager Creek:snwflg y# the creek's\" for item 1", "closes only on line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventRun run;
    const RunStop stop = run.read_to_stop(c.text);
    EXPECT_EQ(stop.exit_status(), 2);
    EXPECT_STREQ(stop.what(), c.error);
    const std::string open = ": this line is taken as part of a chained event name after :noeventstofollow 0: the "
                             "quote that opens it on line 2 " + c.quote + "; the line is not read as a keyword: ";
    std::vector<std::string> warnings = {" Warning: event\\event.evt:3" + open + ":snwflg y"};
    if (c.quote.starts_with("is not")) warnings.push_back(" Warning: event\\event.evt:5" + open + ":sedflg n");
    EXPECT_EQ(warning_lines(run.console.output), warnings);
    EXPECT_EQ(warning_lines(run.file("fort.98")), warnings);
  }
}

// Without a line that sets it (deleted, joined to the line above, written
// without its colon, or without a value) the watershed or parameter file name
// stays "dummy", and the stop that follows names neither the line nor the
// keyword: a warning names the keyword once the file has been read. A name
// set to "dummy" is what the line says; the other file names stay "dummy" in
// a normal run.
TEST(ReadEvt, AWatershedOrParameterFileNameThatNoLineSetsIsNamed) {
  struct Case {
    std::string text;
    std::vector<std::string> unset;  // the keywords named
  };
  const std::string basin = ":basinfilename basin\\x.r2c\n";
  const std::string par = ":parfilename basin\\p.csv\n";
  const Case cases[] = {
      {basin + par, {}},
      {basin + par.substr(1), {":parfilename"}},
      {":basinfilename basin\\x.r2c " + par, {":parfilename"}},
      {par, {":basinfilename"}},
      {":basinfilename\n" + par, {":basinfilename"}},
      {":year 2021\n", {":basinfilename", ":parfilename"}},
      {":basinfilename dummy\n:parfilename dummy\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventRun run;
    run.read(c.text);
    std::vector<std::string> warnings;
    for (const std::string& keyword : c.unset)
      warnings.push_back(" Warning: event\\event.evt sets no " + keyword + ", so the " +
                         (keyword == ":parfilename" ? "parameter" : "watershed") + " file name stays dummy");
    EXPECT_EQ(warning_lines(run.console.output), warnings);
    EXPECT_EQ(warning_lines(run.file("fort.98")), warnings);
  }
}

TEST(ReadEvt, NothingAfterTheCountIsEndOfFileError) {
  EventRun run;
  const RunStop stop = run.read_to_stop(":noeventstofollow 2\n\n  \n");
  EXPECT_EQ(stop.exit_status(), 2);
  EXPECT_EQ(std::string(stop.what()).rfind("event\\event.evt:", 0), 0u) << stop.what();
}

TEST(ReadEvt, TooFewChainedNamesStops) {
  EventRun run;
  const RunStop stop = run.read_to_stop(":noeventstofollow 2\n# list\nevent\\a.evt\n");
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(), "Program abortedin rdevt @ 460");
  EXPECT_EQ(run.console.output,
            " Error reading file no            2  in rdevt\n"
            " possible cause: number of files listed \n"
            " in the event file is shorter\n"
            " than the specified            2\n"
            "\n");
  EXPECT_EQ(run.file("Ostrich_input_info.txt"), fixed("event\\a.evt", 30) + "\n" + std::string(30, ' ') + "\n");
}

TEST(ReadEvt, ChainedCountBeyondWhatCanBeHeldIsRefused) {
  EventRun huge;
  RunStop stop = huge.read_to_stop(":noeventstofollow 2147483647\n# list\nevent\\a.evt\n");
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(), "Program aborted in rdevt: too many chained events (event\\event.evt:1)");
  EXPECT_FALSE(huge.rs.EVENT_FLN.allocated());

  // A second count needing more room than the list made for the first one.
  EventRun second;
  stop = second.read_to_stop(
      ":noeventstofollow 1\n# list\nevent\\a.evt\n"
      ":noeventstofollow 5\n# list\na\nb\nc\nd\ne\n");
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(), "Program aborted in rdevt: too many chained events (event\\event.evt:4)");
  EXPECT_EQ(second.rs.EVENT_FLN.extent(), 5);

  // One that still fits fills the existing list.
  EventRun fits;
  fits.read(":noeventstofollow 2\n# list\na\nb\n:noeventstofollow 3\n# list\nc\nd\ne\n");
  EXPECT_EQ(fits.rs.EVENT_FLN.extent(), 6);
  EXPECT_EQ(fits.rs.EVENT_FLN(4), fixed("e", 256));
  EXPECT_EQ(fits.rs.eventCount, 4);
}

// ---- branches for later events and for an active optimiser ----

TEST(ReadEvt, LaterEventRunsWithTheFirstEventsSwitches) {
  EventRun run;
  run.fs.files["dummy"] = "";
  run.read(":modelflg n\n:wetflg Y\n:deltat_report 3\n:precipscalefactor 1.5\n:basinfilename a.r2c\n");
  EXPECT_TRUE(run.rs.dailyDiffFound);

  run.rs.eventNumber = 2;
  run.read(
      ":modelflg r\n:wetflg n\n:deltat_report 6\n:resumflg y\n:basinfilename b.r2c\n"
      ":climatenormalsdiff dummy\n:noeventstofollow 2\n# list\na\nb\n");
  const RunState& rs = run.rs;
  EXPECT_EQ(rs.modelflg, 'n');
  EXPECT_EQ(rs.wetflg, 'y');  // the first event's copy, folded
  EXPECT_EQ(rs.deltat_report, 3);
  EXPECT_EQ(run.precipScale, 1.5f);
  EXPECT_EQ(rs.FLN(1), fixed("a.r2c", 256));  // shdflg is not y
  EXPECT_EQ(rs.chainSkipped, 1);
  EXPECT_EQ(rs.resumflg, 'n');
  EXPECT_FALSE(rs.EVENT_FLN.allocated());
  EXPECT_NE(run.file("fort.98").find(" WARNING:\n"), std::string::npos);

  // A later event without the daily differences the first one had.
  run.rs.eventNumber = 3;
  const RunStop stop = run.read_to_stop(":modelflg n\n:climatenormalsdiff diff.r2c\n");
  EXPECT_EQ(stop.exit_status(), 1);
  EXPECT_STREQ(stop.what(), "Program aborted in read_evt @ L727");
  EXPECT_NE(run.console.output.find("\n\n daily differences found for previous event(s) but\n"
                                    " no this one. Not a good idea so program terminated\n"),
            std::string::npos);
}

TEST(ReadEvt, MissingFilePausesWhenTheOptimiserIsOn) {
  EventRun run;
  run.rs.ddsflg = 1;
  run.console.input.push_back("");
  READ_EVT(run.rs, run.dateText, run.rainConv, run.precipScale, run.SMC5, run.rainHours, run.flowHours);
  EXPECT_NE(run.console.output.find(" Possibel cause: Not in proper working directory\n\n"
                                    " Continuing will not calculate the error function\n"
                                    " program paused in rdevt\n"),
            std::string::npos);
  EXPECT_EQ(run.console.lines_read, 1);
  EXPECT_EQ(run.rs.FLN(1), fixed("dummy", 256));
}

}  // namespace
}  // namespace kv
