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

// A parameter file line as the warning names it: "basin\x.csv:291 (:pwrlow)".
std::string par_line(const RunState& rs, std::int32_t line, std::string_view keyword) {
  return rs.parFileName + ":" + plain_integer(line) + " (" + std::string(keyword) + ")";
}

// Where one limit of a row comes from: "is from basin\x.csv:291 (:pwrlow)",
// "keeps its preset (no :r1nhgh line sets it)", and for a limit the reader
// lowered after it was read ", which the reader lowered to 1.0E-08 to avoid
// instability". A line of the limit's keyword that was read but gave the
// limit no value is named with why, in place of "no ... line sets it"
// ("keeps its preset (basin\x.csv:217 (:pwrhgh) is not stored: its value 1
// does not read)") or after the line in force (", not from
// basin\x.csv:240 (:pwrhgh) after it, which gives 2 values for 3 river
// classes").
std::string origin(const RunState& rs, const LimitSetInfo& set, LimitPart part, std::int64_t item) {
  const LimitOrigin o = rs.limitOrigins.of(set.id, part, item);
  const std::string unstored =
      o.unstored.line > 0 ? par_line(rs, o.unstored.line, o.unstored.keyword) : std::string();
  std::string text;
  if (o.line > 0) {
    text = "is from " + par_line(rs, o.line, o.keyword);
  } else if (!unstored.empty()) {
    text = "keeps its preset (" + unstored + " " + std::string(o.unstored.why) + ")";
  } else {
    text = "keeps its preset (no " + std::string(part == LimitPart::Low ? set.lowKeyword : set.hghKeyword) +
           " line sets it)";
  }
  if (o.lowered) text += ", which the reader lowered to 1.0E-08 to avoid instability";
  if (o.line > 0 && !unstored.empty())
    text += ", not from " + unstored + " after it, which " + std::string(o.unstored.why);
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
