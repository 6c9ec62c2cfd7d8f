#include "parameters/par_line_warning.h"

#include <algorithm>
#include <string>

#include "rundata/warning.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

// Marks line k as warned about; false when it had its warning already.
bool take_line_warning(RunState& st, std::int32_t k) {
  if (k < 1 || k > st.parLineCount) return true;
  const auto line = static_cast<std::size_t>(k);
  if (st.parLinesWarned.size() <= line) st.parLinesWarned.resize(static_cast<std::size_t>(st.parLineCount) + 1, false);
  if (st.parLinesWarned[line]) return false;
  st.parLinesWarned[line] = true;
  return true;
}

const ParameterStore::LineCr* cr_of(const RunState& st, std::int32_t k) {
  const auto cr = std::find_if(st.parLineCrs.begin(), st.parLineCrs.end(),
                               [k](const ParameterStore::LineCr& c) { return c.line == k; });
  return cr == st.parLineCrs.end() ? nullptr : &*cr;
}

void say(RunState& st, std::int32_t k, const std::string& what) {
  warn(st, st.parFileName + ":" + plain_integer(k) + ": " + what);
}

}  // namespace

void warn_par_line(RunState& st, std::int32_t lineNumber, const std::string& what) {
  if (what.empty() || st.parFileShapeNamed || !take_line_warning(st, lineNumber)) return;
  const ParameterStore::LineCr* cr = cr_of(st, lineNumber);
  say(st, lineNumber, cr == nullptr ? what : cr->clause + "; " + what);
}

bool par_line_warned(const RunState& st, std::int32_t lineNumber) {
  const auto line = static_cast<std::size_t>(lineNumber);
  return lineNumber >= 1 && line < st.parLinesWarned.size() && st.parLinesWarned[line];
}

void warn_par_line_cr(RunState& st, std::int32_t k) {
  const ParameterStore::LineCr* cr = cr_of(st, k);
  if (cr != nullptr && take_line_warning(st, k)) say(st, k, cr->clause);
}

void warn_par_line_crs(RunState& st) {
  for (const ParameterStore::LineCr& cr : st.parLineCrs)
    if (cr.hidesKeywordLine) warn_par_line_cr(st, cr.line);
}

}  // namespace kv
