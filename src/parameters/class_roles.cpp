/*
 * Stops the run when the land-cover class count is below what a positional class role needs, with
 * console and log messages that name both files. The file names are taken only where FLN can
 * supply them, and their control bytes are escaped before they are shown.
 */
#include "parameters/class_roles.h"

#include <string>

#include "parameters/par_messages.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

void require_land_classes(RunState& st, std::int32_t needed, std::string_view roles) {
  if (st.classcount >= needed) return;
  // The file names as the messages show them, control bytes escaped.
  const std::string shd = escaped_controls(trimmed(
      st.FLN.allocated() && st.FLN.extent() >= 1 ? std::string_view(st.FLN(1)) : std::string_view()));
  // The parameter file name comes from parFileName whenever that is set, or when FLN cannot supply
  // element 2; otherwise it is FLN(2), trimmed.
  const std::string par = escaped_controls(!st.parFileName.empty() || !st.FLN.allocated() || st.FLN.extent() < 2
                                               ? std::string_view(st.parFileName)
                                               : trimmed(st.FLN(2)));
  const FreeLine counts = FreeLine() << "classcount =" << st.classcount << "but at least" << needed
                                    << "land cover classes are needed:";
  par_console(st, "");
  par_console(st, "Error: too few land cover classes for the class roles");
  par_console(st, "watershed file: " + shd);
  par_console(st, "parameter file: " + par);
  par_console(st, counts);
  par_console(st, std::string(roles));
  par_console(st, "");
  par_log(st, "Error: too few land cover classes for the class roles");
  par_log(st, "Error: watershed file: " + shd);
  par_log(st, "Error: parameter file: " + par);
  par_log(st, FreeLine() << "Error: classcount =" << st.classcount << "but at least" << needed
                         << "land cover classes are needed:");
  par_log(st, "Error: " + std::string(roles));
  stop_run("Program aborted in read_par_parser: too few land cover classes in " + shd + " for " + par);
}

}  // namespace kv
