// The event record's initialiser and the keyword parser that stores one
// keyword line's value in the record (rundata/event_record.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rundata/event_record.h"
#include "toolkit/console.h"

namespace kv {

// Resets the start date and hour to 0, the report interval to 1 and the
// spin-up events to 0; every other field keeps what it holds.
void INITEVENTPARAM(EventParam& event);

// What a ":basinfilename" or ":parfilename" line stored: the INFLN slot that
// received the name, the value's first word as split from the line (quotes
// removed, at most 128 characters) and the name read from the root taken of
// it (its part after the last blank or "/", without the quotes that enclose
// it), of which the slot keeps the first 60 characters. Slot 0 when the line
// stored no such name.
struct StoredFileName {
  int slot = 0;
  std::string word;
  std::string name;
};

// What one keyword line stored. `stored` is false when the line left every
// field as it was: no value, a value that begins with a comma or a slash, or
// a keyword whose value is kept nowhere. Otherwise `value` is the value the
// keyword's field now holds, as text that is equal for two lines exactly
// when they store the same value (a number as read, so 2 and 2.0 are one
// real; a switch's character; a file name as its slot keeps it). For a
// switch, `switchField` is the record's switch that the line set (nullptr
// for any other keyword).
struct StoredValue {
  bool stored = false;
  std::string value;
  StoredFileName fileName;
  char EventParam::*switchField = nullptr;
};

// Stores the value of one keyword line in the field the keyword names.
// `KEYWORD` holds the keyword with its ":" (folded to lower case), compared
// over its first `keyLen` characters; `subString` is the rest of the line.
// Returns 1 when a value was found (stored, or ignored for the two wind
// keywords), -1 when the line gives no value (nothing stored). A keyword that
// is not an event keyword stops the run. A malformed number is a run-time
// error whose message begins with `where` (the file and line being read).
// The lines about an unknown keyword go to `console`. When `stored` is given
// it says what the line stored.
int PARSEEVENTPARAM(Console& console, EventParam& event, std::string_view KEYWORD, int keyLen,
                    std::string_view subString, const std::string& where = "event file",
                    StoredValue* stored = nullptr);

// How the event file reader treats a keyword the parser knows.
enum class EventKeywordRoute {
  Unknown,    // not an event keyword
  Routed,     // handed to the parser; a missing value passes without a message
  Checked,    // handed to the parser; a missing value stops the run
  ChainCount  // ":noeventstofollow": the count of the chained event list
};

// The route of a keyword (already folded, trailing blanks not counting).
EventKeywordRoute event_keyword_route(std::string_view keyword);

// How much of the value's first word the parser stores for a keyword
// (already folded): the word, its first character (a switch), or nothing
// (a keyword whose value is kept nowhere, or one the parser does not know).
enum class EventValueStored { Word, FirstCharacter, Nothing };
EventValueStored event_value_stored(std::string_view keyword);

}  // namespace kv
