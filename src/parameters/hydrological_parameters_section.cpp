/*
 * Reads the hydrological parameters section, where every keyword except ":LandCoverClasses" takes
 * classcount values, one per class, into a per-class array of RunState. The ":LandCoverClasses"
 * row reads parClassCount and carries a check that stops the run when that count differs from the
 * watershed file's classcount. After the section end test, warn_class_order compares the
 * ":ClassName" names with the watershed file's class names.
 */
#include "parameters/class_order.h"
#include "parameters/par_messages.h"
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

// The land-cover class count of the par file must be the watershed file's.
void check_land_class_count(RunState& st) {
  // Equal counts return at once; a mismatch in either direction prints both counts to the console
  // and the log, then stops the run.
  if (st.parClassCount == st.classcount) return;
  par_console(st, "WARNING:");
  par_console(st, "no of land cover classes in this par file");
  par_console(st, FreeLine() << "classcount parfile=" << st.parClassCount);
  par_console(st, "does not match");
  par_console(st, "the number in the shd file");
  par_console(st, FreeLine() << "classcount shd file=" << st.classcount);
  par_console(st, "please check");
  par_console(st, "");
  par_log(st, "Error: no of land cover classes in this par file");
  par_log(st, FreeLine() << "Error: classcount parfile=" << st.parClassCount);
  par_log(st, "Error: does not match");
  par_log(st, "Error: the number in the shd file");
  par_log(st, FreeLine() << "Error: classcount shd file=" << st.classcount);
  par_log(st, "Error: please check");
  par_log(st, "Error: program aborted in read_par_parser @ 661");
  stop_run("progran aborted in read_par_parser @ 662");
}

}  // namespace

std::vector<SectionKeyword> hydrological_parameter_keywords(RunState& st) {
  using T = ValueTarget;
  const std::int64_t n = st.classcount;
  // The trailing commas in ":ds,", ":ak,", ":ak2," and ":r3," keep those keywords from also taking
  // the ":dsfs", ":akfs", ":ak2fs" and ":r3fs" lines; the check's lambda holds st by reference.
  return {
      {":LandCoverClasses", T::one(st.parClassCount), true, [&st] { check_land_class_count(st); }},
      {":ClassName", T::each(st.NCLASS, n)},
      {":ds,", T::each(st.DS, n)},
      {":dsfs", T::each(st.DSFS, n)},
      {":rec", T::each(st.REC, n)},
      {":ak,", T::each(st.AK, n)},
      {":akfs", T::each(st.AKFS, n)},
      {":retn", T::each(st.RETN, n)},
      {":ak2,", T::each(st.AK2, n)},
      {":ak2fs", T::each(st.AK2FS, n)},
      {":r3,", T::each(st.R3, n)},
      {":r3fs", T::each(st.R3FS, n)},
      {":r4", T::each(st.R4, n)},
      {":fpet", T::each(st.FPET, n)},
      {":ftall", T::each(st.FTALL, n)},
      {":flint", T::each(st.FLINT, n)},
      {":fcap", T::each(st.FCAP, n)},
      {":ffcap", T::each(st.FFCAP, n)},
      {":spore", T::each(st.SPORE, n)},
      {":fratio", T::each(st.FRATIO, n)},
  };
}

void read_hydrological_parameters(RunState& st) {
  read_section(st, HydrologicalParLine, hydrological_parameter_keywords(st));
  section_end_test(st, {{"read error in :HydrologicalParameters", ""},
                        {"Error: read error in :HydrologicalParameters",
                         "Error: program aborted in read_par_parser @ 711"},
                        "",
                        "Program aborted in read_par_parser @ 711"});
  // Runs only once the section end test has passed, on the names as read and before they are
  // normalised.
  warn_class_order(st);
}

}  // namespace kv
