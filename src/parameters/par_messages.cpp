/*
 * Writes the parameter reader's message lines to the console or the log unit, turning plain text
 * into a FreeLine first so both outputs share one line shape.
 */
#include "parameters/par_messages.h"

namespace kv {

namespace {
std::string list_line(std::string_view text) {
  FreeLine line;
  // Empty text adds no item to the FreeLine, which keeps the line empty.
  if (!text.empty()) line.text(text);
  return line.str();
}
}  // namespace

void par_console(RunState& st, std::string_view text) { st.console.line(list_line(text)); }
void par_console(RunState& st, const FreeLine& line) { st.console.line(line.str()); }
void par_log(RunState& st, std::string_view text) { st.units.write_line(kLogUnit, list_line(text)); }
void par_log(RunState& st, const FreeLine& line) { st.units.write_line(kLogUnit, line.str()); }

}  // namespace kv
