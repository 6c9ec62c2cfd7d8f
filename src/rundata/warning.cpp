/*
 * Builds each warning line once, with control bytes escaped, and writes that same text to the
 * console and then to the log.
 */
#include "rundata/warning.h"

#include <string>

#include "rundata/log_unit.h"
#include "toolkit/field_editor.h"
#include "toolkit/text_shape.h"

namespace kv {

void warn(RunState& rs, std::string_view what) {
  const std::string line = (FreeLine() << "Warning: " + escaped_controls(what)).str();
  rs.console.line(line);
  rs.units.write_line(kLogUnit, line);
}

}  // namespace kv
