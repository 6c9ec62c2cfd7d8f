// The parameter store: the parameter file in memory, the class names, the
// per-class and global parameters and their limit sets, as the parameter file
// reader leaves them for the generator.
//
// Per land-cover class means `classcount` entries, per river class
// `numriverclasses` entries (both from the watershed file), monthly 12
// entries; every index starts at 1. Every array comes zero-filled from its
// creation, so an entry that neither a default, the file nor a derivation sets
// reads 0.0 (an unset DLT value leaves its parameter uncalibrated).
//
// A limit set is a calibratable parameter's value with its lower limit (LOW),
// upper limit (HGH) and calibration switch (DLT, calibrated when > 0.0). The
// 35 limit sets are described once, in `kLimitSets` below, so that creation,
// defaults, the limits sections and the generator's listing all loop over the
// same description, while every array and value keeps its own name here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rundata/limit_ids.h"
#include "rundata/limit_origins.h"
#include "toolkit/arrays.h"

namespace kv {

// The 26 section markers of the parameter file, in the order in which a line
// is tested against them; the index into ParameterStore::ParSectionLines.
enum ParMarker : int {
  GlobalParLine,
  EndGlobalParLine,
  RoutingParLine,
  EndRoutingParLine,
  HydrologicalParLine,
  EndHydrologicalParLine,
  SnowParLine,
  EndSnowParLine,
  InterceptionParLine,
  EndInterceptionParLine,
  MonthlyEvapParLine,
  EndMonthlyEvapParLine,
  OptimizationParLine,
  EndOptimizationParLine,
  APILimitsLine,
  EndAPILimitsLine,
  HydrologicalParLimitsLine,
  EndHydrologicalParLimitsLine,
  GlobalSnowParLimitsLine,
  EndGlobalSnowParLimitsLine,
  SnowParLimitsLine,
  EndSnowParLimitsLine,
  RoutingParLimitsLine,
  EndRoutingParLimitsLine,
  GlobalParLimitsLine,
  EndGlobalParLimitsLine,
  kParMarkerCount
};

// What one line of the parameter file is read as, worked out once for the
// whole file from the markers found and every section's keyword table, for
// the warnings about lines that read otherwise than they are written.
// Sections are numbered 0 to 12 in reading order (bit s of a mask).
struct ParLineReading {
  std::uint16_t heldBy = 0;  // sections whose lines hold it
  std::uint16_t readBy = 0;  // of those, the ones that read it as one of their keywords
  // The section of which the line's first word, from column 1, is exactly a
  // keyword (with its comma where the keyword has one); -1 for none.
  std::int8_t keywordSection = -1;
  std::string_view keyword;  // that keyword, as its table writes it
  // The marker whose whole name is the line's first word, from column 1,
  // whether or not the line is found as the marker; kParMarkerCount for none.
  ParMarker markerWord = kParMarkerCount;
  // The nearest lines above and below that hold a marker, 0 for none.
  std::int32_t markerAbove = 0;
  std::int32_t markerBelow = 0;
  // The section whose start marker is not found, and its end marker is,
  // among whose own lines (the lines the user wrote for it above its end
  // marker) the line stands; -1 for none.
  std::int8_t ownOf = -1;
  // On a keyword or marker line: the first later word that is exactly a
  // keyword of some section or a marker's name, as two lines joined give it
  // (a remark after "#" or "!" and quoted texts are passed over); empty for
  // none.
  std::string_view joined;
  std::string_view joinedKeyword;  // that keyword as its table writes it (with its comma)
  std::int8_t joinedSection = -1;  // the section it is a keyword of; -1 for a marker
  std::size_t joinedAt = 0;        // where that word begins on the line
};

struct ParameterStore {
  // ---- The parameter file in memory -------------------------------------
  static constexpr int kMaxParLines = 1000;
  static constexpr std::size_t kParLineLength = 512;
  static constexpr int kMaxComments = 100;
  static constexpr std::size_t kCommentLength = 72;
  static constexpr std::size_t kJunkLength = 60;
  // A land-cover or river class name is held in 10 characters.
  static constexpr std::size_t kClassNameLength = 10;

