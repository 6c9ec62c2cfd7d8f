// File-name helpers of the event file reader: the file type of a name in the
// file-name list, and a new name derived from another slot with a new type.
#pragma once

#include <cstdint>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

// Scans FLN(fileSlot) up to its first "." (at most 225 characters) and sets
// rs.CHARS (the name up to and including the "."), rs.filetype (the three
// characters after it) and rs.filename_length (the scan count plus 3).
void FIND_FILETYPE(RunState& rs, std::int32_t fileSlot);

// Sets FLN(newSlot) to a blank followed by the root of FLN(fileSlot), "_",
// its old type, "." and the first three characters of `EXT`, cut to 30
// characters; logs the type and announces the new name on the console.
void CREATE_FILENAME(RunState& rs, std::int32_t fileSlot, std::int32_t newSlot, std::string_view EXT);

}  // namespace kv
