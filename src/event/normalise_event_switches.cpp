#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "event/read_evt_phases.h"
#include "rundata/log_unit.h"
#include "rundata/switch_tests.h"
#include "toolkit/field_editor.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {


using S = EventSettings;
using F = FirstEventSwitches;

// A switch copy whose case and blank are folded, with the upper-case letters
// that become lower case (besides N, and the blank that becomes "n").
struct FoldedSwitch {
  char S::*runWide = nullptr;  // the run-wide copy, or
  char F::*first = nullptr;    // the first event's copy
  std::string_view letters = "Y";
};

constexpr FoldedSwitch W(char S::*m, std::string_view letters = "Y") { return {m, nullptr, letters}; }
constexpr FoldedSwitch E(char F::*m, std::string_view letters = "Y") { return {nullptr, m, letters}; }

// sedflg, routeflg, wetflg, modelflg, trcflg and frcflg are folded in the
// first event's copy only: their run-wide copies stay as the file gave them.
constexpr std::array<FoldedSwitch, 33> kFoldedSwitches{{
    W(&S::snwflg),       E(&F::snwflg),       E(&F::sedflg),     W(&S::vapflg),      W(&S::smrflg, "YTD"),
    W(&S::resinflg),     W(&S::resumflg, "YS"), W(&S::tbcflg),   W(&S::contflg),     E(&F::routeflg),
    W(&S::crseflg),      W(&S::ensimflg),     W(&S::picflg),     E(&F::wetflg),      E(&F::modelflg, "RID"),
    W(&S::shdflg),       E(&F::trcflg),       E(&F::frcflg),     W(&S::grdflg),      W(&S::ntrlflg),
    W(&S::nudgeflg),     W(&S::flowresetflg), W(&S::pafflg),     W(&S::fliflg),      W(&S::lakeflg),
    W(&S::iceflg),       W(&S::icerivflg),    W(&S::icelakeflg), W(&S::tb0flg),      W(&S::xmlflg),
    W(&S::nbsflg),       W(&S::fewsflg),      W(&S::netcdfoutflg),
}};

// A switch kept from the first event for the events that follow it.
struct KeptSwitch {
  char S::*runWide;
  char F::*first;
};

constexpr std::array<KeptSwitch, 18> kKeptSwitches{{
    {&S::snwflg, &F::snwflg},         {&S::wetflg, &F::wetflg},       {&S::trcflg, &F::trcflg},
    {&S::sedflg, &F::sedflg},         {&S::frcflg, &F::frcflg},       {&S::routeflg, &F::routeflg},
    {&S::modelflg, &F::modelflg},     {&S::resinflg, &F::resinflg},   {&S::divertflg, &F::divertflg},
    {&S::pafflg, &F::pafflg},         {&S::ntrlflg, &F::ntrlflg},     {&S::lakeflg, &F::lakeflg},
    {&S::iceflg, &F::iceflg},         {&S::icerivflg, &F::icerivflg}, {&S::icelakeflg, &F::icelakeflg},
    {&S::tb0flg, &F::tb0flg},         {&S::xmlflg, &F::xmlflg},       {&S::netcdfoutflg, &F::netcdfoutflg},
}};

// The letter mark that the first event's value `c` of switch `copy` sets:
// "a" for an a or A of ensimflg, grdflg, ntrlflg and smrflg (the letter
// stands for "y"), "j" for a j or J of ensimflg (the Kenue format); the zero
// character when it sets none.
char letter_mark(char S::*copy, char c) {
  const bool lettered = copy == &S::ensimflg || copy == &S::grdflg || copy == &S::ntrlflg || copy == &S::smrflg;
  if (lettered && (c == 'a' || c == 'A')) return 'a';
  if (copy == &S::ensimflg && (c == 'j' || c == 'J')) return 'j';
  return '\0';
}

// A switch copy's character after the case and blank folding: its upper-case
// letters among `f.letters` to lower case, then N to n, then a blank to n.
char folded(const FoldedSwitch& f, char c) {
  if (c >= 'A' && c <= 'Z' && f.letters.find(c) != std::string_view::npos) c = static_cast<char>(c - 'A' + 'a');
  if (c == 'N') c = 'n';
  if (c == ' ') c = 'n';
  return c;
}

bool outside_shift_bounds(float shift) { return shift < -0.01f || shift > 0.01f; }