  // The file's lines in file order, each whole and blank-padded to at least
  // kParLineLength characters; entries 1 to parLineCount are in use.
  Array1<std::string> LINE;
  std::int32_t parLineCount = 0;
  // Line number of the last line holding each marker; 0 when none does.
  std::array<std::int32_t, kParMarkerCount> ParSectionLines{};
  // Entry k for line k (entry 0 unused); empty until the first section is read.
  std::vector<ParLineReading> parLineReadings;
  // Entry k is set once line k has had its one warning (entry 0 unused).
  std::vector<bool> parLinesWarned;
  // Leading comment lines (before ":GlobalParameters"), first 72 characters.
  Array1<std::string> PARFILECOMMENT;
  std::int32_t ncomment = 0;
  // Receives the keyword token of every keyword line.
  std::string JUNK = std::string(kJunkLength, ' ');
  // The reader's one I/O status, shared by every section and never reset by
  // one: 0 success, negative end of input, positive any other failure.
  std::int32_t ioStatus = 0;

  // The parameter file's name as opened (for messages naming file and line).
  std::string parFileName;
  // The file was named as one that does not read as lines: the warnings
  // about its lines, which that explains, are left out.
  bool parFileShapeNamed = false;
  // The lines that hold a CR alone with text after it, or a NUL byte that
  // the warnings name (par_line_bytes.h), in line order: the clause of the
  // line's warning that names them, and whether the line's warning names
  // them even when nothing else on the line is lost (a CR that hides a
  // keyword line, a NUL byte).
  struct LineBytes {
    std::int32_t line = 0;
    std::string clause;
    bool namedAlone = false;
  };
  std::vector<LineBytes> parLineBytes;

  // Class counts written in the parameter file.
  std::int32_t parRiverClassCount = 0;
  std::int32_t parClassCount = 0;

  // ---- Global parameters (":GlobalParameters") ---------------------------
  // (`iopt` lives in RunCommon.)
  std::int32_t itype = 0;
  std::int32_t itrace = 0;
  float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, a4 = 0.0f, a5 = 0.0f, a6 = 0.0f;
  float a7 = 0.0f, a8 = 0.0f, a9 = 0.0f, a10 = 0.0f, a11 = 0.0f, a12 = 0.0f;
  float fmadjust = 0.0f, fmalow = 0.0f, fmahigh = 0.0f, gladjust = 0.0f;
  float rlapse = 0.0f, tlapse = 0.0f, elvref = 0.0f;
  float rainsnowtemp = 0.0f;  // -999.0 after the default step
  float radiusinflce = 0.0f, smoothdist = 0.0f;
  float flgevp2 = 0.0f, albe = 0.0f, tempa2 = 0.0f, tempa3 = 0.0f, tton = 0.0f, lat = 0.0f;
  Array1<float> CHNL;  // 5 entries

  // Limit companions of the ten global limit sets.
  float fmadjustdlt = 0.0f, fmadjustlow = 0.0f, fmadjusthgh = 0.0f;
  float fmalowdlt = 0.0f, fmalowlow = 0.0f, fmalowhgh = 0.0f;
  float fmahighdlt = 0.0f, fmahighlow = 0.0f, fmahighhgh = 0.0f;
  float gladjustdlt = 0.0f, gladjustlow = 0.0f, gladjusthgh = 0.0f;
  float rlapsedlt = 0.0f, rlapselow = 0.0f, rlapsehgh = 0.0f;
  float tlapsedlt = 0.0f, tlapselow = 0.0f, tlapsehgh = 0.0f;
  float radinfldlt = 0.0f, radinfllow = 0.0f, radinflhgh = 0.0f;
  float rainsnowtempdlt = 0.0f, rainsnowtemplow = 0.0f, rainsnowtemphgh = 0.0f;
  float smoothdisdlt = 0.0f, smoothdislow = 0.0f, smoothdishgh = 0.0f;
  float a5dlt = 0.0f, a5low = 0.0f, a5hgh = 0.0f;

