/*
 * Reads two parameter-file sections through keyword tables: the monthly evaporation table, whose
 * twelve keywords each fill one month of EVAP for every class, and the optimization switches, six
 * single values. Each reader runs read_section over its table, then section_end_test with that
 * section's messages.
 */
#include <string>

#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"

namespace kv {

std::vector<SectionKeyword> monthly_evaporation_keywords(RunState& st) {
  using T = ValueTarget;
  // n is classcount, so each month's keyword takes one value per class; for example,
  // ":Montly_ET_Mar" fills EVAP(1..n, 3).
  const std::int64_t n = st.classcount;
  // The keywords are spelled "Montly" in parameter files.
  return {
      {":Montly_ET_Jan", T::column(st.EVAP, 1, n)},  {":Montly_ET_Feb", T::column(st.EVAP, 2, n)},
      {":Montly_ET_Mar", T::column(st.EVAP, 3, n)},  {":Montly_ET_Apr", T::column(st.EVAP, 4, n)},
      {":Montly_ET_May", T::column(st.EVAP, 5, n)},  {":Montly_ET_Jun", T::column(st.EVAP, 6, n)},
      {":Montly_ET_Jul", T::column(st.EVAP, 7, n)},  {":Montly_ET_Aug", T::column(st.EVAP, 8, n)},
      {":Montly_ET_Sep", T::column(st.EVAP, 9, n)},  {":Montly_ET_Oct", T::column(st.EVAP, 10, n)},
      {":Montly_ET_Nov", T::column(st.EVAP, 11, n)}, {":Montly_ET_Dec", T::column(st.EVAP, 12, n)},
  };
}

void read_monthly_evaporation(RunState& st) {
  // EVAP is set to 0 for every class and month before the section's lines are read.
  for (std::int64_t m = 1; m <= 12; ++m)
    for (std::int64_t i = 1; i <= st.classcount; ++i) st.EVAP(i, m) = 0.0f;
  read_section(st, MonthlyEvapParLine, monthly_evaporation_keywords(st));
  section_end_test(st, {{"error in :MonthlyEvaporatioTabble", ""},
                        {},
                        "paused, type [enter] to abort",
                        "Program aborted in read_par_parser @ 593"});
}

// Each row targets one RunState field, and the table is built afresh from st on every call.
std::vector<SectionKeyword> optimization_switch_keywords(RunState& st) {
  using T = ValueTarget;
  // ":kc" is compared over three columns, so it also takes longer words.
  return {
      {":numa", T::one(st.numa)},   {":nper", T::one(st.nper)},     {":kc", T::one(st.kc)},
      {":maxn", T::one(st.maxn)},   {":ddsflg", T::one(st.ddsflg)}, {":errflg", T::one(st.errflg)},
  };
}

void read_optimization_switches(RunState& st) {
  read_section(st, OptimizationParLine, optimization_switch_keywords(st));
  section_end_test(st, {{"error in :OptimizationSwitches", ""},
                        {"Error: red error in :OptimizationSwitches",
                         "Error: program aborted in read_par_parser @ 1007"},
                        "",
                        "Program aborted in read_par_parser @ 1008"});
}

}  // namespace kv
