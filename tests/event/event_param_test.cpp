/*
 * Tests the keyword parser of the event file reader. Each test splits a line as the reader does,
 * parses it into a fresh EventParam with an in-memory console, and checks three things: the return
 * code, the field that was filled, and the console text. A return of 1 means the line was taken. A
 * return of -1 means a keyword without a value, or a file name that comes out empty. Malformed
 * values stop the run with exit status 2, and unknown keywords stop it with status 1. Later tests
 * cover the routing table, the order in which lines overwrite, and what INITEVENTPARAM resets.
 */
#include "event/event_param.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {
namespace {

// Splits a keyword line as the event file reader does and hands it to the
// parser.
int parse(Console& console, EventParam& event, std::string_view line) {
  // The fields are blank-filled to fixed widths before SPLITLINE fills them. The keyword is folded
  // to lower case and passed with its trimmed length as the length to compare. "event.evt:7" is
  // the place that errors name, as the test at the malformed values checks.
  std::string keyword = blank_field(128);
  std::string rest = blank_field(4096);
  SPLITLINE(line, keyword, rest);
  TOLOWERCASE(keyword);
  return PARSEEVENTPARAM(console, event, keyword, static_cast<int>(trimmed_length(keyword)), rest, "event.evt:7");
}

// Trailing blanks are trimmed from the slot. A slot never set holds 60 NUL bytes rather than
// blanks, as the cases comparing with std::string(60, '\0') show, so it trims to nothing only if
// the trim also drops NULs.
std::string slot(const EventParam& event, int i) { return std::string(trimmed(event.INFLN(i))); }

// A line, the code parse must return for it, and a check run on the EventParam afterwards.
struct ParseCase {
  const char* line;
  int result;
  std::function<void(const EventParam&)> check;
};

// Only the first word of the value is stored: ":year 2021 2022" gives 2021, a comma ends the value
// so "0,5" gives 0, and "-1.5D0" reads as -1.5. A lone "/" or ",4" still returns 1 but leaves the
// field 0. A switch keeps the first letter as written ("yes" gives 'y', "Y" stays 'Y'). The wind
// keywords return 1 yet fill no slot.
TEST(EventParam, StoresTheFirstWordOfTheValueInItsField) {
  // A 70-character name, used after the loop to show that a slot keeps only its first 60
  // characters.
  const std::string seventy(70, 'f');
  const std::vector<ParseCase> cases = {
      {":year 2021", 1, [](const EventParam& e) { EXPECT_EQ(e.year, 2021); }},
      {":year", -1, [](const EventParam& e) { EXPECT_EQ(e.year, 0); }},
      {":year 2021 2022", 1, [](const EventParam& e) { EXPECT_EQ(e.year, 2021); }},
      {":year /", 1, [](const EventParam& e) { EXPECT_EQ(e.year, 0); }},
      {":month ,4", 1, [](const EventParam& e) { EXPECT_EQ(e.month, 0); }},
      {":month 13", 1, [](const EventParam& e) { EXPECT_EQ(e.month, 13); }},
      {":disaggregate 0,5", 1, [](const EventParam& e) { EXPECT_EQ(e.disaggregate, 0.0f); }},
      {":rainconvfactor 2", 1, [](const EventParam& e) { EXPECT_EQ(e.rainConvFactor, 2.0f); }},
      {":tempscalefactor -1.5D0", 1, [](const EventParam& e) { EXPECT_EQ(e.tempScaleFactor, -1.5f); }},
      {":snwflg yes", 1, [](const EventParam& e) { EXPECT_EQ(e.snwflg, 'y'); }},
      {":snwflg Y", 1, [](const EventParam& e) { EXPECT_EQ(e.snwflg, 'Y'); }},
      {":snwflg", -1, [](const EventParam& e) { EXPECT_EQ(e.snwflg, '\0'); }},
      {":basinfilename basin/x.r2c", 1, [](const EventParam& e) { EXPECT_EQ(slot(e, 1), "x.r2c"); }},
      {":parfilename basin\\x.par", 1, [](const EventParam& e) { EXPECT_EQ(slot(e, 2), "basin\\x.par"); }},
      {":basinfilename /", -1, [](const EventParam& e) { EXPECT_EQ(e.INFLN(1), std::string(60, '\0')); }},
      {":parfilename \"\"", -1, [](const EventParam& e) { EXPECT_EQ(e.INFLN(2), std::string(60, '\0')); }},
      {":pointprecip radcl/x.tb0", 1, [](const EventParam& e) { EXPECT_EQ(slot(e, 5), "radcl"); }},
      {":pointprecip \"my file.tb0\"", 1, [](const EventParam& e) { EXPECT_EQ(slot(e, 5), "my"); }},
      {":griddedwind wind.r2c", 1, [](const EventParam& e) { EXPECT_EQ(e.INFLN(22), std::string(60, '\0')); }},
      {":griddedwind", -1, [](const EventParam&) {}},
      {":pointwind wind.tb0", 1, [](const EventParam& e) { EXPECT_EQ(e.INFLN(27), std::string(60, '\0')); }},
  };
  // Every case gets its own console and EventParam, so no case sees fields left by another. The
  // console must stay empty because none of these lines prints anything.
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.line);
    MemoryConsole console;
    EventParam event;
    EXPECT_EQ(parse(console, event, c.line), c.result);
    c.check(event);
    EXPECT_EQ(console.output, "");
  }

  MemoryConsole console;
  EventParam event;
  EXPECT_EQ(parse(console, event, ":streamflowdatafile " + seventy), 1);
  EXPECT_EQ(event.INFLN(6), seventy.substr(0, 60));
}

