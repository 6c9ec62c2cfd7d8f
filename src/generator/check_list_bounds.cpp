#include "generator/check_list_bounds.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"

namespace kv {

namespace {

// A limit as the list row prints it, and the number Ostrich reads from it.
struct PrintedLimit {
  std::string text;
  float number = 0.0f;
};

PrintedLimit printed(float limit) {
  const std::string field = general_real(limit, kListedNumberWidth, kListedDigits);
  const std::string_view text = trimmed(field);
  PrintedLimit p{std::string(text.substr(std::min(text.find_first_not_of(' '), text.size()))), 0.0f};
  ListReader read(p.text);
  read(p.number);
  return p;
}

// Where one limit of a row comes from: "is from basin\x.csv:291 (:pwrlow)",
// "keeps its preset (no :r1nhgh line sets it)", and for a limit the reader
// lowered after it was read ", which the reader lowered to 1.0E-08 to avoid
// instability".
std::string origin(const RunState& rs, const LimitSetInfo& set, LimitPart part, std::int64_t item) {
  const LimitOrigin o = rs.limitOrigins.of(set.id, part, item);
  std::string text;
  if (o.line > 0) {
    text = "is from " + rs.parFileName + ":" + plain_integer(o.line) + " (" + std::string(o.keyword) + ")";
  } else {
    text = "keeps its preset (no " + std::string(part == LimitPart::Low ? set.lowKeyword : set.hghKeyword) +
           " line sets it)";
  }
  if (o.lowered) text += ", which the reader lowered to 1.0E-08 to avoid instability";
  return text;
}

}  // namespace

void CHECK_LIST_BOUNDS(RunState& rs) {
  const std::string resultFile = rs.units.file_name(kResultUnit);
  std::int64_t line = 1;  // the list's header line
  for (ParameterGroup group : {ParameterGroup::Global, ParameterGroup::Routing, ParameterGroup::Hydrological,
                               ParameterGroup::Snow}) {
    for_each_list_row(rs, group, [&](const ListedParameter& p, std::int64_t cls) {
      ++line;
      const PrintedLimit low = printed(listed_low(rs, p, cls));
      const PrintedLimit high = printed(listed_high(rs, p, cls));
      if (!(high.number < low.number)) return;
      const LimitSetInfo& set = limit_set(p.limitSet);
      const std::int64_t item = group == ParameterGroup::Global ? 1 : cls;
      warn(rs, resultFile + ":" + plain_integer(line) + ": " + std::string(written_name(list_row_name(rs, p, cls))) +
                   " has its upper limit " + high.text + " below its lower limit " + low.text +
                   ", and Ostrich stops on such a row before its first model run (\"incorrect bounds\"); the "
                   "lower limit " + origin(rs, set, LimitPart::Low, item) + ", the upper limit " +
                   origin(rs, set, LimitPart::Hgh, item));
    });
  }
}

}  // namespace kv
