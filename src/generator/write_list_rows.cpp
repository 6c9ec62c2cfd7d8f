/*
 * Writes the Ostrich parameter list: a header line, then, group by group, only the rows that
 * for_each_list_row yields for calibrated parameters and classes. Each row holds its padded name
 * field, a right tab, the value and limits as the parameter file gives them, and fixed
 * transformation and format words.
 */
#include "generator/write_list_rows.h"

#include "generator/parameter_layout.h"
#include "generator/result_file.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

// Value, lower limit and upper limit, then the transformation and format
// words Ostrich expects.
void finish_row(LineBuilder& row, float value, float low, float high) {
  row.real(value, kListedNumberWidth, kListedDigits)
      .real(low, kListedNumberWidth, kListedDigits)
      .real(high, kListedNumberWidth, kListedDigits);
  // Three transformation words "none" and the format word "free", each in a 6-column field.
  row.text(" none ", 6).text(" none ", 6).text(" none ", 6).text(" free ", 6);
}

void write_group_rows(RunState& rs, ParameterGroup group) {
  for_each_list_row(rs, group, [&rs](const ListedParameter& p, std::int64_t cls) {
    LineBuilder row;
    // list_row_name already pads the name to listNameWidth; the tab then sets the gap before the
    // three number fields.
    row.text(list_row_name(rs, p, cls)).tab(p.listTab);
    finish_row(row, listed_value(rs, p, cls), listed_low(rs, p, cls), listed_high(rs, p, cls));
    rs.units.write_line(kResultUnit, row.str());
  });
}

}  // namespace

void WRITE_LIST_HEADER(RunState& rs) {
  LineBuilder header;
  header.text("#name", 5).tab(6).text("init", 11).text("lower", 11).text("upper", 11).tab(1);
  header.text("        transformations", 24).text("format", 7);
  rs.units.write_line(kResultUnit, header.str());
}

void WRITE_GLOBAL_LIST_ROWS(RunState& rs) { write_group_rows(rs, ParameterGroup::Global); }
void WRITE_ROUTING_LIST_ROWS(RunState& rs) { write_group_rows(rs, ParameterGroup::Routing); }
void WRITE_HYDRO_LIST_ROWS(RunState& rs) { write_group_rows(rs, ParameterGroup::Hydrological); }
void WRITE_SNOW_LIST_ROWS(RunState& rs) { write_group_rows(rs, ParameterGroup::Snow); }

}  // namespace kv
