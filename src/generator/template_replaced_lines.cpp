#include "generator/template_replaced_lines.h"

#include <string>

#include "generator/parameter_layout.h"
#include "parameters/par_file_index.h"
#include "parameters/parameter_sections.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

// The section whose value lines a group of template lines follows.
ParMarker section_of(ParameterGroup group) {
  switch (group) {
    case ParameterGroup::Global:
      return GlobalParLine;
    case ParameterGroup::Routing:
      return RoutingParLine;
    case ParameterGroup::Hydrological:
      return HydrologicalParLine;
    case ParameterGroup::Snow:
      return SnowParLine;
  }
  return GlobalParLine;
}

// How a template line begins, as its writer writes it: the keyword (in its
// field, on a per-class line) and a comma.
std::string line_start(const ListedParameter& p) {
  return (p.group == ParameterGroup::Global ? std::string(p.label) : text_field(p.label, p.labelWidth)) + ",";
}

}  // namespace

std::vector<bool> template_replaced_lines(RunState& st) {
  std::vector<bool> replaced(static_cast<std::size_t>(st.parLineCount) + 1, false);
  for (const ParameterGroup group : {ParameterGroup::Global, ParameterGroup::Routing, ParameterGroup::Hydrological,
                                     ParameterGroup::Snow}) {
    const ParMarker start = section_of(group);
    const std::vector<SectionKeyword> keywords = section_keywords(st, start);
    const SectionLines lines = section_lines(st, start);
    // The last line the section reads as each row of its table.
    std::vector<std::int32_t> lastLine(keywords.size(), 0);
    if (lines.read) {
      for (std::int32_t k = lines.first; k <= lines.last; ++k)
        if (const SectionKeyword* row = keyword_of(st.LINE(k), keywords))
          lastLine[static_cast<std::size_t>(row - keywords.data())] = k;
    }
    for (const ListedParameter& p : listed_parameters()) {
      if (p.group != group) continue;
      // The model reads a template line as the row of the section's table
      // that it begins with, as it reads the line the template line replaces.
      const SectionKeyword* row = keyword_of(line_start(p), keywords);
      if (row == nullptr) continue;
      const std::int32_t k = lastLine[static_cast<std::size_t>(row - keywords.data())];
      if (k > 0) replaced[static_cast<std::size_t>(k)] = true;
    }
  }
  return replaced;
}

}  // namespace kv