  // ---- Optimisation switches (":OptimizationSwitches") -------------------
  // (`numa` and `ddsflg` live in RunCommon.)
  std::int32_t nper = 0;
  std::int32_t kc = 0;
  std::int32_t maxn = 0;
  std::int32_t errflg = 0;

  // ---- Flags of the reader ----------------------------------------------
  // Sublimation mode: 0 none, 1 ":sublim_factor" read last, 2 ":sublim_rate".
  std::int32_t sublimflg = 0;
  // Links notices to pauses and to the wetland stop ("y" / "n").
  std::string pauseflag = std::string(1, ' ');
  // The last class named "glacier", 0 when none.
  std::int32_t glacierclass = 0;

  // ---- River classes (":RoutingParameters", ":RoutingParLimits") ----------
  Array1<std::string> RIVTYPE;  // 10 characters each
  Array1<float> FLZ_O, PWR_O, R1N_O, R2N_O, MNDR_O, AA2_O, AA3_O, AA4_O;
  Array1<float> THETA_O, WIDEP_O, KCOND_O, POOL_O, RLAKE_O, FPFACTOR_O;
  Array1<float> FLZLOW, FLZHGH, FLZDLT;
  Array1<float> PWRLOW, PWRHGH, PWRDLT;
  Array1<float> R1NLOW, R1NHGH, R1NDLT;
  Array1<float> R2NLOW, R2NHGH, R2NDLT;
  Array1<float> AA2LOW, AA2HGH, AA2DLT;
  Array1<float> AA3LOW, AA3HGH, AA3DLT;
  Array1<float> THETALOW, THETAHGH, THETADLT;
  Array1<float> WIDEPLOW, WIDEPHGH, WIDEPDLT;
  Array1<float> KCONDLOW, KCONDHGH, KCONDDLT;
  Array1<float> POOLLOW, POOLHGH, POOLDLT;
  Array1<float> RLAKELOW, RLAKEHGH, RLAKEDLT;

  // ---- Land-cover classes (":HydrologicalParameters", limits) -------------
  Array1<std::string> NCLASS;  // 10 characters each
  Array1<float> DS, DSFS, REC, AK, AKFS, RETN, AK2, AK2FS, R3, R3FS, R4;
  Array1<float> FPET, FTALL, FLINT, FCAP, FFCAP, SPORE, FRATIO;
  Array1<float> AKLOW, AKHGH, AKDLT;
  Array1<float> AKFSLOW, AKFSHGH, AKFSDLT;
  Array1<float> RECLOW, RECHGH, RECDLT;
  Array1<float> R3LOW, R3HGH, R3DLT;
  Array1<float> FPETLOW, FPETHGH, FPETDLT;
  Array1<float> FTALLLOW, FTALLHGH, FTALLDLT;
  Array1<float> FRATIOLOW, FRATIOHGH, FRATIODLT;
  Array1<float> RETNLOW, RETNHGH, RETNDLT;
  Array1<float> AK2LOW, AK2HGH, AK2DLT;
  Array1<float> AK2FSLOW, AK2FSHGH, AK2FSDLT;

  // ---- Snow (":SnowParameters", ":SnowParLimits") --------------------------
  Array1<float> FM, BASE, FMN, UADJ, TIPM, RHO, WHCL, ALB, SUBLIM_FACTOR, SUBLIM_RATE;
  Array1<float> FMLOW, FMHGH, FMDLT;
  Array1<float> BASLOW, BASHGH, BASDLT;
  Array1<float> SUBLOW, SUBHGH, SUBDLT;
  Array1<float> SDCDLOW, SDCDHGH, SDCDDLT;
  // Two rows per class (row first): row 2 from the file, row 1 set to 0.0.
  // Row 2 of SDCD is the calibratable sdcd value.
  Array2<float> SDCD, SDCSCA;

