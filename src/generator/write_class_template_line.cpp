/*
 * Builds the per-class template lines of the result file. For each routing, hydrological and snow
 * parameter in the layout table, write_group_lines gathers every class's value and switch through
 * the listed_* accessors and passes them to WRITE_CLASS_TEMPLATE_LINE. That function fills the
 * shared class-field table COL, using LINE72 as scratch, and writes one line to the result unit. A
 * parameter marked with an empty line after is followed by a blank line.
 */
#include "generator/write_class_template_line.h"

#include <vector>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

void WRITE_CLASS_TEMPLATE_LINE(RunState& rs, std::string_view label, int labelWidth, int tab, std::int32_t count,
                               std::span<const float> values, std::span<const float> dlts,
                               const Array1<std::string>& names, std::string_view prefix, int prefixWidth) {
  // A zero or negative count gives no class fields, so the line holds only the keyword, the comma
  // and the tab.
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (values.size() < n || dlts.size() < n)
    runtime_error("template line " + std::string(label) + ": fewer values than classes");
  // The class-field table holds 99 fields; a line with more classes grows it
  // rather than writing past its end.
  if (rs.COL.size() < n) rs.COL.resize(n, blank_field(GeneratorData::kClassFieldLength));

  for (std::size_t k = 0; k < n; ++k) {
    const auto cls = static_cast<std::int64_t>(k) + 1;
    // The number text fills 12 columns of LINE; the class field is its first
    // 13 characters and one blank.
    rs.LINE72 = fixed(general_real(values[k], 12, kListedDigits), GeneratorData::kLineLength);
    std::string& field = rs.COL[k];
    field = fixed(std::string_view(rs.LINE72).substr(0, 13), GeneratorData::kClassFieldLength);
    // A switch greater than zero replaces the number with the class's parameter name; names is
    // indexed from 1, so field k takes the name of class k+1.
    if (is_calibrated(dlts[k])) {
      field = fixed(class_parameter_name(prefix, prefixWidth, names(cls)), GeneratorData::kClassFieldLength);
    }
  }

  LineBuilder line;
  line.text(label, labelWidth).literal(",").tab(tab);
  // Only the first n entries are written, because COL may be longer than the class count, either
  // from its 99 fields or from an earlier line.
  line.repeat(std::span<const std::string>(rs.COL.data(), n), 14, ",");
  rs.units.write_line(kResultUnit, line.str());
}

namespace {

// Routing takes the river classes and the other groups take the land-cover classes; values and
// dlts are reused for each parameter and cleared before each one.
void write_group_lines(RunState& rs, ParameterGroup group) {
  const std::int32_t count = class_count(rs, group);
  const Array1<std::string>& names = class_names(rs, group);
  std::vector<float> values;
  std::vector<float> dlts;
  for (const ListedParameter& p : listed_parameters()) {
    if (p.group != group) continue;
    values.clear();
    dlts.clear();
    // Classes run from 1, so values[0] belongs to class 1, as WRITE_CLASS_TEMPLATE_LINE expects.
    for (std::int32_t i = 1; i <= count; ++i) {
      values.push_back(listed_value(rs, p, i));
      dlts.push_back(listed_dlt(rs, p, i));
    }
    WRITE_CLASS_TEMPLATE_LINE(rs, p.label, p.labelWidth, p.templateTab, count, values, dlts, names, p.listName,
                              p.prefixWidth);
    if (p.emptyLineAfter) rs.units.write_line(kResultUnit, FreeLine().str());
  }
}

}  // namespace

void WRITE_ROUTING_TEMPLATE_LINES(RunState& rs) { write_group_lines(rs, ParameterGroup::Routing); }
void WRITE_HYDRO_TEMPLATE_LINES(RunState& rs) { write_group_lines(rs, ParameterGroup::Hydrological); }
void WRITE_SNOW_TEMPLATE_LINES(RunState& rs) { write_group_lines(rs, ParameterGroup::Snow); }

}  // namespace kv
