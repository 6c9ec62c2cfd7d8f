#include "generator/parameter_layout.h"

#include <array>

namespace kv {

namespace {

using PS = ParameterStore;

// A global parameter: Ostrich name, name field width, right tab; template
// label, significant digits, line position, empty line after; limit set.
constexpr ListedParameter global(std::string_view name, int width, int tab, std::string_view label, int digits,
                                 int order, bool emptyAfter, float PS::*value, float PS::*low, float PS::*high,
                                 float PS::*dlt) {
  return ListedParameter{ParameterGroup::Global, name, width, tab, label,
                         static_cast<int>(label.size()), 0, 0, digits, order, emptyAfter, ValueForm::Stored,
                         value, low, high, dlt, nullptr, nullptr, nullptr, nullptr};
}

// A per-class parameter: group, prefix, prefix field width, right tab of the
// list row; template label, its field width, right tab, prefix field width,
// empty line after; value form and limit set.
constexpr ListedParameter per_class(ParameterGroup group, std::string_view prefix, int width, int tab,
                                    std::string_view label, int labelWidth, int templateTab, int prefixWidth,
                                    bool emptyAfter, ValueForm form, Array1<float> PS::*value,
                                    Array1<float> PS::*low, Array1<float> PS::*high, Array1<float> PS::*dlt) {
  return ListedParameter{group, prefix, width, tab, label, labelWidth, templateTab, prefixWidth, 0, 0, emptyAfter,
                         form, nullptr, nullptr, nullptr, nullptr, value, low, high, dlt};
}

constexpr auto G = ParameterGroup::Global;
constexpr auto R = ParameterGroup::Routing;
constexpr auto H = ParameterGroup::Hydrological;
constexpr auto S = ParameterGroup::Snow;
constexpr auto V = ValueForm::Stored;

// The widths and tabs are those Ostrich and existing template files expect;
// r1n, aa2, aa3, pool and a5 deliberately differ from their neighbours.
const std::array<ListedParameter, 35> kParameters = {{
    global("*fmadjust", 9, 5, ":fmadjust", 3, 1, false, &PS::fmadjust, &PS::fmadjustlow, &PS::fmadjusthgh, &PS::fmadjustdlt),
    global("*fmalow", 7, 7, ":fmalow", 3, 2, false, &PS::fmalow, &PS::fmalowlow, &PS::fmalowhgh, &PS::fmalowdlt),
    global("*fmahigh", 8, 6, ":fmahigh", 3, 3, false, &PS::fmahigh, &PS::fmahighlow, &PS::fmahighhgh, &PS::fmahighdlt),
    global("*gladjust", 9, 5, ":gladjust", 3, 4, false, &PS::gladjust, &PS::gladjustlow, &PS::gladjusthgh, &PS::gladjustdlt),
    global("*rlapse", 7, 7, ":rlapse", 3, 5, false, &PS::rlapse, &PS::rlapselow, &PS::rlapsehgh, &PS::rlapsedlt),
    global("*tlapse", 7, 7, ":tlapse", 3, 6, false, &PS::tlapse, &PS::tlapselow, &PS::tlapsehgh, &PS::tlapsedlt),
    global("*rainsnow", 9, 5, ":rainsnowtemp", 3, 7, false, &PS::rainsnowtemp, &PS::rainsnowtemplow, &PS::rainsnowtemphgh, &PS::rainsnowtempdlt),
    global("*radiusI", 8, 6, ":radiusinflce", 3, 8, false, &PS::radiusinflce, &PS::radinfllow, &PS::radinflhgh, &PS::radinfldlt),
    global("*smoothD", 8, 6, ":smoothdist", 3, 9, true, &PS::smoothdist, &PS::smoothdislow, &PS::smoothdishgh, &PS::smoothdisdlt),
    global("*a5", 3, 10, ":a5", 1, 0, true, &PS::a5, &PS::a5low, &PS::a5hgh, &PS::a5dlt),

    per_class(R, "flz_", 4, 4, ":flz", 4, 10, 4, false, V, &PS::FLZ_O, &PS::FLZLOW, &PS::FLZHGH, &PS::FLZDLT),
    per_class(R, "pwr_", 4, 4, ":pwr", 4, 10, 4, false, V, &PS::PWR_O, &PS::PWRLOW, &PS::PWRHGH, &PS::PWRDLT),
    per_class(R, "r2n_", 4, 4, ":r2n", 4, 10, 4, false, V, &PS::R2N_O, &PS::R2NLOW, &PS::R2NHGH, &PS::R2NDLT),
    per_class(R, "theta_", 6, 2, ":theta", 6, 8, 6, false, V, &PS::THETA_O, &PS::THETALOW, &PS::THETAHGH, &PS::THETADLT),
    per_class(R, "kcond_", 6, 2, ":kcond", 6, 8, 6, false, V, &PS::KCOND_O, &PS::KCONDLOW, &PS::KCONDHGH, &PS::KCONDDLT),
    per_class(R, "rlake_", 6, 2, ":rlake", 6, 8, 6, false, V, &PS::RLAKE_O, &PS::RLAKELOW, &PS::RLAKEHGH, &PS::RLAKEDLT),
    per_class(R, "r1n_", 4, 2, ":r1n", 4, 8, 6, false, V, &PS::R1N_O, &PS::R1NLOW, &PS::R1NHGH, &PS::R1NDLT),
    per_class(R, "aa2_", 4, 2, ":aa2", 4, 8, 6, false, V, &PS::AA2_O, &PS::AA2LOW, &PS::AA2HGH, &PS::AA2DLT),
    per_class(R, "aa3_", 4, 2, ":aa3", 4, 8, 6, false, V, &PS::AA3_O, &PS::AA3LOW, &PS::AA3HGH, &PS::AA3DLT),
    per_class(R, "widep_", 6, 2, ":widep", 6, 8, 6, false, V, &PS::WIDEP_O, &PS::WIDEPLOW, &PS::WIDEPHGH, &PS::WIDEPDLT),
    per_class(R, "pool_", 5, 2, ":pool", 5, 8, 6, true, V, &PS::POOL_O, &PS::POOLLOW, &PS::POOLHGH, &PS::POOLDLT),

    per_class(H, "fpet_", 5, 3, ":fpet", 5, 9, 5, false, V, &PS::FPET, &PS::FPETLOW, &PS::FPETHGH, &PS::FPETDLT),
    per_class(H, "ftall_", 6, 2, ":ftall", 6, 8, 6, false, V, &PS::FTALL, &PS::FTALLLOW, &PS::FTALLHGH, &PS::FTALLDLT),
    per_class(H, "fratio_", 7, 1, ":fratio", 7, 7, 7, true, V, &PS::FRATIO, &PS::FRATIOLOW, &PS::FRATIOHGH, &PS::FRATIODLT),
    per_class(H, "rec_", 4, 4, ":rec", 4, 10, 4, false, V, &PS::REC, &PS::RECLOW, &PS::RECHGH, &PS::RECDLT),
    per_class(H, "ak_", 3, 5, ":ak", 3, 11, 3, false, V, &PS::AK, &PS::AKLOW, &PS::AKHGH, &PS::AKDLT),
    per_class(H, "akfs_", 5, 3, ":akfs", 5, 9, 5, false, V, &PS::AKFS, &PS::AKFSLOW, &PS::AKFSHGH, &PS::AKFSDLT),
    per_class(H, "retn_", 5, 3, ":retn", 5, 9, 5, false, V, &PS::RETN, &PS::RETNLOW, &PS::RETNHGH, &PS::RETNDLT),
    per_class(H, "ak2_", 4, 4, ":ak2", 4, 10, 4, false, V, &PS::AK2, &PS::AK2LOW, &PS::AK2HGH, &PS::AK2DLT),
    per_class(H, "ak2fs_", 6, 2, ":ak2fs", 6, 8, 6, false, V, &PS::AK2FS, &PS::AK2FSLOW, &PS::AK2FSHGH, &PS::AK2FSDLT),
    per_class(H, "r3_", 3, 5, ":r3", 3, 11, 3, true, V, &PS::R3, &PS::R3LOW, &PS::R3HGH, &PS::R3DLT),

    per_class(S, "fm_", 3, 5, ":fm", 3, 11, 3, false, V, &PS::FM, &PS::FMLOW, &PS::FMHGH, &PS::FMDLT),
    per_class(S, "base_", 5, 3, ":base", 5, 9, 5, false, V, &PS::BASE, &PS::BASLOW, &PS::BASHGH, &PS::BASDLT),
    per_class(S, "sublim_", 7, 1, ":sublim_rate", 12, 2, 7, false, ValueForm::TimesDay, &PS::SUBLIM_RATE, &PS::SUBLOW, &PS::SUBHGH, &PS::SUBDLT),
    per_class(S, "sdcd_", 5, 3, ":sdcd", 5, 9, 5, false, ValueForm::SecondRow, nullptr, &PS::SDCDLOW, &PS::SDCDHGH, &PS::SDCDDLT),
}};

float scaled(const ListedParameter& p, float stored) { return p.form == ValueForm::TimesDay ? 24.0f * stored : stored; }

}  // namespace

std::span<const ListedParameter> listed_parameters() { return kParameters; }

std::int32_t class_count(const RunState& rs, ParameterGroup group) {
  return group == ParameterGroup::Routing ? rs.numriverclasses : rs.classcount;
}

const Array1<std::string>& class_names(const RunState& rs, ParameterGroup group) {
  return group == ParameterGroup::Routing ? rs.RIVTYPE : rs.NCLASS;
}

float listed_value(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  if (p.group == ParameterGroup::Global) return rs.*p.globalValue;
  if (p.form == ValueForm::SecondRow) return rs.SDCD(2, cls);
  return scaled(p, (rs.*p.classValue)(cls));
}

float listed_low(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  if (p.group == ParameterGroup::Global) return rs.*p.globalLow;
  return scaled(p, (rs.*p.classLow)(cls));
}

float listed_high(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  if (p.group == ParameterGroup::Global) return rs.*p.globalHigh;
  return scaled(p, (rs.*p.classHigh)(cls));
}

float listed_dlt(const RunState& rs, const ListedParameter& p, std::int64_t cls) {
  if (p.group == ParameterGroup::Global) return rs.*p.globalDlt;
  return (rs.*p.classDlt)(cls);
}

}  // namespace kv
