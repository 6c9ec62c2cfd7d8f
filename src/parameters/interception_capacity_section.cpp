/*
 * Reads the interception capacity table: twelve monthly keywords, each filling one row of H, for
 * month m, with one value per class. section_end_test then checks the section with its own
 * messages.
 */
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"

namespace kv {

std::vector<SectionKeyword> interception_capacity_keywords(RunState& st) {
  using T = ValueTarget;
  const std::int64_t n = st.classcount;
  // H is filled by row for each month, while the evaporation table fills EVAP by column; for
  // example, ":IntCap_Mar" fills row 3 for classes 1..n.
  return {
      {":IntCap_Jan", T::row(st.H, 1, n)},  {":IntCap_Feb", T::row(st.H, 2, n)},
      {":IntCap_Mar", T::row(st.H, 3, n)},  {":IntCap_Apr", T::row(st.H, 4, n)},
      {":IntCap_May", T::row(st.H, 5, n)},  {":IntCap_Jun", T::row(st.H, 6, n)},
      {":IntCap_Jul", T::row(st.H, 7, n)},  {":IntCap_Aug", T::row(st.H, 8, n)},
      {":IntCap_Sep", T::row(st.H, 9, n)},  {":IntCap_Oct", T::row(st.H, 10, n)},
      {":IntCap_Nov", T::row(st.H, 11, n)}, {":IntCap_Dec", T::row(st.H, 12, n)},
  };
}

void read_interception_capacity(RunState& st) {
  read_section(st, InterceptionParLine, interception_capacity_keywords(st));
  section_end_test(st, {{"error in :Interception table", ""},
                        {"Error: read error in Interception table",
                         "Error: program aborted in read_par_parser @ 803"},
                        "",
                        "Program aborted in read_par_parser @ 803"});
}

}  // namespace kv
