// Run-wide event settings: the event record and the program-wide copies of its
// switches and values that the event file reader leaves for the rest of the
// run (the parameter file reader reads smrflg, wetflg and trcflg), the file
// types of the file-name slots, the chained event list, and the event file
// reader's own storage kept from one call to the next.
#pragma once

#include <cstdint>
#include <string>

#include "rundata/event_record.h"
#include "toolkit/arrays.h"

namespace kv {

// The first event's switches and report interval, kept by the event file
// reader for the events that follow it.
struct FirstEventSwitches {
  char snwflg = '\0', wetflg = '\0', trcflg = '\0', sedflg = '\0', frcflg = '\0', routeflg = '\0',
       modelflg = '\0', resinflg = '\0', divertflg = '\0', pafflg = '\0', ntrlflg = '\0',
       lakeflg = '\0', iceflg = '\0', icerivflg = '\0', icelakeflg = '\0', tb0flg = '\0',
       xmlflg = '\0', netcdfoutflg = '\0';
  std::int32_t deltat_report = 0;
};

struct EventSettings {
  static constexpr int kFileTypeSlots = 999;

  EventSettings() {
    FLTYPE.allocate(kFileTypeSlots, std::string(3, ' '));
    CHARS.allocate(kFileTypeSlots);
  }

  // The event record, owned by the event file reader for the whole run.
  EventParam event;
  // True until the end of the event file reader's first call.
  bool firstCall = true;

  // Start date and time of the event.
  std::string startDateText = std::string(10, ' ');  // "yyyy/mm/dd", numbers right-aligned
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t startDayOfYear = 0;
  std::int32_t deltat_report = 0;
  std::int32_t noeventstofollow = 0;
  std::int32_t spinupevents = 0;

  // Scale factors and disaggregation.
  float precipScaleFactor = 0.0f;
  float snowScaleFactor = 0.0f;
  float disaggregate = 0.0f;
  float eventSnowScaleFactor = 0.0f;
  float eventTempScaleFactor = 0.0f;

  // Copies of the event switches (one character each, as the file gave them
  // until the normalisation folds case and blanks).
  char snwflg = '\0', sedflg = '\0', vapflg = '\0', smrflg = '\0', resinflg = '\0', tbcflg = '\0',
       resumflg = '\0', contflg = '\0', routeflg = '\0', crseflg = '\0', ensimflg = '\0',
       picflg = '\0', wetflg = '\0', modelflg = '\0', shdflg = '\0', trcflg = '\0', frcflg = '\0',
       initflg = '\0', grdflg = '\0', ntrlflg = '\0', nudgeflg = '\0', flowresetflg = '\0',
       divertflg = '\0', pafflg = '\0', fliflg = '\0', lakeflg = '\0', iceflg = '\0',
       icerivflg = '\0', icelakeflg = '\0', tb0flg = '\0', xmlflg = '\0', nbsflg = '\0',
       fewsflg = '\0', netcdfoutflg = '\0';
  // Where the event file lines that set wetflg and trcflg stand
  // ("event\event.evt:24"), for the parameter reader's warnings about a
  // switch that it compares with a lower-case y; empty when no line sets it.
  std::string wetflgWhere;
  std::string trcflgWhere;
  bool writestrOn = false;
  bool resetflgOn = false;
  std::string hdrflgWord = std::string(4, ' ');

  // File type (the three characters after the first ".") of each file-name
  // slot the event file fills.
  Array1<std::string> FLTYPE;
  // Latest file-type scan: the name up to and including its first ".", the
  // type and the length of a name of the form root.typ.
  Array1<char> CHARS;
  std::string filetype = std::string(3, ' ');
  std::int32_t filename_length = 0;
  // Source name of the latest derived file name.
  std::string oldFileName = std::string(30, ' ');

  // Daily-difference file and the first event's facts.
  bool dailyDiffFound = false;
  bool dailyDiffSeen = false;
  std::int32_t firstEventMonth = 0;
  std::string firstEventShedFile = std::string(256, ' ');
  std::string firstEventParFile = std::string(256, ' ');
  char firstEventMark = '\0';
  char leapYearMark = '\0';

  // The chained event list (entries of 256 characters from 1; the names are
  // entries 2 to N + 1) and what the reader takes from it.
  Array1<std::string> EVENT_FLN;
  std::int32_t eventCount = 0;
  std::int32_t chainSkipped = 0;
  std::string nextEventName = std::string(40, ' ');

  // The first event's switches and the marks of the letters a and j.
  FirstEventSwitches firstEvent;
  char ensimflgMark = '\0';
  char grdflgMark = '\0';
  char smrflgMark = '\0';

  // Scale values and start of the run, fixed by the first event.
  float savedPrecipScale = 0.0f;
  float savedSnowScale = 0.0f;
  float savedTempShift = 0.0f;
  std::int32_t runStartYear = 0;
  std::int32_t runStartMonth = 0;
  std::int32_t runStartDay = 0;
  std::int32_t runStartHour = 0;
  bool fewsflgOn = false;
};

}  // namespace kv
