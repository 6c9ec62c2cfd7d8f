// The phases of the event file reader after its line loop, each in its own
// file: the event settings taken from the record, then the normalisation and
// checks of the switches and the scale-factor rules.
#pragma once

#include <array>
#include <cstdint>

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

// The value a switch line that gives `written` for the record's switch
// `field` leaves the run with, as the run uses it, so that two lines of one
// switch can be compared: a letter a (or j) that stands for another value
// and the case and blank folding applied where the run reads the switch only
// folded; written as it is where the run reads it before or without folding
// (wetflg, trcflg, sedflg, routeflg, modelflg, frcflg, initflg, divertflg,
// nbsflg); "y" or "n" for the header, reset and structure-file switches,
// which the run tests for y alone.
char switch_as_run_uses(char EventParam::*field, char written);

// Keeps the first event's switches, forces the report interval for nbsflg,
// folds case and blanks of the switch copies, stops on forbidden switch
// combinations, sets the ice switches and the precipitation, snow and
// temperature scales, and ends the first call.
void NORMALISE_EVENT_SWITCHES(RunState& rs, float& precipScale);

}  // namespace kv