// Every keyword in the table lands in its own field: 18 number keywords, 38 switches, 58 file
// keywords and the two wind keywords, 116 in all.
TEST(EventParam, EveryKeywordReachesItsField) {
  struct NumberKeyword {
    const char* keyword;
    std::function<float(const EventParam&)> field;
  };
  const std::vector<NumberKeyword> numbers = {
      {":year", [](const EventParam& e) { return float(e.year); }},
      {":month", [](const EventParam& e) { return float(e.month); }},
      {":day", [](const EventParam& e) { return float(e.day); }},
      {":hour", [](const EventParam& e) { return float(e.hour); }},
      {":deltat_report", [](const EventParam& e) { return float(e.deltat_report); }},
      {":noeventstofollow", [](const EventParam& e) { return float(e.noeventstofollow); }},
      {":spinupevents", [](const EventParam& e) { return float(e.spinupevents); }},
      {":intsoilmoisture", [](const EventParam& e) { return e.intSoilMoisture; }},
      {":rainconvfactor", [](const EventParam& e) { return e.rainConvFactor; }},
      {":eventprecipscalefactor", [](const EventParam& e) { return e.eventPrecipScaleFactor; }},
      {":precipscalefactor", [](const EventParam& e) { return e.precipScaleFactor; }},
      {":eventsnowscalefactor", [](const EventParam& e) { return e.eventSnowScaleFactor; }},
      {":snowscalefactor", [](const EventParam& e) { return e.snowScaleFactor; }},
      {":eventtempscalefactor", [](const EventParam& e) { return e.eventTempScaleFactor; }},
      {":tempscalefactor", [](const EventParam& e) { return e.tempScaleFactor; }},
      {":disaggregate", [](const EventParam& e) { return e.disaggregate; }},
      {":hoursraindata", [](const EventParam& e) { return e.hoursRainData; }},
      {":hoursflowdata", [](const EventParam& e) { return e.hoursFlowData; }},
  };
  for (const NumberKeyword& n : numbers) {
    SCOPED_TRACE(n.keyword);
    MemoryConsole console;
    EventParam event;
    // The same value 7 is parsed for every number keyword and read back as a float, so integer and
    // real fields share one check.
    EXPECT_EQ(parse(console, event, std::string(n.keyword) + " 7"), 1);
    EXPECT_EQ(n.field(event), 7.0f);
  }

  struct SwitchKeyword {
    const char* keyword;
    // A pointer to a char member of EventParam lets one loop set and read every switch field.
    char EventParam::*flag;
  };
  using P = EventParam;
  const std::vector<SwitchKeyword> switches = {
      {":snwflg", &P::snwflg},       {":sedflg", &P::sedflg},         {":vapflg", &P::vapflg},
      {":smrflg", &P::smrflg},       {":resinflg", &P::resinflg},     {":tbcflg", &P::tbcflg},
      {":resumflg", &P::resumflg},   {":contflg", &P::contflg},       {":routeflg", &P::routeflg},
      {":crseflg", &P::crseflg},     {":ensimflg", &P::ensimflg},     {":kenueflg", &P::kenueflg},
      {":picflg", &P::picflg},       {":wetflg", &P::wetflg},         {":modelflg", &P::modelflg},
      {":shdflg", &P::shdflg},       {":trcflg", &P::trcflg},         {":hdrflg", &P::hdrflg},
      {":frcflg", &P::frcflg},       {":initflg", &P::initflg},       {":grdflg", &P::grdflg},
      {":ntrlflg", &P::ntrlflg},     {":nudgeflg", &P::nudgeflg},     {":resetflg", &P::resetflg},
      {":flowresetflg", &P::flowresetflg}, {":lakeflg", &P::lakeflg}, {":iceflg", &P::iceflg},
      {":icerivflg", &P::icerivflg}, {":icelakeflg", &P::icelakeflg}, {":divertflg", &P::divertflg},
      {":pafflg", &P::pafflg},       {":fliflg", &P::fliflg},         {":tb0flg", &P::tb0flg},
      {":xmlflg", &P::xmlflg},       {":nbsflg", &P::nbsflg},         {":fewsflg", &P::fewsflg},
      {":netcdfoutflg", &P::netcdfoutflg}, {":writestr", &P::writestr},
  };
  ASSERT_EQ(switches.size(), 38u);
  for (const SwitchKeyword& s : switches) {
    SCOPED_TRACE(s.keyword);
    MemoryConsole console;
    EventParam event;
    // 'q' is no switch value the run tests. It is stored as it is, which shows the parser takes
    // any letter for a switch.
    EXPECT_EQ(parse(console, event, std::string(s.keyword) + " q"), 1);
    EXPECT_EQ(event.*(s.flag), 'q');
  }

  // Each file keyword with the slot of INFLN it fills. ":clutterfile" and ":griddedmodelfile"
  // share slot 12, so whichever line comes later wins.
  const std::vector<std::pair<const char*, int>> files = {
      {":basinfilename", 1}, {":parfilename", 2}, {":pointdatalocations", 3}, {":pointprecip", 5},
      {":streamflowdatafile", 6}, {":reservoirreleasefile", 7}, {":reservoirinflowfile", 8}, {":radarfile", 9},
      {":griddedrainfile", 10}, {":rawradarfile", 11}, {":clutterfile", 12}, {":griddedmodelfile", 12},
      {":snowcoverdepletioncurve", 13}, {":pointtemps", 14}, {":griddedtemperaturefile", 15},
      {":griddednetradiation", 19}, {":pointnetradiation", 20}, {":griddedhumidity", 21},
      {":griddedlongwave", 23}, {":griddedshortwave", 24}, {":griddedatmpressure", 25}, {":pointhumidity", 26},
      {":pointlongwave", 28}, {":pointshortwave", 29}, {":pointatmpressure", 30}, {":griddedrunoff", 31},
      {":griddedrecharge", 32}, {":griddedleakage", 33}, {":griddedsnowfile", 34}, {":snowcoursefile", 35},
      {":griddedinitsnowweq", 36}, {":griddedinitsoilmoisture", 37}, {":griddedinitlzs", 38},
      {":pointsoilmoisture", 39}, {":waterqualitydatafile", 40}, {":channelparfile", 41}, {":pointsnow", 44},
      {":pointdrain", 45}, {":pointdsnow", 46}, {":griddedsnow", 47}, {":griddeddrain", 48},
      {":griddeddsnow", 49}, {":initlakelevel", 50}, {":griddedevaporation", 51}, {":diversionflowfile", 52},
      {":observedlakelevel", 53}, {":observedswe", 54}, {":flowinit", 55}, {":pointwindspd", 56},
      {":pointwinddir", 57}, {":griddedwindspd", 58}, {":griddedwinddir", 59}, {":climatenormalsdiff", 60},
      {":griddeddailydifference", 62}, {":pointhourlyprecip", 63}, {":pointdailyprecip", 64},
      {":griddedhourlyprecip", 65}, {":griddeddailyprecip", 68},
  };
  ASSERT_EQ(files.size(), 58u);
  for (const auto& [keyword, i] : files) {
    SCOPED_TRACE(keyword);
    MemoryConsole console;
    EventParam event;
    EXPECT_EQ(parse(console, event, std::string(keyword) + " f.txt"), 1);
    EXPECT_EQ(slot(event, i), "f.txt");
  }

  // With the two wind keywords that is the whole table; all but three go
  // through the reader's routing list.
  EXPECT_EQ(numbers.size() + switches.size() + files.size() + 2, 116u);
  // ":initsoilmoisture" differs by one letter from the ":intsoilmoisture" keyword above and is
  // Unknown, the same as ":filetype", which no parser stores.
  EXPECT_EQ(event_keyword_route(":kenueflg"), EventKeywordRoute::Checked);
  EXPECT_EQ(event_keyword_route(":griddedmodelfile"), EventKeywordRoute::Checked);
  EXPECT_EQ(event_keyword_route(":noeventstofollow"), EventKeywordRoute::ChainCount);
  EXPECT_EQ(event_keyword_route(":griddedwind"), EventKeywordRoute::Routed);
  EXPECT_EQ(event_keyword_route(":initsoilmoisture"), EventKeywordRoute::Unknown);
  EXPECT_EQ(event_keyword_route(":filetype"), EventKeywordRoute::Unknown);
}

