#include "parameters/class_order.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/par_line_warning.h"
#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/list_reader.h"
#include "toolkit/resemblance.h"

namespace kv {

namespace {

// A name field without its padding (blanks, and the zero characters of a
// header field that no value filled).
std::string_view unpadded(std::string_view field) {
  std::size_t end = field.size();
  while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == '\0')) --end;
  return field.substr(0, end);
}

// The name of each land-cover class as the ":ClassName" lines of the
// hydrological section write it, with the line that gave it: the lines read
// as that keyword, in order, each name replacing an earlier one (an empty
// cell leaves it as it was, empty quotes give an empty name), as the section
// stores them, but whole.
struct WrittenName {
  std::string name;
  std::int32_t line = 0;  // 0: no line gave the class a name
};

std::vector<WrittenName> written_class_names(RunState& st) {
  std::vector<WrittenName> names(static_cast<std::size_t>(st.classcount < 0 ? 0 : st.classcount) + 1);
  const std::vector<SectionKeyword> keywords = hydrological_parameter_keywords(st);
  const SectionLines read = section_lines(st, HydrologicalParLine);
  for (std::int32_t k = read.first; k <= read.last; ++k) {
    const std::string& line = st.LINE(k);
    const SectionKeyword* row = keyword_of(line, keywords);
    if (row == nullptr || row->keyword != ":ClassName") continue;
    ListReader reader(line);
    std::string keyword = blank_field(ParameterStore::kJunkLength);
    reader(keyword);
    for (std::int32_t i = 1; i <= st.classcount; ++i) {
      std::string name = blank_field(line.size());
      reader(name);
      const ListReader::Item item = reader.last_item();
      if (item == ListReader::Item::None) break;
      if (item == ListReader::Item::Null) continue;
      names[static_cast<std::size_t>(i)] = {std::string(trimmed(name)), k};
    }
  }
  return names;
}

}  // namespace

void warn_class_order(RunState& st) {
  const EnSimParam& header = st.shedHeader.r2c.ensim;
  const std::int32_t classes = st.classcount;
  const std::int32_t named = header.attCount - classes;
  // A header line meant as ":AttributeName" that the header does not read
  // moves the class names of the watershed file: it is named there, and
  // the parameter file is not compared with them.
  if (classes < 2 || named < 0 || st.attributeLinesUnread > 0) return;
  std::vector<std::string_view> shed(static_cast<std::size_t>(classes) + 1);
  for (std::int32_t j = 1; j <= classes; ++j)
    shed[static_cast<std::size_t>(j)] = unpadded(header.ATTLIST(named + j).name);

  const std::vector<WrittenName> written = written_class_names(st);
  for (std::int32_t i = 1; i <= classes; ++i) {
    const WrittenName& here = written[static_cast<std::size_t>(i)];
    const std::string_view shedName = shed[static_cast<std::size_t>(i)];
    // A line that has had its warning (a name lost or split, which shifts
    // the names after it) is passed over: a later class may stand on
    // another line.
    if (here.line == 0 || par_line_warned(st, here.line) || here.name.empty() ||
        equal_ignoring_case(here.name, shedName))
      continue;
    std::int32_t given = 0;
    for (std::int32_t k = 1; k <= classes; ++k)
      if (equal_ignoring_case(written[static_cast<std::size_t>(k)].name, here.name)) ++given;
    if (given != 1) continue;
    std::int32_t other = 0;
    for (std::int32_t j = 1; j <= classes && other == 0; ++j)
      if (j != i && equal_ignoring_case(shed[static_cast<std::size_t>(j)], here.name)) other = j;
    if (other == 0) continue;
    warn_par_line(st, here.line, ":ClassName gives class " + plain_integer(i) +
                 " the name " + here.name + ", which " + std::string(trimmed(st.FLN(1))) + " gives class " +
                 plain_integer(other) + " (its class " + plain_integer(i) + " is " + std::string(shedName) +
                 "): values are read by position, so the values written for " + here.name + " go to " +
                 std::string(shedName) + "; the classes may stand in another order in the two files");
    return;
  }
}

}  // namespace kv
