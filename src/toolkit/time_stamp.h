// Time stamps and the ":frame" lines of ENSIM r2c files. A frame line carries
// two frame numbers and a time stamp, the latter double-quoted when it holds
// the blank between date and time:
//
//   :Frame 3 3 "2004/01/01 03:00:00.000"
//
// A time stamp is an optional date "year/month/day" followed by at least one
// blank, then the hour and ":", then optionally the minute, ":" and the
// second, which may carry "." and a fraction. No field is checked against the
// calendar or the clock: whatever integer the text holds is stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/console.h"
#include "toolkit/text_units.h"

namespace kv {

struct TimeStamp {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  // The digits after the decimal point of the seconds, read as an integer
  // ("000" gives 0, "5" gives 5, "250" gives 250).
  std::int32_t fraction = 0;
};

struct FrameRecord {
  TimeStamp timeStamp;
  std::int32_t frameNumber = 0;
  std::int32_t frameNumber2 = 0;
  std::int32_t spareInt1 = 0;  // kept in the record; nothing sets or reads it
  std::int32_t spareInt2 = 0;
  std::string spareText = std::string(5, ' ');
};

// Where a malformed time stamp is reported: the console, the log (unit
// `logUnit` of `units`), and the "file:line" that a run-time error names (may
// be empty; as Units::where gives it, the name's control bytes escaped;
// written as given).
struct TimeLineContext {
  Console& console;
  Units& units;
  int logUnit;
  std::string_view where;
};

// All seven fields to 0.
void INITTIMESTAMP(TimeStamp& ts);
// The time stamp to 0, the spare fields to 0 and blanks; the frame numbers
// are left as they are.
void INITFRAMERECORD(FrameRecord& frame);

// A ":frame" line: the keyword (folded to lower case by the caller, only its
// first keyLen characters compared, exactly) and the rest of the line.
// Returns 0 for any other keyword (nothing changes), -1 when the rest holds
// fewer than three words or the third is not a complete time stamp, 1 when
// both frame numbers and the time stamp were stored. Each frame number split
// off replaces `subString` by the text after it, so after a full line it
// holds the text from the time stamp on. A frame number that is no integer
// is a run-time error.
int PARSEFRAMELINE(FrameRecord& frame, std::string_view KEYWORD, std::int32_t keyLen,
                   std::string& subString, const TimeLineContext& context);

// Reads a time stamp from `text` (its first 32768 characters) into `ts`.
// Returns 1 when the hour was reached, 0 when a separator the form needs is
// missing. Each field is stored as soon as it is read; fields the text does
// not reach keep their values, also when the result is 0. A year, month, day
// or hour that is no integer stops the run ("Program aborted in EF_module @
// 1412" / 1434 / 1451 / 1472) after lines on the log and the console; a bad
// minute, second or fraction is a run-time error.
int PARSETIMESTAMP(TimeStamp& ts, std::string_view text, const TimeLineContext& context);

// The span between two time stamps in hours: not worked out, always 0.
std::int32_t TIMESPANHOURS(const TimeStamp& stampA, const TimeStamp& stampB);

}  // namespace kv