// ":kenueflg" also sets ensimflg, and a later ":ensimflg" line overrides that. A ":kenueflg" line
// with no value returns -1 and changes neither switch.
TEST(EventParam, LaterLinesOverwriteAndKenueSetsEnsim) {
  MemoryConsole console;
  EventParam event;
  EXPECT_EQ(parse(console, event, ":kenueflg y"), 1);
  EXPECT_EQ(event.kenueflg, 'y');
  EXPECT_EQ(event.ensimflg, 'y');
  EXPECT_EQ(parse(console, event, ":ensimflg n"), 1);
  EXPECT_EQ(event.ensimflg, 'n');
  EXPECT_EQ(parse(console, event, ":kenueflg"), -1);
  EXPECT_EQ(event.kenueflg, 'y');
  EXPECT_EQ(event.ensimflg, 'n');

  EXPECT_EQ(parse(console, event, ":clutterfile a"), 1);
  EXPECT_EQ(parse(console, event, ":griddedmodelfile b"), 1);
  EXPECT_EQ(slot(event, 12), "b");

  // Trailing blanks within the compared length do not count.
  EXPECT_EQ(PARSEEVENTPARAM(console, event, ":day   ", 7, "12"), 1);
  EXPECT_EQ(event.day, 12);
}

// Each line stops the run with exit status 2, and the message starts with the location given to
// the parser: a real in an integer field, letters in a number field, or empty quotes for a
// point-precipitation name or an hour. Empty quotes after ":parfilename" instead return -1.
TEST(EventParam, MalformedValueIsRuntimeErrorNamingTheLine) {
  for (const char* line : {":year 1.5", ":year abc", ":rainconvfactor x", ":pointprecip \"\"", ":hour \"\""}) {
    SCOPED_TRACE(line);
    MemoryConsole console;
    EventParam event;
    try {
      parse(console, event, line);
      ADD_FAILURE() << "no error";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.exit_status(), 2);
      EXPECT_EQ(std::string(stop.what()).rfind("event.evt:7: ", 0), 0u) << stop.what();
    }
  }
}

