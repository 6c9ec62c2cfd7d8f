// Warnings of the event file reader about lines that read, but not as they
// were meant: keyword lines taken as (part of) a chained event name, a
// watershed or parameter file name of which the run opens another name than
// the one written (folders dropped at a "/", the words before a blank
// dropped, a long name cut), a watershed or parameter file name that no
// line sets, a CR alone inside a line that hides a keyword line or spoils
// the line's own value, and a keyword joined to its value by a comma. Each
// goes to the console and the log and names the event file, and the line
// where there is one; none changes what is read or stored.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "event/event_param.h"
#include "rundata/run_state.h"

namespace kv {

// A record of the event file as the reader took it.
struct TakenRecord {
  std::string where;  // "file:line"
  long line = 0;
  std::string text;
};

// `record` (line `where`) was taken as a chained event name after
// ":noeventstofollow <count>": warns when it is a keyword line (its first
// character after blanks and tabs is ":"), which is then not read as one.
void warn_keyword_taken_as_name(RunState& rs, std::string_view record, const std::string& where,
                                std::int32_t count);

// The records that the one free-format item after ":noeventstofollow
// <count>" took, in file order: blank records, the record the item begins on
// and, when the item is a quoted text that its line does not close, every
// record up to the closing quote (`closed` false when the file ended first).
// Warns for each keyword line among them, none of which is read as one.
void warn_records_taken_as_name(RunState& rs, const std::vector<TakenRecord>& taken, std::int32_t count,
                                bool closed);

// The line that set a file name the run opens (the watershed or the
// parameter file name).
struct FileNameLine {
  std::string where;    // "file:line"
  long line = 0;
  std::string keyword;  // folded to lower case
  std::string written;  // the value as the line gives it, with its quotes
  StoredFileName stored;
};

// The lines that set the file names the run opens, by slot, while the event
// file is read: a later line that sets a slot takes the place of the earlier.
struct FileNamesInForce {
  std::map<int, FileNameLine> lines;

  // `value` is the rest of the line after `keyword`, left-adjusted.
  void set(const StoredFileName& stored, std::string_view keyword, std::string_view value, const std::string& where,
           long line);
};

// `record` (line `where`, as read) holds a CR alone with text after it or a
// NUL byte: warns, before the line is read, of the CR when what it hides is
// a keyword line, or when it lies inside the line's keyword or inside the
// part of its value that the line stores (all of a number or a name, a
// switch's first character), which then holds it; of the NUL byte when the
// line shows as a keyword line.
void warn_event_line_bytes(RunState& rs, std::string_view record, const std::string& where);

// `keyword`, a keyword line's first word as written, is no keyword of the
// event file: warns, before the stop for an unknown keyword, when it is a
// keyword joined to its value by a comma (":parfilename,basin\x.csv").
void warn_keyword_joined_by_comma(RunState& rs, std::string_view keyword, const std::string& where);

// After the event file `eventFile` has been read: warns, in line order, for
// each file name in force whose name opened (now in the record's slot) is not
// the name written, with the name as written, the name opened and why. A name
// written with "/" whose folders are only "." opens the same file and gets
// none. Then warns for the watershed or parameter file name that no line set,
// which stays "dummy".
void warn_file_names_in_force(RunState& rs, const FileNamesInForce& names, std::string_view eventFile);

}  // namespace kv
