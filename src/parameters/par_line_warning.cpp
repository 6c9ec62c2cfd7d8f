/*
 * Reports warnings about single lines of the parameter file, each line at most once, through the
 * flags in parLinesWarned. A line listed in parLineBytes has its clause about stray bytes put in
 * front of its first warning. warn_par_line stays silent once parFileShapeNamed is set, while
 * warn_stray_bytes_after_sections reports the bytes of namedAlone lines that took no other
 * warning.
 */
#include "parameters/par_line_warning.h"

#include <algorithm>
#include <string>

#include "rundata/warning.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

// Marks line k as warned about; false when it had its warning already.
bool take_line_warning(RunState& st, std::int32_t k) {
  // A line number outside the file is never marked, so it is warned about each time.
  if (k < 1 || k > st.parLineCount) return true;
  const auto line = static_cast<std::size_t>(k);
  // Sized to parLineCount + 1 so the index is the line number; slot 0 stays unused.
  if (st.parLinesWarned.size() <= line) st.parLinesWarned.resize(static_cast<std::size_t>(st.parLineCount) + 1, false);
  if (st.parLinesWarned[line]) return false;
  st.parLinesWarned[line] = true;
  return true;
}

const ParameterStore::LineBytes* bytes_of(const RunState& st, std::int32_t k) {
  const auto bytes = std::find_if(st.parLineBytes.begin(), st.parLineBytes.end(),
                                  [k](const ParameterStore::LineBytes& b) { return b.line == k; });
  return bytes == st.parLineBytes.end() ? nullptr : &*bytes;
}

void say(RunState& st, std::int32_t k, const std::string& what) {
  warn(st, st.parFileName + ":" + plain_integer(k) + ": " + what);
}

}  // namespace

void warn_par_line(RunState& st, std::int32_t lineNumber, const std::string& what) {
  // An empty text marks nothing, so a later warning on that line still shows.
  if (what.empty() || st.parFileShapeNamed || !take_line_warning(st, lineNumber)) return;
  const ParameterStore::LineBytes* bytes = bytes_of(st, lineNumber);
  say(st, lineNumber, bytes == nullptr ? what : bytes->clause + "; " + what);
}

bool par_line_warned(const RunState& st, std::int32_t lineNumber) {
  const auto line = static_cast<std::size_t>(lineNumber);
  return lineNumber >= 1 && line < st.parLinesWarned.size() && st.parLinesWarned[line];
}

void warn_stray_bytes_of_line(RunState& st, std::int32_t k) {
  const ParameterStore::LineBytes* bytes = bytes_of(st, k);
  // Looks up the bytes first, so a line without stray bytes is not marked as warned.
  if (bytes != nullptr && take_line_warning(st, k)) say(st, k, bytes->clause);
}

void warn_stray_bytes_after_sections(RunState& st) {
  for (const ParameterStore::LineBytes& bytes : st.parLineBytes)
    if (bytes.namedAlone) warn_stray_bytes_of_line(st, bytes.line);
}

}  // namespace kv