  // ---- Monthly tables -----------------------------------------------------
  Array2<float> H;       // (month, class): interception capacity
  Array2<float> FPETMO;  // (month, class): evaporation weight, derived
  Array2<float> EVAP;    // (class, month): monthly evaporation

  // ---- Where the limits come from ------------------------------------------
  LimitOrigins limitOrigins;

  // ---- Per-grid latitude tables ---------------------------------------------
  Array1<float> SINLAT, COSLAT, TANLAT;
  float latorigin = 0.0f, dlat = 0.0f, latmax = 0.0f;
};

// ---- The description of the 35 limit sets ---------------------------------

// How many values a limit set has.
enum class LimitShape { Global, RiverClass, LandClass };

// The section of the parameter file that gives a limit set's limits.
enum class LimitSection {
  GlobalSnowParLimits,
  GlobalParLimits,
  APILimits,
  RoutingParLimits,
  HydrologicalParLimits,
  SnowParLimits,
};

// Preset values of a limit set, written by the default step before the file
// is read.
struct LimitDefaults {
  bool value = false;   // the value itself is preset
  float valueDefault = 0.0f;
  bool limits = false;  // DLT, LOW and HGH are preset
  float dlt = 0.0f;
  float low = 0.0f;
  float hgh = 0.0f;
};

struct LimitSetInfo {
  LimitId id;
  const char* name;  // the value's name ("FLZ_O", "fmadjust", "SDCD")
  LimitShape shape;
  LimitSection section;
  int keywordOrder;  // position of the set in its section's keyword table
  // Keywords of the limits section, each compared over its own length.
  const char* dltKeyword;
  const char* lowKeyword;
  const char* hghKeyword;
  // Global sets: the four single values (value, low, hgh, dlt).
  float ParameterStore::* scalar[4];
  // Per-class sets: the four arrays (value, low, hgh, dlt); the value of
  // sdcd is row 2 of SDCD, marked by `valueInSdcdRow2` with array[0] null.
  Array1<float> ParameterStore::* array[4];
  bool valueInSdcdRow2;
  LimitDefaults defaults;

  // The number of values (1 for a global set; the class count otherwise,
  // 0 when it is zero or less).
  std::int64_t count(std::int32_t classcount, std::int32_t numriverclasses) const {
    const std::int64_t n = shape == LimitShape::Global       ? 1
                           : shape == LimitShape::RiverClass ? numriverclasses
                                                             : classcount;
    return n < 0 ? 0 : n;
  }

  // Member `part` of class i (i is 1 for a global set). A per-class index is
  // checked against the array's extent.
  float& at(ParameterStore& s, LimitPart part, std::int64_t i) const {
    const int p = static_cast<int>(part);
    if (shape == LimitShape::Global) return s.*scalar[p];
    if (part == LimitPart::Value && valueInSdcdRow2) return s.SDCD(2, i);
    return (s.*array[p])(i);
  }
  float at(const ParameterStore& s, LimitPart part, std::int64_t i) const {
    return at(const_cast<ParameterStore&>(s), part, i);
  }
  float& value(ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Value, i); }
  float& low(ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Low, i); }
  float& hgh(ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Hgh, i); }
  float& dlt(ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Dlt, i); }
  float value(const ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Value, i); }
  float low(const ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Low, i); }
  float hgh(const ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Hgh, i); }
  float dlt(const ParameterStore& s, std::int64_t i) const { return at(s, LimitPart::Dlt, i); }
};

