// Warnings of the event file reader about lines that read, but not as they
// were meant: a keyword line taken as a chained event name, and a file name
// whose folders the "/" dropped. Each goes to the console and the log and
// names the event file and the line; none changes what is read or stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "event/event_param.h"
#include "rundata/run_state.h"

namespace kv {

// `record` (line `where`) was taken as a chained event name after
// ":noeventstofollow <count>": warns when it is a keyword line (its first
// character after blanks and tabs is ":"), which is then not read as one.
void warn_keyword_taken_as_name(RunState& rs, std::string_view record, const std::string& where,
                                std::int32_t count);

// `keyword` on line `where` gave a file name written with "/", of which only
// the part after the last "/" is kept: warns with the name as written, the
// name opened and the same name written with "\", unless the folders dropped
// are only "." (the same file).
void warn_dropped_folders(RunState& rs, std::string_view keyword, const DroppedFolders& dropped,
                          const std::string& where);

}  // namespace kv