// An unknown keyword prints the block below, naming the keyword as the reader lower-cased it, and
// then stops with exit status 1. The field of the similarly named keyword stays 0.
TEST(EventParam, UnknownKeywordPrintsTheBlockAndStops) {
  MemoryConsole console;
  EventParam event;
  try {
    parse(console, event, ":initsoilmoisture 0.3");
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_STREQ(stop.what(), "Program aborted in EF_module @ 2763");
  }
  EXPECT_EQ(console.output,
            "\n"
            " :initsoilmoisture\n"
            " This key word is not recognized\n"
            " Please update this program\n"
            " to the latest version\n"
            "\n"
            " If this exec is an older version & you would\n"
            " like to use it on a newer event file that has\n"
            " keywords that have been added since this exec\n"
            " was built, please edit the event files to\n"
            " delete these unrecognized lines\n"
            " !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
            "\n");
  EXPECT_EQ(event.intSoilMoisture, 0.0f);
}

// INITEVENTPARAM resets only the date fields to 0, deltat_report to 1 and spinupevents to 0. The
// chained event count, the switches and the factors keep what earlier lines set.
TEST(EventParam, InitialiserResetsOnlyDateReportAndSpinup) {
  EventParam event;
  event.year = 2020;
  event.month = 5;
  event.day = 3;
  event.hour = 6;
  event.deltat_report = 24;
  event.spinupevents = 2;
  event.noeventstofollow = 3;
  event.snwflg = 'y';
  event.rainConvFactor = 2.5f;
  INITEVENTPARAM(event);
  EXPECT_EQ(event.year, 0);
  EXPECT_EQ(event.month, 0);
  EXPECT_EQ(event.day, 0);
  EXPECT_EQ(event.hour, 0);
  EXPECT_EQ(event.deltat_report, 1);
  EXPECT_EQ(event.spinupevents, 0);
  EXPECT_EQ(event.noeventstofollow, 3);
  EXPECT_EQ(event.snwflg, 'y');
  EXPECT_EQ(event.rainConvFactor, 2.5f);
}

}  // namespace
}  // namespace kv
