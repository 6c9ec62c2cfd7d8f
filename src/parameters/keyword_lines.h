// The keyword lines of a section that the reader passes over or overwrites
// without a word. A line is read only when it begins, from column 1 and in its
// own case, with one of the section's keywords; any other line is passed over,
// so that a file written for another version of the model still reads. So a
// keyword misspelt by one letter, in capitals, indented or quoted is lost as
// quietly as a remark, and a keyword written twice leaves only the values of
// its later line.
//
// Between the section's own markers (both found, the start above the end) the
// check warns at a line whose first word looks like one of the section's
// keywords (the same in another case, or one letter apart: dropped, added,
// changed, or two neighbours swapped), and at a keyword line that replaces
// other values given earlier in the section for the same parameter. Remarks
// ("#" or "!" first), keywords of other versions that look like none of the
// section's, and the line that the ":ak2 needs its comma" warning names stay
// quiet here. What is read and stored does not change.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

class KeywordLineCheck {
 public:
  // The check of the section of the start marker `start`, whose keyword
  // table is `keywords`.
  KeywordLineCheck(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords);

  // Looks at line k of the section before it is read; lines must come in
  // file order.
  void line(std::int32_t k);

 private:
  RunState& st_;
  std::span<const SectionKeyword> keywords_;
  bool whole_;
  // The last line read for each row of the table (0 for none yet).
  std::vector<std::int32_t> lastLine_;
};

}  // namespace kv
