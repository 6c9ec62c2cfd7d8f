// The event record: everything one event file says (start date, report
// interval, chained and spin-up event counts, soil moisture, conversion and
// scale factors, 38 one-character switches and 100 input-file names), with its
// initialiser and the keyword parser that stores one keyword line's value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/arrays.h"
#include "toolkit/console.h"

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

// Resets the start date and hour to 0, the report interval to 1 and the
// spin-up events to 0; every other field keeps what it holds.
void INITEVENTPARAM(EventParam& event);

// What a ":basinfilename" or ":parfilename" line stored: the INFLN slot that
// received the name, the value's first word as split from the line (quotes
// removed, at most 128 characters) and the root taken of it (its part after
// the last blank or "/"), of which the slot keeps the first 60 characters.
// Slot 0 when the line stored nothing (no value, or one that leaves the slot
// as it was).
struct StoredFileName {
  int slot = 0;
  std::string word;
  std::string root;
};

// Stores the value of one keyword line in the field the keyword names.
// `KEYWORD` holds the keyword with its ":" (folded to lower case), compared
// over its first `keyLen` characters; `subString` is the rest of the line.
// Returns 1 when a value was found (stored, or ignored for the two wind
// keywords), -1 when the line gives no value (nothing stored). A keyword that
// is not an event keyword stops the run. A malformed number is a run-time
// error whose message begins with `where` (the file and line being read).
// The lines about an unknown keyword go to `console`. When `stored` is given
// and the line stored a watershed or parameter file name, it says what.
int PARSEEVENTPARAM(Console& console, EventParam& event, std::string_view KEYWORD, int keyLen,
                    std::string_view subString, const std::string& where = "event file",
                    StoredFileName* stored = nullptr);

// How the event file reader treats a keyword the parser knows.
enum class EventKeywordRoute {
  Unknown,    // not an event keyword
  Routed,     // handed to the parser; a missing value passes without a message
  Checked,    // handed to the parser; a missing value stops the run
  ChainCount  // ":noeventstofollow": the count of the chained event list
};

// The route of a keyword (already folded, trailing blanks not counting).
EventKeywordRoute event_keyword_route(std::string_view keyword);

}  // namespace kv