// The first event's switches, report interval and letter marks.
void keep_first_event(RunState& rs) {
  FirstEventSwitches& first = rs.firstEvent;
  first.snwflg = rs.snwflg;
  first.wetflg = rs.wetflg;
  first.trcflg = rs.trcflg;
  first.sedflg = rs.sedflg;
  first.frcflg = rs.frcflg;
  first.routeflg = rs.routeflg;
  first.modelflg = rs.modelflg;

  // Reports every 24 hours for the forecast (nbs) output.
  if (!kNbsflgN(rs.nbsflg) && rs.deltat_report != 24) {
    for (const char* text : {"Warning: deltat_report set to 24", "Warning: because nbsflg = y"})
      rs.units.write_line(kLogUnit, (FreeLine() << text).str());
    for (const char* text : {"Warning: deltat_report set to 24", "Warning: because nbsflg = y"})
      rs.console.line((FreeLine() << text).str());
    rs.deltat_report = 24;
  }

  first.deltat_report = rs.deltat_report;
  first.resinflg = rs.resinflg;
  first.divertflg = rs.divertflg;
  first.pafflg = rs.pafflg;
  first.ntrlflg = rs.ntrlflg;
  first.lakeflg = rs.lakeflg;
  first.iceflg = rs.iceflg;
  first.icerivflg = rs.icerivflg;
  first.icelakeflg = rs.icelakeflg;
  first.tb0flg = rs.tb0flg;
  first.xmlflg = rs.xmlflg;
  first.netcdfoutflg = rs.netcdfoutflg;

  if (const char mark = letter_mark(&S::ensimflg, rs.ensimflg)) rs.ensimflgMark = mark;
  if (const char mark = letter_mark(&S::grdflg, rs.grdflg)) rs.grdflgMark = mark;
  if (const char mark = letter_mark(&S::ntrlflg, rs.ntrlflg)) first.ntrlflg = mark;
  if (const char mark = letter_mark(&S::smrflg, rs.smrflg)) rs.smrflgMark = mark;
}

// A later event runs with the first event's switches and report interval.
void restore_first_event(RunState& rs) {
  for (const KeptSwitch& k : kKeptSwitches) rs.*(k.runWide) = rs.firstEvent.*(k.first);
  rs.deltat_report = rs.firstEvent.deltat_report;
  if (rs.firstEvent.ntrlflg == 'a') rs.ntrlflg = 'a';
}

// Upper-case letters to lower case, then N to n, then a blank to n; each
// copy is folded on its own.
void fold_switches(RunState& rs) {
  for (const FoldedSwitch& f : kFoldedSwitches) {
    char& c = f.runWide != nullptr ? rs.*(f.runWide) : rs.firstEvent.*(f.first);
    c = folded(f, c);
  }
}

void check_switch_combinations(RunState& rs) {
  if (!kFirstEventModelflgN(rs.firstEvent.modelflg) && kInitflgY(rs.initflg)) {
    rs.console.line((FreeLine() << "In the event file: initflg can not be `y`").str());
    rs.console.line((FreeLine() << "if the modelflg = not `n`").str());
    rs.console.line((FreeLine() << "i.e. if the modelflg = `i`, `r` or `l`").str());
    rs.console.line("");
    stop_run("Program aborted in rdevt @ 257");
  }
}

void set_ice_switches(RunState& rs) {
  if (!kModelflgN(rs.modelflg)) rs.iceflg = 'n';
  if (!kModelflgN(rs.modelflg)) rs.icerivflg = 'n';
  if (kIcerivflgY(rs.icerivflg)) rs.iceflg = 'y';
  if (kIceflgY(rs.iceflg)) rs.icerivflg = 'y';
}

void check_routing(RunState& rs) {
  if (kRouteflgY(rs.routeflg) && !kModelflgN(rs.modelflg)) {
    // Free-format lines: the texts' own leading blanks follow the line's.
    rs.console.line("");
    rs.console.line((FreeLine() << " You can not have the routeflg = y AND").str());
    rs.console.line((FreeLine() << " the modelflg = r, i or l ").str());
    rs.console.line("");
    rs.console.line((FreeLine() << " Please pick one or the other as \"n\"").str());
    rs.console.line((FreeLine() << "   and try again. Sorry.").str());
    rs.console.line("");
    stop_run(" Program aborted in rdevt @ 198");
  }
}

void set_precip_scale(RunState& rs, float& precipScale, bool firstEvent) {
  rs.console.line((FreeLine() << rs.precipScaleFactor << precipScale).str());
  if (firstEvent) {
    if (rs.precipScaleFactor != 0.0f) {
      rs.savedPrecipScale = rs.precipScaleFactor;
      precipScale = rs.precipScaleFactor;
    } else {
      rs.savedPrecipScale = 0.0f;
      if (precipScale < 1.0e-5f) precipScale = 1.0f;
    }
  } else if (rs.savedPrecipScale > 0.0f) {
    precipScale = rs.savedPrecipScale;
  }
  if (precipScale < 1.0e-5f) precipScale = 1.0f;
  rs.console.line((FreeLine() << rs.precipScaleFactor << precipScale).str());
}

