/*
 * Builds the warning text once as a free-format line and writes that same line to the console and
 * to log unit 98.
 */
#include "toolkit/warning.h"

#include <string>

#include "toolkit/field_editor.h"

namespace kv {

namespace {
constexpr int kWarningLogUnit = 98;
}  // namespace

void warn(Console& console, Units& units, std::string_view what) {
  const std::string line = (FreeLine() << "Warning: " + std::string(what)).str();
  console.line(line);
  units.write_line(kWarningLogUnit, line);
}

}  // namespace kv
