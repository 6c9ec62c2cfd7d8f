// An input file whose name is a folder: the opening is refused, and the
// messages that follow (a status code, or "Error opening ...") do not say
// why. The warning names it, the same way for the event, watershed and
// parameter file, before those messages.
#pragma once

#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// The opening of `name` (as given to the units) has just been refused: when
// the name is a folder, warns "<file>: is a folder, not a file" with the file
// named as the reader names it (`fileName`) and returns true. A device or any
// other refusal gets no word.
bool warn_if_folder(RunState& rs, std::string_view name, std::string_view fileName);

}  // namespace kv
