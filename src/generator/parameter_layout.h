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

}  // namespace kv
