#include <array>
#include <cmath>
#include <limits>

#include "event/filecode.h"
#include "event/read_evt_phases.h"
#include "rundata/log_unit.h"
#include "rundata/switch_tests.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

constexpr int kEventUnit = 99;
constexpr int kDateLogUnit = 63;
constexpr int kDailyDiffSlot = 60;

// Day of the year of the first day of each month over two consecutive years
// of 365 days.
constexpr std::array<std::int32_t, 24> JU_MON{1,   32,  60,  91,  121, 152, 182, 213, 244, 274, 305, 335,
                                              366, 397, 425, 456, 486, 517, 547, 578, 609, 639, 670, 700};

// A record switch and its run-wide copy.
struct SwitchCopy {
  char EventParam::*field;
  char EventSettings::*copy;
};

using P = EventParam;
using S = EventSettings;

// The switches copied at every event (nudgeflg only at the first).
constexpr std::array<SwitchCopy, 33> kSwitchCopies{{
    {&P::snwflg, &S::snwflg},         {&P::sedflg, &S::sedflg},       {&P::vapflg, &S::vapflg},
    {&P::smrflg, &S::smrflg},         {&P::resinflg, &S::resinflg},   {&P::tbcflg, &S::tbcflg},
    {&P::resumflg, &S::resumflg},     {&P::contflg, &S::contflg},     {&P::routeflg, &S::routeflg},
    {&P::crseflg, &S::crseflg},       {&P::ensimflg, &S::ensimflg},   {&P::picflg, &S::picflg},
    {&P::wetflg, &S::wetflg},         {&P::modelflg, &S::modelflg},   {&P::shdflg, &S::shdflg},
    {&P::trcflg, &S::trcflg},         {&P::frcflg, &S::frcflg},       {&P::initflg, &S::initflg},
    {&P::grdflg, &S::grdflg},         {&P::ntrlflg, &S::ntrlflg},     {&P::flowresetflg, &S::flowresetflg},
    {&P::divertflg, &S::divertflg},   {&P::pafflg, &S::pafflg},       {&P::fliflg, &S::fliflg},
    {&P::lakeflg, &S::lakeflg},       {&P::iceflg, &S::iceflg},       {&P::icerivflg, &S::icerivflg},
    {&P::icelakeflg, &S::icelakeflg}, {&P::tb0flg, &S::tb0flg},       {&P::xmlflg, &S::xmlflg},
    {&P::nbsflg, &S::nbsflg},         {&P::fewsflg, &S::fewsflg},     {&P::netcdfoutflg, &S::netcdfoutflg},
}};

}  // namespace

char EventSettings::*run_wide_switch(char EventParam::*field) {
  if (field == &P::nudgeflg) return &S::nudgeflg;
  for (const SwitchCopy& s : kSwitchCopies)
    if (s.field == field) return s.copy;
  return nullptr;
}

namespace {

// Day of the year on which the event starts. Only months 1 to 24 have a
// table entry; any other month (0 when the file gives none) gives day 0.
// A day so large that the sum leaves the 32-bit range gives day 0 as well.
std::int32_t start_day_of_year(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (month < 1 || month > 24) return 0;
  std::int64_t start = std::int64_t{JU_MON[static_cast<std::size_t>(month - 1)]} + day - 1;
  if (year % 4 == 0 && month >= 3) ++start;
  if (start < std::numeric_limits<std::int32_t>::min() || start > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(start);
}

// Hours of data truncated toward zero; a value beyond the 32-bit range is
// held at its nearest end, and NaN gives 0.
std::int32_t truncate_hours(float hours) {
  if (std::isnan(hours)) return 0;
  if (hours >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (hours <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(hours);
}

// Copies slot `slot` of the record's file names into FLN with its file type.
void copy_file_slot(RunState& rs, std::int32_t slot) {
  rs.FLN(slot) = fixed(rs.event.INFLN(slot), RunCommon::kFileNameLength);
  FIND_FILETYPE(rs, slot);
  rs.FLTYPE(slot) = rs.filetype;
}

}  // namespace

void COPY_EVENT_SETTINGS(RunState& rs, float& rainConv, float& precipScale, std::array<float, 16>& SMC5,
                         std::int32_t& rainHours, std::int32_t& flowHours) {
  const EventParam& event = rs.event;
  const bool firstEvent = rs.eventNumber == 1;

  rs.startDateText = LineBuilder()
                         .integer(event.year, 4)
                         .literal("/")
                         .integer(event.month, 2)
                         .literal("/")
                         .integer(event.day, 2)
                         .str();
  if (rs.iopt > 0) rs.units.write_line(kDateLogUnit, rs.startDateText);
  rs.year = event.year;
  rs.month = event.month;
  rs.day = event.day;
  rs.hour = event.hour;
  rs.startDayOfYear = start_day_of_year(rs.year, rs.month, rs.day);

  SMC5.fill(event.intSoilMoisture);
  rainConv = event.rainConvFactor;
  precipScale = event.eventPrecipScaleFactor;
  rs.precipScaleFactor = event.precipScaleFactor;
  rs.eventSnowScaleFactor = event.eventSnowScaleFactor;
  rs.snowScaleFactor = event.snowScaleFactor;
  rs.eventTempScaleFactor = event.eventTempScaleFactor;
  rs.disaggregate = event.disaggregate;
  rainHours = truncate_hours(event.hoursRainData);
  flowHours = truncate_hours(event.hoursFlowData);
  rs.deltat_report = event.deltat_report;
  rs.noeventstofollow = event.noeventstofollow;

  for (const SwitchCopy& s : kSwitchCopies) rs.*(s.copy) = event.*(s.field);
  if (firstEvent) rs.nudgeflg = event.nudgeflg;
  if (kWritestrY(event.writestr)) rs.writestrOn = true;
  if (rs.firstCall) {
    if (kResetflgY(event.resetflg)) rs.resetflgOn = true;
    if (kHdrflgY(event.hdrflg)) rs.hdrflgWord = "y   ";
  }

  // A later event names its own watershed file only when shdflg asks for it.
  if (firstEvent || kShdflgY(rs.shdflg)) copy_file_slot(rs, 1);
  for (std::int32_t slot = 2; slot <= 60; ++slot) copy_file_slot(rs, slot);
  for (std::int32_t slot = 62; slot <= 65; ++slot) copy_file_slot(rs, slot);
  copy_file_slot(rs, 68);

  const bool dailyDiff = rs.units.exists(trimmed(rs.FLN(kDailyDiffSlot)));
  if (rs.firstCall) {
    if (dailyDiff) {
      rs.dailyDiffSeen = true;
      rs.dailyDiffFound = true;
    }
  } else if (rs.dailyDiffSeen && !dailyDiff) {
    rs.console.line("");
    rs.console.line((FreeLine() << "daily differences found for previous event(s) but").str());
    rs.console.line((FreeLine() << "no this one. Not a good idea so program terminated").str());
    stop_run("Program aborted in read_evt @ L727");
  }

  if (firstEvent) {
    rs.firstEventMonth = rs.month;
    rs.firstEventShedFile = rs.FLN(1);
    rs.firstEventParFile = rs.FLN(2);
    rs.firstEventMark = 'y';
    rs.spinupevents = event.spinupevents;
  }

  if (rs.numa != 0) {
    rs.trcflg = 'n';
    rs.frcflg = 'n';
  }
  if (rs.numa <= 0) rs.units.write_line(kResultUnit, " Input files from event.evt");
  rs.leapYearMark = rs.year % 4 == 0 ? '1' : '0';
  rs.units.close(kEventUnit, true);
}

}  // namespace kv