namespace limit_table {
using P = ParameterStore;
constexpr LimitDefaults kNone{};
constexpr LimitDefaults limits(float dlt, float low, float hgh) { return {false, 0.0f, true, dlt, low, hgh}; }

constexpr LimitSetInfo global(LimitId id, const char* name, LimitSection section, int order,
                              const char* dk, const char* lk, const char* hk, float P::* value,
                              float P::* low, float P::* hgh, float P::* dlt, LimitDefaults d = kNone) {
  return {id, name, LimitShape::Global, section, order, dk, lk, hk, {value, low, hgh, dlt},
          {nullptr, nullptr, nullptr, nullptr}, false, d};
}
constexpr LimitSetInfo per_class(LimitId id, const char* name, LimitShape shape, LimitSection section,
                                 int order, const char* dk, const char* lk, const char* hk,
                                 Array1<float> P::* value, Array1<float> P::* low,
                                 Array1<float> P::* hgh, Array1<float> P::* dlt,
                                 LimitDefaults d = kNone) {
  return {id, name, shape, section, order, dk, lk, hk, {nullptr, nullptr, nullptr, nullptr},
          {value, low, hgh, dlt}, value == nullptr, d};
}
constexpr LimitShape kRiver = LimitShape::RiverClass;
constexpr LimitShape kLand = LimitShape::LandClass;
using S = LimitSection;
using I = LimitId;
}  // namespace limit_table

