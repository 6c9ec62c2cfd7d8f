// The event record: everything one event file says (start date, report
// interval, chained and spin-up event counts, soil moisture, conversion and
// scale factors, 38 one-character switches and 100 input-file names). The
// event file reader fills it (event/event_param.h) and keeps it with the
// run-wide event settings for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/arrays.h"

namespace kv {

struct EventParam {
  static constexpr int kFileSlots = 100;
  static constexpr std::size_t kFileNameLength = 60;

  // Every number starts as 0, every switch and every character of INFLN as
  // the zero character, until INITEVENTPARAM or a keyword line sets it.
  EventParam() { INFLN.allocate(kFileSlots, std::string(kFileNameLength, '\0')); }

  float intSoilMoisture = 0.0f;
  float rainConvFactor = 0.0f;
  float eventPrecipScaleFactor = 0.0f;
  float precipScaleFactor = 0.0f;
  float eventSnowScaleFactor = 0.0f;
  float eventTempScaleFactor = 0.0f;
  float snowScaleFactor = 0.0f;
  float hoursRainData = 0.0f;
  float hoursFlowData = 0.0f;
  float tempScaleFactor = 0.0f;
  float disaggregate = 0.0f;

  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t deltat_report = 0;
  std::int32_t noeventstofollow = 0;
  std::int32_t spinupevents = 0;

  // Switches: normally "y" or "n"; the parser keeps the first character the
  // file gives, in its case.
  char snwflg = '\0', sedflg = '\0', vapflg = '\0', smrflg = '\0', resinflg = '\0', tbcflg = '\0',
       resumflg = '\0', contflg = '\0', routeflg = '\0', crseflg = '\0', ensimflg = '\0',
       kenueflg = '\0', picflg = '\0', wetflg = '\0', modelflg = '\0', shdflg = '\0', trcflg = '\0',
       hdrflg = '\0', frcflg = '\0', initflg = '\0', grdflg = '\0', ntrlflg = '\0', nudgeflg = '\0',
       resetflg = '\0', flowresetflg = '\0', lakeflg = '\0', iceflg = '\0', icerivflg = '\0',
       icelakeflg = '\0', divertflg = '\0', pafflg = '\0', fliflg = '\0', tb0flg = '\0',
       xmlflg = '\0', nbsflg = '\0', fewsflg = '\0', netcdfoutflg = '\0', writestr = '\0';

  // Input-file names, slots 1 to 100 of 60 characters.
  Array1<std::string> INFLN;
};

}  // namespace kv
