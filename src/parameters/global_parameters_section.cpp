/*
 * Reads the global parameters section: one table whose keywords each fill a single RunState value,
 * from iopt, itype and itrace through a1 to a12, the melt and glacier adjustments, lapse rates and
 * evaporation settings to the five CHNL entries. read_global_parameters reads it with
 * read_section, then runs section_end_test with its messages.
 */
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"

namespace kv {

// The table is built from st on every call; each ":chnl(k)" row targets the single element
// CHNL(k).
std::vector<SectionKeyword> global_parameter_keywords(RunState& st) {
  using T = ValueTarget;
  // Names the false third field of the rows; only ":iopt" carries true.
  const bool no = false;
  // The keywords of a1 to a9 carry their comma, which keeps ":a1," from
  // taking the lines of ":a10" to ":a12".
  return {
      {":iopt", T::one(st.iopt), true},
      {":itype", T::one(st.itype), no},
      {":itrace", T::one(st.itrace), no},
      {":a1,", T::one(st.a1), no},
      {":a2,", T::one(st.a2), no},
      {":a3,", T::one(st.a3), no},
      {":a4,", T::one(st.a4), no},
      {":a5,", T::one(st.a5), no},
      {":a6,", T::one(st.a6), no},
      {":a7,", T::one(st.a7), no},
      {":a8,", T::one(st.a8), no},
      {":a9,", T::one(st.a9), no},
      {":a10", T::one(st.a10), no},
      {":a11", T::one(st.a11), no},
      {":a12", T::one(st.a12), no},
      {":fmadjust", T::one(st.fmadjust), no},
      {":fmalow", T::one(st.fmalow), no},
      {":fmahigh", T::one(st.fmahigh), no},
      {":gladjust", T::one(st.gladjust), no},
      {":rlapse", T::one(st.rlapse), no},
      {":tlapse", T::one(st.tlapse), no},
      {":elvref", T::one(st.elvref), no},
      {":rainsnowtemp", T::one(st.rainsnowtemp), no},
      {":radiusinflce", T::one(st.radiusinflce), no},
      {":smoothdist", T::one(st.smoothdist), no},
      {":flgevp2", T::one(st.flgevp2), no},
      {":albe", T::one(st.albe), no},
      {":tempa2", T::one(st.tempa2), no},
      {":tempa3", T::one(st.tempa3), no},
      {":tton", T::one(st.tton), no},
      {":lat", T::one(st.lat), no},
      {":chnl(1)", T::one(st.CHNL(1)), no},
      {":chnl(2)", T::one(st.CHNL(2)), no},
      {":chnl(3)", T::one(st.CHNL(3)), no},
      {":chnl(4)", T::one(st.CHNL(4)), no},
      {":chnl(5)", T::one(st.CHNL(5)), no},
  };
}

void read_global_parameters(RunState& st) {
  read_section(st, GlobalParLine, global_parameter_keywords(st));
  section_end_test(st, {{"error in :GlobalParameters"},
                        {"Error: in :GlobalParameters", "Error: program aborted in read_par_parser @ 572"},
                        "",
                        "Program aborted in read_par_parser @ 322"});
}

}  // namespace kv
