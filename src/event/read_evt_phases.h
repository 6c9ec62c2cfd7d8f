// The phases of the event file reader after its line loop, each in its own
// file: the event settings taken from the record, then the normalisation and
// checks of the switches and the scale-factor rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rundata/run_state.h"

namespace kv {

// Turns the event record into the values handed back, the run-wide settings
// and the file-name slots with their types; closes the event file (unit 99).
void COPY_EVENT_SETTINGS(RunState& rs, float& rainConv, float& precipScale, std::array<float, 16>& SMC5,
                         std::int32_t& rainHours, std::int32_t& flowHours);

// The run-wide copy that the switch `field` of the event record is copied
// to; nullptr for a switch without one (kenueflg, hdrflg, resetflg,
// writestr).
char EventSettings::*run_wide_switch(char EventParam::*field);

// A key for the value `written` of the record's switch `field` that two
// values share exactly when the run takes them alike (not a value the run
// uses): what each test the run makes of the first event's value
// gives, on the copy as read and on its folded copy (the tests of
// rundata/switch_tests.h), so that wetflg has three meanings, y, Y and every
// other value, and modelflg keeps n and N apart. A switch the run never tests
// is taken by the value of its folded copy (the case and blank folding, the
// letter a or j that stands for another value), as written where no copy of
// it is folded.
std::string switch_meaning_key(char EventParam::*field, char written);

// Keeps the first event's switches, forces the report interval for nbsflg,
// folds case and blanks of the switch copies, stops on forbidden switch
// combinations, sets the ice switches and the precipitation, snow and
// temperature scales, and ends the first call.
void NORMALISE_EVENT_SWITCHES(RunState& rs, float& precipScale);

}  // namespace kv
