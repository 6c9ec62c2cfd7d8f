// Numbered I/O units in the manner the model's readers and writers use them:
// open an existing file by name, read a line with a status, step back one
// line, rewind, test for the end, close with keep or delete; write lines to a
// unit that was never opened and they land in "fort.NN". A line written to a
// unit becomes its last line (what followed is discarded); opening and
// rewinding discard nothing. A CR LF line end reads as LF, a UTF-8 byte-order
// mark at the start of a file opened for reading only reads as nothing (line 1
// is still the line it begins), and a backslash in a file name opens as "/".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/file_system.h"

namespace kv {

class Units {
 public:
  explicit Units(FileSystem& fs);
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // The name as the file system sees it: trailing blanks dropped, "\" as "/",
  // and taken as far as a NUL byte in it, as the system takes a name (a name
  // read from an input file may hold one: its line is warned about).
  static std::string file_system_name(std::string_view name);

  // Existence test.
  bool exists(std::string_view name);
  // True when the name is a folder, which no opening accepts as a file.
  bool is_folder(std::string_view name);

  // Connects `unit` to an existing file for reading, positioned at its first
  // line. Returns 0 or the failure status (missing, not a regular file, denied).
  int open_read(int unit, std::string_view name);
  // Connects `unit` to a file for reading and writing, created when missing,
  // positioned at its first line, nothing discarded. Returns 0 or the status.
  int open_readwrite(int unit, std::string_view name);

  bool is_open(int unit) const;

  // Reads the next line into `line` (without its line end). Returns 0, -1 at
  // the end of the file, or a positive status on a read error.
  int read_line(int unit, std::string& line);
  // As read_line, without a copy: `line` views the unit's own storage and
  // stays valid until the next operation on the unit.
  int read_line(int unit, std::string_view& line);
  // As read_line; the end of the file or an error is a run-time error naming
  // the file and line.
  void read_line_or_fail(int unit, std::string& line);

  // The first bytes of the file on `unit` (after a UTF-8 byte-order mark),
  // before its first line is read: as far as its first line end and at
  // least kUtf16LeastSample bytes (text_shape.h), or as many as the unit's
  // buffer holds. `whole` is set when they are the whole file.
  // Reading the unit afterwards begins with these bytes, as if never looked
  // at. Only for a unit opened for reading whose first line is still unread.
  std::string_view head(int unit, bool& whole);

  // True when no further line can be read from the unit.
  bool at_end(int unit);
  // Steps back one line: the line read last is read again. Returns false when
  // there is no line to step back over.
  bool backspace(int unit);
  // Positions the unit at its first line.
  void rewind(int unit);

  // Writes `text` as a line at the unit's position; it becomes the last line.
  // A unit that is not connected is connected to "fort.NN" first. A failed
  // write is a run-time error.
  void write_line(int unit, std::string_view text);

  // Disconnects the unit; with keep false the file is deleted.
  void close(int unit, bool keep = true);

  // The name the unit was opened with (as given), "" when not connected.
  std::string file_name(int unit) const;
  // The number of the line read last (0 before the first read).
  long line_number(int unit) const;
  // "name:line" for messages about the line read last, control bytes of the
  // name written as escapes.
  std::string where(int unit) const;

 private:
  struct Unit;
  Unit* find(int unit) const;
  Unit& require(int unit) const;

  FileSystem& fs_;
  std::map<int, std::unique_ptr<Unit>> units_;
};

}  // namespace kv