void set_snow_scale(RunState& rs, bool firstEvent) {
  if (firstEvent) rs.savedSnowScale = rs.snowScaleFactor > 0.0f ? rs.snowScaleFactor : 0.0f;
  if (rs.eventSnowScaleFactor != 0.0f && rs.savedSnowScale != 0.0f) {
    rs.console.line((FreeLine() << "Warning").str());
    rs.console.line((FreeLine() << ":eventsnowscalefactor" << rs.eventSnowScaleFactor).str());
    rs.console.line((FreeLine() << ":snowscalefactor     " << rs.savedSnowScale).str());
    rs.console.line((FreeLine() << ":eventsnowscalefactor will be ignored").str());
    rs.console.line((FreeLine() << "To use this factor, :snowscalefactor must be 0.0").str());
    rs.console.line((FreeLine() << ":snowscalefactor will be used if you proceed").str());
    rs.console.pause("hit enter to continue - @ 1192; Ctrl C to abort");
  }
  if (rs.savedSnowScale > 0.0f) {
    rs.eventSnowScaleFactor = rs.savedSnowScale;
    rs.units.write_line(kLogUnit, (FreeLine() << "Info: snow precip scaled by " << rs.eventSnowScaleFactor).str());
    rs.units.write_line(kLogUnit, (FreeLine() << "Info: as set in evt #1 :snowscalefactor").str());
    rs.units.write_line(kLogUnit, (FreeLine() << "Info: this will over write :eventsnowscalefacto").str());
  }
}

void set_temperature_shift(RunState& rs, bool firstEvent) {
  if (firstEvent) {
    if (outside_shift_bounds(rs.event.tempScaleFactor)) {
      rs.savedTempShift = rs.event.tempScaleFactor;
      rs.units.write_line(kLogUnit, (FreeLine() << "Info: all temps modified by " << rs.savedTempShift).str());
    } else {
      rs.savedTempShift = 0.0f;
    }
  }
  if (outside_shift_bounds(rs.eventTempScaleFactor)) {
    rs.units.write_line(kLogUnit, (FreeLine() << "Info: temps for event #" << rs.eventNumber << "changed by "
                                             << rs.eventTempScaleFactor).str());
  } else {
    rs.eventTempScaleFactor = rs.savedTempShift;
  }
}

}  // namespace

namespace {

// The value `written` of the switch `field` as its folded copy holds it (the
// run-wide copy folded in place, after the letter that stands for another
// value, or the first event's copy); none for a switch without such a copy.
std::optional<char> folded_copy(char EventParam::*field, char written) {
  char S::*const copy = run_wide_switch(field);
  if (copy == nullptr) return std::nullopt;
  for (const FoldedSwitch& f : kFoldedSwitches) {
    if (f.runWide != copy) continue;
    char c = written;
    const char mark = letter_mark(copy, c);
    if (mark == 'a') c = 'y';
    if (mark == 'j') c = 'j';
    return folded(f, c);
  }
  for (const KeptSwitch& k : kKeptSwitches) {
    if (k.runWide != copy) continue;
    for (const FoldedSwitch& f : kFoldedSwitches)
      if (f.first == k.first) return folded(f, written);
  }
  return std::nullopt;
}

}  // namespace

std::string switch_meaning_key(char EventParam::*field, char written) {
  // A Kenue switch stands for the EnSim switch.
  if (field == &EventParam::kenueflg) field = &EventParam::ensimflg;
  const std::optional<char> foldedValue = folded_copy(field, written);
  // What each test of the first event's value gives.
  std::string key;
  for (const SwitchTest& test : kSwitchTests) {
    if (test.field != field || test.copy == SwitchCopyRead::LaterEvents) continue;
    const char value = test.copy == SwitchCopyRead::Folded ? foldedValue.value_or(written) : written;
    key += test(value) ? 'y' : 'n';
  }
  if (!key.empty()) return key;
  // A switch the run never tests, which the model reads further: by the value
  // of its folded copy, or as written where no copy is folded.
  return std::string(1, foldedValue.value_or(written));
}

void NORMALISE_EVENT_SWITCHES(RunState& rs, float& precipScale) {
  const bool firstEvent = rs.eventNumber == 1;
  if (firstEvent)
    keep_first_event(rs);
  else
    restore_first_event(rs);

  // The letter a stands for "y" (j for the Kenue format of ensimflg).
  if (rs.ensimflgMark == 'a') rs.ensimflg = 'y';
  if (rs.ensimflgMark == 'j') rs.ensimflg = 'j';
  if (rs.grdflgMark == 'a') rs.grdflg = 'y';
  if (rs.firstEvent.ntrlflg == 'a') rs.ntrlflg = 'y';
  if (rs.smrflgMark == 'a') rs.smrflg = 'y';

  fold_switches(rs);
  check_switch_combinations(rs);

  if (rs.firstCall) {
    rs.runStartYear = rs.year;
    rs.runStartMonth = rs.month;
    rs.runStartDay = rs.day;
    rs.runStartHour = rs.hour;
    rs.fewsflgOn = kFewsflgY(rs.fewsflg);
  }

  set_ice_switches(rs);
  if (firstEvent) check_routing(rs);
  set_precip_scale(rs, precipScale, firstEvent);
  set_snow_scale(rs, firstEvent);
  set_temperature_shift(rs, firstEvent);

  // A later event cannot resume from a saved state.
  if (!firstEvent && !kResumflgN(rs.resumflg)) {
    for (const char* text : {"WARNING:", ":resumflg set to n for the events after the first"}) {
      rs.console.line((FreeLine() << text).str());
      rs.units.write_line(kLogUnit, (FreeLine() << text).str());
    }
    rs.resumflg = 'n';
  }
  rs.firstCall = false;
}

}  // namespace kv
