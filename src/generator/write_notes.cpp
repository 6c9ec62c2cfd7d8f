/*
 * Writes the notes block (three wetland warnings, a blank line, three template headings and a
 * blank line), then the global template lines. WRITE_GLOBAL_TEMPLATE_LINES writes the ten global
 * parameters in their templateOrder rather than in table order.
 */
#include "generator/write_notes.h"

#include <string>
#include <vector>

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

constexpr std::string_view kWetlandNote = "IMPORTANT: remove the line with the 2nd wetland if there are 2";
constexpr std::string_view kTemplateHeading = "Stuff for the tpl file";

}  // namespace

void WRITE_NOTES(RunState& rs) {
  for (int k = 0; k < 3; ++k) rs.units.write_line(kResultUnit, FreeLine().text(kWetlandNote).str());
  rs.units.write_line(kResultUnit, FreeLine().str());
  for (int k = 0; k < 3; ++k) rs.units.write_line(kResultUnit, FreeLine().text(kTemplateHeading).str());
  rs.units.write_line(kResultUnit, FreeLine().str());
}

void WRITE_GLOBAL_TEMPLATE_LINES(RunState& rs) {
  std::vector<const ListedParameter*> lines;
  for (const ListedParameter& p : listed_parameters())
    if (p.group == ParameterGroup::Global) lines.push_back(&p);
  std::vector<const ListedParameter*> ordered(lines.size(), nullptr);
  // templateOrder runs from 0 to 9 (a5 is 0, fmadjust 1, up to smoothdist 9); at() throws if an
  // order falls outside the vector.
  for (const ListedParameter* p : lines) ordered.at(static_cast<std::size_t>(p->templateOrder)) = p;

  for (const ListedParameter* p : ordered) {
    LineBuilder line;
    line.literal(p->label).literal(",");
    // Global parameters are read at class 0, which store_index maps to store entry 1.
    if (is_calibrated(listed_dlt(rs, *p, 0)))
      line.literal(p->listName);
    else
      line.real(listed_value(rs, *p, 0), 15, kListedDigits);
    rs.units.write_line(kResultUnit, line.str());
    if (p->emptyLineAfter) rs.units.write_line(kResultUnit, FreeLine().str());
  }
}

}  // namespace kv
