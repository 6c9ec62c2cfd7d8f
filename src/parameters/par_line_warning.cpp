#include "parameters/par_line_warning.h"

#include "rundata/warning.h"
#include "toolkit/field_editor.h"

namespace kv {

void warn_par_line(RunState& st, std::int32_t lineNumber, const std::string& what) {
  if (what.empty()) return;
  if (lineNumber >= 1 && lineNumber <= st.parLineCount) {
    const auto k = static_cast<std::size_t>(lineNumber);
    if (st.parLinesWarned.size() <= k) st.parLinesWarned.resize(static_cast<std::size_t>(st.parLineCount) + 1, false);
    if (st.parLinesWarned[k]) return;
    st.parLinesWarned[k] = true;
  }
  warn(st, st.parFileName + ":" + plain_integer(lineNumber) + ": " + what);
}

}  // namespace kv
