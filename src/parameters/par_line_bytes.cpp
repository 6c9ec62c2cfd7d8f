#include "parameters/par_line_bytes.h"

#include <string>
#include <vector>

#include "generator/template_replaced_lines.h"
#include "rundata/file_shape_warnings.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

// Why the first NUL byte that a template keeps matters, after the clause that
// names it: Ostrich ends the template there, and writes the model's
// parameter file from what it read.
std::string template_cut(const NulBytes& nuls) {
  return std::string(": Ostrich reads a template made from this file only up to ") +
         (nuls.count == 1 ? "it" : "the first") +
         ", so the template lines below it are found in no template file and the model reads a file cut there";
}

}  // namespace

void find_par_line_bytes(RunState& st) {
  ParameterStore& s = st;
  s.parLineBytes.clear();
  std::int32_t lastKeywordLine = 0;
  for (std::int32_t k = s.parLineCount; k >= 1 && lastKeywordLine == 0; --k)
    if (seen_as_keyword_line(s.LINE(k))) lastKeywordLine = k;

  std::vector<bool> replaced;
  bool firstKept = true;
  for (std::int32_t k = 1; k <= s.parLineCount; ++k) {
    const std::string& line = s.LINE(k);
    const LoneCrs crs = lone_crs(line);
    NulBytes nuls = nul_bytes(line);
    // Below the last keyword or marker line a NUL byte in a remark or a
    // blank line cuts neither a template line nor a line the model reads.
    if (k > lastKeywordLine && !seen_as_keyword_line(line)) nuls = NulBytes();
    if (!crs.any() && !nuls.any()) continue;
    std::string clause = stray_bytes_clause(crs, nuls);
    if (nuls.any() && firstKept) {
      if (replaced.empty()) replaced = template_replaced_lines(st);
      if (!replaced[static_cast<std::size_t>(k)]) {
        firstKept = false;
        // On the last keyword or marker line it cuts nothing that a template
        // line or the model reads below it.
        if (k < lastKeywordLine) clause += template_cut(nuls);
      }
    }
    s.parLineBytes.push_back({k, std::move(clause), crs.hides_keyword_line() || nuls.any()});
  }
}

}  // namespace kv
