// The tests the run makes of the event file's switches, one constant each,
// and the table of them all. The code that tests a switch calls its constant,
// and two lines of one switch in the event file are compared through the
// table (`switch_meaning_key`, beside the switch folding): two values that
// every test takes alike share one key, so a test added or changed here
// changes both at once.
//
// The letters that stand for another value (a for y in ensimflg, grdflg,
// ntrlflg and smrflg, j for the Kenue format of ensimflg) are part of the
// folding, not tests of their own.
#pragma once

#include <array>
#include <string_view>

#include "rundata/event_record.h"

namespace kv {

// The copy of a switch that a test reads.
enum class SwitchCopyRead {
  AsRead,       // the run-wide copy as the event file gave it, before or without folding
  Folded,       // a copy after the case and blank folding (the run-wide copy folded in
                // place, or the first event's copy)
  LaterEvents,  // a later event's value only: never one of the first event's lines
};

struct SwitchTest {
  char EventParam::*field;  // the switch, by its field of the event record
  SwitchCopyRead copy;
  std::string_view values;  // the values for which the test holds

  constexpr bool operator()(char value) const { return values.find(value) != std::string_view::npos; }
};

// The wetland pair copy, the wetland channel checks and the wetland class
// check run for a lower-case y alone; the parameter reader names a Y where y
// would change the run.
inline constexpr SwitchTest kWetflgY{&EventParam::wetflg, SwitchCopyRead::AsRead, "y"};
inline constexpr SwitchTest kWetflgUpperY{&EventParam::wetflg, SwitchCopyRead::AsRead, "Y"};
// The tracer check runs for a lower-case y alone; Y is named likewise.
inline constexpr SwitchTest kTrcflgY{&EventParam::trcflg, SwitchCopyRead::AsRead, "y"};
inline constexpr SwitchTest kTrcflgUpperY{&EventParam::trcflg, SwitchCopyRead::AsRead, "Y"};
// An initial state cannot be asked for with another model than n.
inline constexpr SwitchTest kInitflgY{&EventParam::initflg, SwitchCopyRead::AsRead, "y"};
inline constexpr SwitchTest kModelflgN{&EventParam::modelflg, SwitchCopyRead::AsRead, "n"};
inline constexpr SwitchTest kFirstEventModelflgN{&EventParam::modelflg, SwitchCopyRead::Folded, "n"};
// Routing and another model than n exclude each other.
inline constexpr SwitchTest kRouteflgY{&EventParam::routeflg, SwitchCopyRead::AsRead, "y"};
// The forecast output forces a 24-hour report interval.
inline constexpr SwitchTest kNbsflgN{&EventParam::nbsflg, SwitchCopyRead::AsRead, "n"};
inline constexpr SwitchTest kIceflgY{&EventParam::iceflg, SwitchCopyRead::Folded, "y"};
inline constexpr SwitchTest kIcerivflgY{&EventParam::icerivflg, SwitchCopyRead::Folded, "y"};
inline constexpr SwitchTest kFewsflgY{&EventParam::fewsflg, SwitchCopyRead::Folded, "y"};
inline constexpr SwitchTest kSmrflgY{&EventParam::smrflg, SwitchCopyRead::Folded, "y"};
inline constexpr SwitchTest kHdrflgY{&EventParam::hdrflg, SwitchCopyRead::AsRead, "yY"};
inline constexpr SwitchTest kResetflgY{&EventParam::resetflg, SwitchCopyRead::AsRead, "yY"};
inline constexpr SwitchTest kWritestrY{&EventParam::writestr, SwitchCopyRead::AsRead, "y"};
// A later event names its own watershed file, and cannot resume.
inline constexpr SwitchTest kShdflgY{&EventParam::shdflg, SwitchCopyRead::LaterEvents, "y"};
inline constexpr SwitchTest kResumflgN{&EventParam::resumflg, SwitchCopyRead::LaterEvents, "n"};

inline constexpr std::array kSwitchTests{
    kWetflgY,    kWetflgUpperY, kTrcflgY,  kTrcflgUpperY, kInitflgY,  kModelflgN, kFirstEventModelflgN,
    kRouteflgY,  kNbsflgN,      kIceflgY,  kIcerivflgY,   kFewsflgY,  kSmrflgY,   kHdrflgY,
    kResetflgY,  kWritestrY,    kShdflgY,  kResumflgN,
};

}  // namespace kv
