// The calibratable parameters as the result file shows them: for each of the
// 35 parameters its list row (Ostrich name or prefix, field width, right tab),
// its template line (label, widths, tab, position) and the way its value and
// limit set are taken from the parameter store. Every writer of the parameter
// list and of the template lines is driven from this one table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rundata/run_state.h"

namespace kv {

// Which writer shows a parameter, and so which class count and class names
// it uses: none (global), the river classes, or the land-cover classes.
enum class ParameterGroup { Global, Routing, Hydrological, Snow };

struct ListedParameter {
  ParameterGroup group;
  // List row: the Ostrich name of a global parameter or the prefix of a
  // per-class one, the width of its text field, and the right tab before the
  // three value fields.
  std::string_view listName;
  int listNameWidth;
  int listTab;
  // Template line: the keyword with its colon and the width of its field.
  // Per class: the right tab after the comma and the width of the prefix field
  // of a calibrated class field. Global: the position of the line in its
  // block.
  std::string_view label;
  int labelWidth;
  int templateTab;
  int prefixWidth;
  int templateOrder;
  bool emptyLineAfter;  // an empty line follows the template line
  // The limit set in the parameter store, and whether the store may hold it
  // per hour while the parameter file and the list give it per day (the
  // sublimation rate: its value is shown times 24, its limits times 24 only
  // where the reader divided them, so that the list shows the file's numbers).
  LimitId limitSet;
  bool perDay;
};

// The significant digits of every number the result file shows: the list
// rows' values and limits and the values of the template lines. A template
// value is what the model's parameter file will hold, so it carries the full
// precision of the list.
inline constexpr int kListedDigits = 6;
// The width of the value and limit fields of a list row.
inline constexpr int kListedNumberWidth = 14;

// All 35, in the order of the parameter list.
std::span<const ListedParameter> listed_parameters();

// The class count and class names of a per-class group.
std::int32_t class_count(const RunState& rs, ParameterGroup group);
const Array1<std::string>& class_names(const RunState& rs, ParameterGroup group);

// The numbers a list row shows for class `cls` (ignored for a global
// parameter), and the calibration switch.
float listed_value(const RunState& rs, const ListedParameter& p, std::int64_t cls);
float listed_low(const RunState& rs, const ListedParameter& p, std::int64_t cls);
float listed_high(const RunState& rs, const ListedParameter& p, std::int64_t cls);
float listed_dlt(const RunState& rs, const ListedParameter& p, std::int64_t cls);

// A parameter (of one class) is calibrated when its switch is greater than
// 0.0; zero of either sign, negative values and NaN are not.
inline bool is_calibrated(float dlt) { return dlt > 0.0f; }

// The name of a parameter of one class: the prefix in a field of
// `prefixWidth` and the first six characters of the class name, trailing
// blanks included. The list row uses the name field width, a calibrated
// template field its own prefix width.
std::string class_parameter_name(std::string_view prefix, int prefixWidth, std::string_view className);

// The name field of the list row of `p` for class `cls` (ignored for a global
// parameter), blanks included, as the list writes it.
std::string list_row_name(const RunState& rs, const ListedParameter& p, std::int64_t cls);

// White space as Ostrich reads a list row: a blank, tab, line feed,
// vertical tab, form feed or carriage return ends the item before it.
constexpr bool ostrich_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The name Ostrich reads from a list row's name field: the field up to its
// first white space of any kind ("fm_water " gives "fm_water", "flz_Open W"
// gives "flz_Open").
std::string_view ostrich_name(std::string_view nameField);

// The name field as the row shows it, without the white space that ends it
// ("fm_water " gives "fm_water", "flz_Open W" stays whole).
std::string_view written_name(std::string_view nameField);

// The name fields of every row the parameter list holds, in list order: the
// list writer writes each row from its field, and the limit check reads each
// row back after it.
std::vector<std::string> list_row_names(const RunState& rs);

// Calls row(p, cls) for every row the parameter list holds for the parameters
// of `group`, in list order: each calibrated parameter, per class in class
// order (cls is 0 for a global parameter).
template <typename Row>
void for_each_list_row(const RunState& rs, ParameterGroup group, Row&& row) {
  for (const ListedParameter& p : listed_parameters()) {
    if (p.group != group) continue;
    if (group == ParameterGroup::Global) {
      if (is_calibrated(listed_dlt(rs, p, 0))) row(p, std::int64_t{0});
      continue;
    }
    const std::int32_t count = class_count(rs, group);
    for (std::int64_t i = 1; i <= count; ++i)
      if (is_calibrated(listed_dlt(rs, p, i))) row(p, i);
  }
}

}  // namespace kv