// The 35 limit sets, in LimitId order (the generator's listing order).
inline constexpr std::array<LimitSetInfo, kLimitSetCount> kLimitSets = [] {
  using namespace limit_table;
  return std::array<LimitSetInfo, kLimitSetCount>{{
      global(I::fmadjust, "fmadjust", S::GlobalSnowParLimits, 0, ":fmadjustdlt", ":fmadjustlow",
             ":fmadjusthgh", &P::fmadjust, &P::fmadjustlow, &P::fmadjusthgh, &P::fmadjustdlt),
      global(I::fmalow, "fmalow", S::GlobalSnowParLimits, 1, ":fmalowdlt", ":fmalowlow", ":fmalowhgh",
             &P::fmalow, &P::fmalowlow, &P::fmalowhgh, &P::fmalowdlt),
      global(I::fmahigh, "fmahigh", S::GlobalSnowParLimits, 2, ":fmahighdlt", ":fmahighlow",
             ":fmahighhgh", &P::fmahigh, &P::fmahighlow, &P::fmahighhgh, &P::fmahighdlt),
      global(I::gladjust, "gladjust", S::GlobalSnowParLimits, 3, ":gladjustdlt", ":gladjustlow",
             ":gladjusthgh", &P::gladjust, &P::gladjustlow, &P::gladjusthgh, &P::gladjustdlt),
      global(I::rlapse, "rlapse", S::GlobalParLimits, 0, ":rlapsedlt", ":rlapselow", ":rlapsehgh",
             &P::rlapse, &P::rlapselow, &P::rlapsehgh, &P::rlapsedlt),
      global(I::tlapse, "tlapse", S::GlobalParLimits, 1, ":tlapsedlt", ":tlapselow", ":tlapsehgh",
             &P::tlapse, &P::tlapselow, &P::tlapsehgh, &P::tlapsedlt),
      global(I::rainsnowtemp, "rainsnowtemp", S::GlobalParLimits, 2, ":rainsnowtempdlt",
             ":rainsnowtemplow", ":rainsnowtemphgh", &P::rainsnowtemp, &P::rainsnowtemplow,
             &P::rainsnowtemphgh, &P::rainsnowtempdlt, LimitDefaults{true, -999.0f, false, 0, 0, 0}),
      global(I::radiusinflce, "radiusinflce", S::GlobalParLimits, 3, ":radinfldlt", ":radinfllow",
             ":radinflhgh", &P::radiusinflce, &P::radinfllow, &P::radinflhgh, &P::radinfldlt),
      global(I::smoothdist, "smoothdist", S::GlobalParLimits, 4, ":smoothdisdlt", ":smoothdislow",
             ":smoothdishgh", &P::smoothdist, &P::smoothdislow, &P::smoothdishgh, &P::smoothdisdlt),
      global(I::a5, "a5", S::APILimits, 0, ":a5dlt", ":a5low", ":a5hgh", &P::a5, &P::a5low, &P::a5hgh,
             &P::a5dlt),

      per_class(I::FLZ, "FLZ_O", kRiver, S::RoutingParLimits, 0, ":flzdlt", ":flzlow", ":flzhgh",
                &P::FLZ_O, &P::FLZLOW, &P::FLZHGH, &P::FLZDLT),
      per_class(I::PWR, "PWR_O", kRiver, S::RoutingParLimits, 1, ":pwrdlt", ":pwrlow", ":pwrhgh",
                &P::PWR_O, &P::PWRLOW, &P::PWRHGH, &P::PWRDLT),
      per_class(I::R2N, "R2N_O", kRiver, S::RoutingParLimits, 2, ":r2ndlt", ":r2nlow", ":r2nhgh",
                &P::R2N_O, &P::R2NLOW, &P::R2NHGH, &P::R2NDLT),
      per_class(I::THETA, "THETA_O", kRiver, S::RoutingParLimits, 3, ":thetadlt", ":thetalow",
                ":thetahgh", &P::THETA_O, &P::THETALOW, &P::THETAHGH, &P::THETADLT),
      per_class(I::KCOND, "KCOND_O", kRiver, S::RoutingParLimits, 4, ":kconddlt", ":kcondlow",
                ":kcondhgh", &P::KCOND_O, &P::KCONDLOW, &P::KCONDHGH, &P::KCONDDLT),
      per_class(I::RLAKE, "RLAKE_O", kRiver, S::RoutingParLimits, 5, ":rlakedlt", ":rlakelow",
                ":rlakehgh", &P::RLAKE_O, &P::RLAKELOW, &P::RLAKEHGH, &P::RLAKEDLT),
      per_class(I::R1N, "R1N_O", kRiver, S::RoutingParLimits, 7, ":r1ndlt", ":r1nlow", ":r1nhgh",
                &P::R1N_O, &P::R1NLOW, &P::R1NHGH, &P::R1NDLT, limits(-1.0f, 0.013f, 1.0f)),
      per_class(I::AA2, "AA2_O", kRiver, S::RoutingParLimits, 8, ":aa2dlt", ":aa2low", ":aa2hgh",
                &P::AA2_O, &P::AA2LOW, &P::AA2HGH, &P::AA2DLT, limits(-1.0f, 1.0f, 2.0f)),
      per_class(I::AA3, "AA3_O", kRiver, S::RoutingParLimits, 9, ":aa3dlt", ":aa3low", ":aa3hgh",
                &P::AA3_O, &P::AA3LOW, &P::AA3HGH, &P::AA3DLT, limits(-1.0f, 0.0f, 0.1f)),
      per_class(I::WIDEP, "WIDEP_O", kRiver, S::RoutingParLimits, 10, ":widepdlt", ":wideplow",
                ":widephgh", &P::WIDEP_O, &P::WIDEPLOW, &P::WIDEPHGH, &P::WIDEPDLT,
                limits(-1.0f, 1.0f, 100.0f)),
      per_class(I::POOL, "POOL_O", kRiver, S::RoutingParLimits, 6, ":pooldlt", ":poollow", ":poolhgh",
                &P::POOL_O, &P::POOLLOW, &P::POOLHGH, &P::POOLDLT, limits(-1.0f, 0.0f, 1.0f)),

      per_class(I::FPET, "FPET", kLand, S::HydrologicalParLimits, 4, ":fpetdlt", ":fpetlow",
                ":fpethgh", &P::FPET, &P::FPETLOW, &P::FPETHGH, &P::FPETDLT),
      per_class(I::FTALL, "FTALL", kLand, S::HydrologicalParLimits, 5, ":ftalldlt", ":ftalllow",
                ":ftallhgh", &P::FTALL, &P::FTALLLOW, &P::FTALLHGH, &P::FTALLDLT),
      per_class(I::FRATIO, "FRATIO", kLand, S::HydrologicalParLimits, 6, ":fratiodlt", ":fratiolow",
                ":fratiohgh", &P::FRATIO, &P::FRATIOLOW, &P::FRATIOHGH, &P::FRATIODLT,
                LimitDefaults{true, 1.0f, true, -1.0f, 0.1f, 10.0f}),
      per_class(I::REC, "REC", kLand, S::HydrologicalParLimits, 2, ":recdlt", ":reclow", ":rechgh",
                &P::REC, &P::RECLOW, &P::RECHGH, &P::RECDLT),
      per_class(I::AK, "AK", kLand, S::HydrologicalParLimits, 0, ":akdlt", ":aklow", ":akhgh", &P::AK,
                &P::AKLOW, &P::AKHGH, &P::AKDLT),
      per_class(I::AKFS, "AKFS", kLand, S::HydrologicalParLimits, 1, ":akfsdlt", ":akfslow",
                ":akfshgh", &P::AKFS, &P::AKFSLOW, &P::AKFSHGH, &P::AKFSDLT),
      per_class(I::RETN, "RETN", kLand, S::HydrologicalParLimits, 7, ":retndlt", ":retnlow",
                ":retnhgh", &P::RETN, &P::RETNLOW, &P::RETNHGH, &P::RETNDLT),
      per_class(I::AK2, "AK2", kLand, S::HydrologicalParLimits, 8, ":ak2dlt", ":ak2low", ":ak2hgh",
                &P::AK2, &P::AK2LOW, &P::AK2HGH, &P::AK2DLT),
      per_class(I::AK2FS, "AK2FS", kLand, S::HydrologicalParLimits, 9, ":ak2fsdlt", ":ak2fslow",
                ":ak2fshgh", &P::AK2FS, &P::AK2FSLOW, &P::AK2FSHGH, &P::AK2FSDLT),
      per_class(I::R3, "R3", kLand, S::HydrologicalParLimits, 3, ":r3dlt", ":r3low", ":r3hgh", &P::R3,
                &P::R3LOW, &P::R3HGH, &P::R3DLT),

      per_class(I::FM, "FM", kLand, S::SnowParLimits, 0, ":fmdlt", ":fmlow", ":fmhgh", &P::FM,
                &P::FMLOW, &P::FMHGH, &P::FMDLT),
      per_class(I::BASE, "BASE", kLand, S::SnowParLimits, 1, ":basedlt", ":baselow", ":basehgh",
                &P::BASE, &P::BASLOW, &P::BASHGH, &P::BASDLT),
      per_class(I::SUBLIM_RATE, "SUBLIM_RATE", kLand, S::SnowParLimits, 2, ":subdlt", ":sublow",
                ":subhgh", &P::SUBLIM_RATE, &P::SUBLOW, &P::SUBHGH, &P::SUBDLT),
      // The upper-limit keyword of sdcd is written ":sdcddhgh" in parameter files.
      per_class(I::SDCD, "SDCD", kLand, S::SnowParLimits, 3, ":sdcddlt", ":sdcdlow", ":sdcddhgh",
                nullptr, &P::SDCDLOW, &P::SDCDHGH, &P::SDCDDLT, limits(-1.0f, 0.0f, 100.0f)),
  }};
}();

// The description of one limit set.
inline constexpr const LimitSetInfo& limit_set(LimitId id) { return kLimitSets[static_cast<std::size_t>(id)]; }

namespace limit_table {
constexpr bool in_id_order() {
  for (std::size_t i = 0; i < kLimitSets.size(); ++i)
    if (static_cast<std::size_t>(kLimitSets[i].id) != i) return false;
  return true;
}
static_assert(in_id_order(), "kLimitSets must be in LimitId order");
}  // namespace limit_table

}  // namespace kv
