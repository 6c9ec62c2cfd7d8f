// Warnings for the user about input that reads, but not as it was meant: one
// free-format line "Warning: <what>" on the console and the same line in the
// log (unit 98, "fort.98"). A warning changes nothing that is read or stored.
#pragma once

#include <string_view>

#include "toolkit/console.h"
#include "toolkit/text_units.h"

namespace kv {

// Writes " Warning: <what>" to the console and to unit 98.
void warn(Console& console, Units& units, std::string_view what);

}  // namespace kv
