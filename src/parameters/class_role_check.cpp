/*
 * Stops the run when the land-cover class count is below the count that a role needs. Before
 * stopping, it writes what is needed and the count found, with the watershed file FLN(1) and the
 * parameter file FLN(2), to the console through checks::say and to the log through checks::log.
 */
#include "parameters/class_role_check.h"

#include <string>

#include "parameters/check_messages.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

void REQUIRE_CLASS_ROLES(RunState& rs, std::int32_t minimum, std::string_view roles) {
  // Equal counts pass: minimum 2 with classcount 2 returns at once.
  if (rs.classcount >= minimum) return;
  const std::string parfile(trimmed(rs.FLN(2)));
  const std::string shedfile(trimmed(rs.FLN(1)));
  const std::string need = std::string(roles) + " needs at least " + std::to_string(minimum) +
                           " land-cover classes";
  const std::string found = "but the watershed file " + shedfile + " and the parameter file " +
                            parfile + " have " + std::to_string(rs.classcount);
  checks::say_empty(rs);
  checks::say(rs, FreeLine() << "Error: " + need);
  checks::say(rs, FreeLine() << found);
  checks::say(rs, FreeLine() << "Please check the land cover classes of both files");
  checks::say_empty(rs);
  checks::log(rs, FreeLine() << "Error: " + need);
  checks::log(rs, FreeLine() << "Error: " + found);
  stop_run("Program aborted in read_par_parser: too few land-cover classes for " + std::string(roles));
}

}  // namespace kv
