#include "generator/parameter_layout.h"

#include <array>

#include "toolkit/field_editor.h"

namespace kv {

namespace {

// A global parameter: Ostrich name, name field width, right tab; template
// label, line position, empty line after; limit set.
constexpr ListedParameter global(std::string_view name, int width, int tab, std::string_view label, int order,
                                 bool emptyAfter, LimitId set) {
  return ListedParameter{ParameterGroup::Global, name, width, tab, label, static_cast<int>(label.size()),
                         0, 0, order, emptyAfter, set, false};
}

// A per-class parameter: group, prefix, prefix field width, right tab of the
// list row; template label, its field width, right tab, prefix field width,
// empty line after; limit set, shown per day.
constexpr ListedParameter per_class(ParameterGroup group, std::string_view prefix, int width, int tab,
                                    std::string_view label, int labelWidth, int templateTab, int prefixWidth,
                                    bool emptyAfter, LimitId set, bool perDay = false) {
  return ListedParameter{group, prefix, width, tab, label, labelWidth, templateTab, prefixWidth, 0,
                         emptyAfter, set, perDay};
}

constexpr auto R = ParameterGroup::Routing;
constexpr auto H = ParameterGroup::Hydrological;
constexpr auto S = ParameterGroup::Snow;
using L = LimitId;

// The widths and tabs are those Ostrich and existing template files expect;
// r1n, aa2, aa3, pool and a5 deliberately differ from their neighbours.
constexpr std::array<ListedParameter, kLimitSetCount> kParameters = {{
    global("*fmadjust", 9, 5, ":fmadjust", 1, false, L::fmadjust),
    global("*fmalow", 7, 7, ":fmalow", 2, false, L::fmalow),
    global("*fmahigh", 8, 6, ":fmahigh", 3, false, L::fmahigh),
    global("*gladjust", 9, 5, ":gladjust", 4, false, L::gladjust),
    global("*rlapse", 7, 7, ":rlapse", 5, false, L::rlapse),
    global("*tlapse", 7, 7, ":tlapse", 6, false, L::tlapse),
    global("*rainsnow", 9, 5, ":rainsnowtemp", 7, false, L::rainsnowtemp),
    global("*radiusI", 8, 6, ":radiusinflce", 8, false, L::radiusinflce),
    global("*smoothD", 8, 6, ":smoothdist", 9, true, L::smoothdist),
    global("*a5", 3, 10, ":a5", 0, true, L::a5),

    per_class(R, "flz_", 4, 4, ":flz", 4, 10, 4, false, L::FLZ),
    per_class(R, "pwr_", 4, 4, ":pwr", 4, 10, 4, false, L::PWR),
    per_class(R, "r2n_", 4, 4, ":r2n", 4, 10, 4, false, L::R2N),
    per_class(R, "theta_", 6, 2, ":theta", 6, 8, 6, false, L::THETA),
    per_class(R, "kcond_", 6, 2, ":kcond", 6, 8, 6, false, L::KCOND),
    per_class(R, "rlake_", 6, 2, ":rlake", 6, 8, 6, false, L::RLAKE),
    per_class(R, "r1n_", 4, 2, ":r1n", 4, 8, 6, false, L::R1N),
    per_class(R, "aa2_", 4, 2, ":aa2", 4, 8, 6, false, L::AA2),
    per_class(R, "aa3_", 4, 2, ":aa3", 4, 8, 6, false, L::AA3),
    per_class(R, "widep_", 6, 2, ":widep", 6, 8, 6, false, L::WIDEP),
    per_class(R, "pool_", 5, 2, ":pool", 5, 8, 6, true, L::POOL),

    per_class(H, "fpet_", 5, 3, ":fpet", 5, 9, 5, false, L::FPET),
    per_class(H, "ftall_", 6, 2, ":ftall", 6, 8, 6, false, L::FTALL),
    per_class(H, "fratio_", 7, 1, ":fratio", 7, 7, 7, true, L::FRATIO),
    per_class(H, "rec_", 4, 4, ":rec", 4, 10, 4, false, L::REC),
    per_class(H, "ak_", 3, 5, ":ak", 3, 11, 3, false, L::AK),
    per_class(H, "akfs_", 5, 3, ":akfs", 5, 9, 5, false, L::AKFS),
    per_class(H, "retn_", 5, 3, ":retn", 5, 9, 5, false, L::RETN),
    per_class(H, "ak2_", 4, 4, ":ak2", 4, 10, 4, false, L::AK2),
    per_class(H, "ak2fs_", 6, 2, ":ak2fs", 6, 8, 6, false, L::AK2FS),
    per_class(H, "r3_", 3, 5, ":r3", 3, 11, 3, true, L::R3),

    per_class(S, "fm_", 3, 5, ":fm", 3, 11, 3, false, L::FM),
    per_class(S, "base_", 5, 3, ":base", 5, 9, 5, false, L::BASE),
    per_class(S, "sublim_", 7, 1, ":sublim_rate", 12, 2, 7, false, L::SUBLIM_RATE, true),
    per_class(S, "sdcd_", 5, 3, ":sdcd", 5, 9, 5, false, L::SDCD),
}};

// The list follows the order in which the parameter store describes its
// limit sets.
constexpr bool in_limit_set_order() {
  for (std::size_t i = 0; i < kParameters.size(); ++i)
    if (static_cast<std::size_t>(kParameters[i].limitSet) != i) return false;
  return true;
}
static_assert(in_limit_set_order(), "the parameter list must follow the limit sets' order");

// A sublimation rate read from a ":sublim_rate" line is divided by 24 at once,
// even when a later ":sublim_factor" line switches to factor mode; its limits
// are divided only in rate mode (sublimflg 2), when the limits are read. Each
// is multiplied back where it was divided.
float shown_value(const ListedParameter& p, float stored) { return p.perDay ? 24.0f * stored : stored; }
float shown_limit(const RunState& rs, const ListedParameter& p, float stored) {
  return p.perDay && rs.sublimflg == 2 ? 24.0f * stored : stored;
}

std::int64_t store_index(const ListedParameter& p, std::int64_t cls) {
  return p.group == ParameterGroup::Global ? 1 : cls;
}

}  // namespace

std::span<const ListedParameter> listed_parameters() { return kParameters; }

std::int32_t class_count(const RunState& rs, ParameterGroup group) {
  return group == ParameterGroup::Routing ? rs.numriverclasses : rs.classcount;
}

const Array1<std::string>& class_names(const RunState& rs, ParameterGroup group) {
  return group == ParameterGroup::Routing ? rs.RIVTYPE : rs.NCLASS;
}

float listed_value(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  return shown_value(p, limit_set(p.limitSet).value(rs, store_index(p, cls)));
}

float listed_low(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  return shown_limit(rs, p, limit_set(p.limitSet).low(rs, store_index(p, cls)));
}

float listed_high(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  return shown_limit(rs, p, limit_set(p.limitSet).hgh(rs, store_index(p, cls)));
}

float listed_dlt(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  return limit_set(p.limitSet).dlt(rs, store_index(p, cls));
}

std::string class_parameter_name(std::string_view prefix, int prefixWidth, std::string_view className) {
  return text_field(prefix, prefixWidth) + text_field(className, 6);
}

std::string list_row_name(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  if (p.group == ParameterGroup::Global) return text_field(p.listName, p.listNameWidth);
  return class_parameter_name(p.listName, p.listNameWidth, class_names(rs, p.group)(cls));
}

std::string_view ostrich_name(std::string_view nameField) {
  std::size_t end = 0;
  while (end < nameField.size() && !ostrich_space(nameField[end])) ++end;
  return nameField.substr(0, end);
}

std::string_view written_name(std::string_view nameField) {
  std::size_t end = nameField.size();
  while (end > 0 && ostrich_space(nameField[end - 1])) --end;
  return nameField.substr(0, end);
}

std::vector<std::string> list_row_names(const RunState& rs) {
  std::vector<std::string> names;
  for (ParameterGroup group : {ParameterGroup::Global, ParameterGroup::Routing, ParameterGroup::Hydrological,
                               ParameterGroup::Snow}) {
    for_each_list_row(rs, group, [&](const ListedParameter& p, std::int64_t cls) {
      names.push_back(list_row_name(rs, p, cls));
    });
  }
  return names;
}

}  // namespace kv
