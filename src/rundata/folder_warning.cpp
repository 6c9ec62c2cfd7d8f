/*
 * Warns after a refused opening when the input name is a folder, and returns whether it warned.
 */
#include "rundata/folder_warning.h"

#include <string>

#include "rundata/warning.h"

namespace kv {

bool warn_if_folder(RunState& rs, std::string_view name, std::string_view fileName) {
  // Any other refusal returns false and writes nothing.
  if (!rs.units.is_folder(name)) return false;
  warn(rs, std::string(fileName) + ": is a folder, not a file");
  return true;
}

}  // namespace kv
