/*
 * Defines the keywords of the :RoutingParameters section and reads that section. Each keyword
 * fills either one value or one value per river class in the parameter store. The river-class
 * count declared in the par file is checked against the watershed file's count.
 */
#include "parameters/par_messages.h"
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

// The river-class count of the par file must be the watershed file's.
void check_river_class_count(RunState& st) {
  // The per-class rows are sized by the watershed file's numriverclasses. A par file that declares
  // any other count stops the run, and both counts are shown on the console and written to the
  // log.
  if (st.parRiverClassCount == st.numriverclasses) return;
  par_console(st, "");
  par_console(st, "No of river classes in the par file does not match");
  par_console(st, "the number in the shd file");
  par_console(st, FreeLine() << "shd file number =" << st.numriverclasses);
  par_console(st, FreeLine() << "par file number =" << st.parRiverClassCount);
  par_console(st, "");
  par_log(st, "Error: No of river classes in the par file does not match");
  par_log(st, "Error: the number in the shd file");
  par_log(st, FreeLine() << "Error: shd file number =" << st.numriverclasses);
  par_log(st, FreeLine() << "Error: par file number =" << st.parRiverClassCount);
  par_log(st, "Error: program aborted in read_par_parser @ 598");
  stop_run("Fatal error: program aborted in read_par_parser @ 599");
}

}  // namespace

std::vector<SectionKeyword> routing_parameter_keywords(RunState& st) {
  using T = ValueTarget;
  // Every per-class row takes n values, one per watershed river class. The :RiverClasses callback
  // only compares the two counts; it never resizes these rows.
  const std::int64_t n = st.numriverclasses;
  constexpr ClassKind River = ClassKind::River;
  return {
      {":RiverClasses", T::one(st.parRiverClassCount), false, [&st] { check_river_class_count(st); }},
      {":RiverClassName", T::each(st.RIVTYPE, n, River)},
      {":flz", T::each(st.FLZ_O, n, River)},
      {":pwr", T::each(st.PWR_O, n, River)},
      {":r1n", T::each(st.R1N_O, n, River)},
      {":r2n", T::each(st.R2N_O, n, River)},
      {":mndr", T::each(st.MNDR_O, n, River)},
      {":aa2", T::each(st.AA2_O, n, River)},
      {":aa3", T::each(st.AA3_O, n, River)},
      {":aa4", T::each(st.AA4_O, n, River)},
      {":theta", T::each(st.THETA_O, n, River)},
      {":widep", T::each(st.WIDEP_O, n, River)},
      {":kcond", T::each(st.KCOND_O, n, River)},
      {":pool", T::each(st.POOL_O, n, River)},
      {":rlake", T::each(st.RLAKE_O, n, River)},
      {":fpFactor", T::each(st.FPFACTOR_O, n, River)},
  };
}

void read_routing_parameters(RunState& st) {
  // These are the console lines, log lines and stop text that the end test uses when a read in
  // :RoutingParameters leaves a failed status.
  read_section(st, RoutingParLine, routing_parameter_keywords(st));
  section_end_test(st, {{"read error in :RoutingParameters"},
                        {"Error: read error in :RoutingParameters",
                         "Error: program aborted in read_par_parser @ 636"},
                        "",
                        "Program aborted in read_par_parser @ 637"});
}

}  // namespace kv
