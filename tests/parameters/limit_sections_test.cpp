/*
 * Checks how ParRun reads the limits sections of a par text: each test text starts with
 * kQuietWater, is loaded, then read by sections, and ParameterStore members are compared. The
 * LimitLine tables pair each keyword with the scalar or per-class member it fills. One generated
 * text, with a distinct value per line and class, can thus be read back table by table in the same
 * order. Other cases cover limitOrigins, which keeps the par line that last stored each lower and
 * upper limit and a later line that failed to. They also cover the sublimation conversion, the
 * default when GlobalParLimits is missing and the smoothing-distance warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/par_fixture.h"
#include "parameters/parameter_sections.h"

namespace kv {
namespace {

using testing::ParRun;

const std::string kQuietWater =
    ":HydrologicalParameters\n:ftall 0.8 1.0 0.9\n:EndHydrologicalParameters\n";

// Every limit keyword of every limits section, each line with its own values
// (n.1, n.2, n.3 for the n-th line, one value per class), and the member that
// the line must fill.
struct LimitLine {
  const char* keyword;
  // Set for a keyword that takes one value for the basin; array then stays null, and section
  // writes a single value on the line.
  float ParameterStore::* global = nullptr;
  // Set for a keyword that takes one value per land class or river class.
  Array1<float> ParameterStore::* array = nullptr;
};

using P = ParameterStore;
const std::vector<LimitLine> kApi = {{":a5dlt", &P::a5dlt}, {":a5low", &P::a5low}, {":a5hgh", &P::a5hgh}};
// Per-class limits, a DLT, low and high keyword for each set; the AK2FS members are also filled by
// ak2sc keywords, as a later case shows.
const std::vector<LimitLine> kHydro = {
    {":akdlt", nullptr, &P::AKDLT},         {":aklow", nullptr, &P::AKLOW},
    {":akhgh", nullptr, &P::AKHGH},         {":akfsdlt", nullptr, &P::AKFSDLT},
    {":akfslow", nullptr, &P::AKFSLOW},     {":akfshgh", nullptr, &P::AKFSHGH},
    {":recdlt", nullptr, &P::RECDLT},       {":reclow", nullptr, &P::RECLOW},
    {":rechgh", nullptr, &P::RECHGH},       {":r3dlt", nullptr, &P::R3DLT},
    {":r3low", nullptr, &P::R3LOW},         {":r3hgh", nullptr, &P::R3HGH},
    {":fpetdlt", nullptr, &P::FPETDLT},     {":fpetlow", nullptr, &P::FPETLOW},
    {":fpethgh", nullptr, &P::FPETHGH},     {":ftalldlt", nullptr, &P::FTALLDLT},
    {":ftalllow", nullptr, &P::FTALLLOW},   {":ftallhgh", nullptr, &P::FTALLHGH},
    {":fratiodlt", nullptr, &P::FRATIODLT}, {":fratiolow", nullptr, &P::FRATIOLOW},
    {":fratiohgh", nullptr, &P::FRATIOHGH}, {":retndlt", nullptr, &P::RETNDLT},
    {":retnlow", nullptr, &P::RETNLOW},     {":retnhgh", nullptr, &P::RETNHGH},
    {":ak2dlt", nullptr, &P::AK2DLT},       {":ak2low", nullptr, &P::AK2LOW},
    {":ak2hgh", nullptr, &P::AK2HGH},       {":ak2fsdlt", nullptr, &P::AK2FSDLT},
    {":ak2fslow", nullptr, &P::AK2FSLOW},   {":ak2fshgh", nullptr, &P::AK2FSHGH},
};
const std::vector<LimitLine> kGlobalSnow = {
    {":fmadjustdlt", &P::fmadjustdlt}, {":fmadjustlow", &P::fmadjustlow}, {":fmadjusthgh", &P::fmadjusthgh},
    {":fmalowdlt", &P::fmalowdlt},     {":fmalowlow", &P::fmalowlow},     {":fmalowhgh", &P::fmalowhgh},
    {":fmahighdlt", &P::fmahighdlt},   {":fmahighlow", &P::fmahighlow},   {":fmahighhgh", &P::fmahighhgh},
    {":gladjustdlt", &P::gladjustdlt}, {":gladjustlow", &P::gladjustlow}, {":gladjusthgh", &P::gladjusthgh},
};
// The keywords do not always follow the member names: :basedlt fills BASDLT and :sdcddhgh fills
// SDCDHGH.
const std::vector<LimitLine> kSnow = {
    {":fmdlt", nullptr, &P::FMDLT},     {":fmlow", nullptr, &P::FMLOW},     {":fmhgh", nullptr, &P::FMHGH},
    {":basedlt", nullptr, &P::BASDLT},  {":baselow", nullptr, &P::BASLOW},  {":basehgh", nullptr, &P::BASHGH},
    {":subdlt", nullptr, &P::SUBDLT},   {":sublow", nullptr, &P::SUBLOW},   {":subhgh", nullptr, &P::SUBHGH},
    {":sdcddlt", nullptr, &P::SDCDDLT}, {":sdcdlow", nullptr, &P::SDCDLOW}, {":sdcddhgh", nullptr, &P::SDCDHGH},
};
// Routing limits take one value per river class, so section is called with the river count for
// this table.
const std::vector<LimitLine> kRouting = {
    {":flzdlt", nullptr, &P::FLZDLT},     {":flzlow", nullptr, &P::FLZLOW},     {":flzhgh", nullptr, &P::FLZHGH},
    {":pwrdlt", nullptr, &P::PWRDLT},     {":pwrlow", nullptr, &P::PWRLOW},     {":pwrhgh", nullptr, &P::PWRHGH},
    {":r2ndlt", nullptr, &P::R2NDLT},     {":r2nlow", nullptr, &P::R2NLOW},     {":r2nhgh", nullptr, &P::R2NHGH},
    {":thetadlt", nullptr, &P::THETADLT}, {":thetalow", nullptr, &P::THETALOW}, {":thetahgh", nullptr, &P::THETAHGH},
    {":kconddlt", nullptr, &P::KCONDDLT}, {":kcondlow", nullptr, &P::KCONDLOW}, {":kcondhgh", nullptr, &P::KCONDHGH},
    {":rlakedlt", nullptr, &P::RLAKEDLT}, {":rlakelow", nullptr, &P::RLAKELOW}, {":rlakehgh", nullptr, &P::RLAKEHGH},
    {":pooldlt", nullptr, &P::POOLDLT},   {":poollow", nullptr, &P::POOLLOW},   {":poolhgh", nullptr, &P::POOLHGH},
    {":r1ndlt", nullptr, &P::R1NDLT},     {":r1nlow", nullptr, &P::R1NLOW},     {":r1nhgh", nullptr, &P::R1NHGH},
    {":aa2dlt", nullptr, &P::AA2DLT},     {":aa2low", nullptr, &P::AA2LOW},     {":aa2hgh", nullptr, &P::AA2HGH},
    {":aa3dlt", nullptr, &P::AA3DLT},     {":aa3low", nullptr, &P::AA3LOW},     {":aa3hgh", nullptr, &P::AA3HGH},
    {":widepdlt", nullptr, &P::WIDEPDLT}, {":wideplow", nullptr, &P::WIDEPLOW}, {":widephgh", nullptr, &P::WIDEPHGH},
};
const std::vector<LimitLine> kGlobal = {
    {":rlapsedlt", &P::rlapsedlt},             {":rlapselow", &P::rlapselow},
    {":rlapsehgh", &P::rlapsehgh},             {":tlapsedlt", &P::tlapsedlt},
    {":tlapselow", &P::tlapselow},             {":tlapsehgh", &P::tlapsehgh},
    {":rainsnowtempdlt", &P::rainsnowtempdlt}, {":rainsnowtemplow", &P::rainsnowtemplow},
    {":rainsnowtemphgh", &P::rainsnowtemphgh}, {":radinfldlt", &P::radinfldlt},
    {":radinfllow", &P::radinfllow},           {":radinflhgh", &P::radinflhgh},
    {":smoothdisdlt", &P::smoothdisdlt},       {":smoothdislow", &P::smoothdislow},
    {":smoothdishgh", &P::smoothdishgh},
};

float value_of(int line, int cls) { return static_cast<float>(line) + 0.25f * static_cast<float>(cls); }

// n counts lines across all sections, so it starts at 0 before the first call and passes through
// every call; the values of a line come from value_of of that running count.
std::string section(const char* start, const char* end, const std::vector<LimitLine>& lines, int& n,
                    int classes) {
  std::string text = std::string(start) + "\n";
  for (const LimitLine& line : lines) {
    ++n;
    text += line.keyword;
    const int values = line.global ? 1 : classes;
    for (int c = 1; c <= values; ++c) text += " " + std::to_string(value_of(n, c));
    text += "\n";
  }
  return text + end + "\n";
}

// Generates one line for each of the 105 keywords with a distinct value per item, reads them all,
// and reads each member back by walking the tables again, counting lines the same way.
TEST(LimitSections, EveryLimitOfTheThirtyFiveSetsIsRead) {
  const int classes = 3;
  const int rivers = 2;
  int n = 0;
  // Must list the tables in the order the sections are built below, with the count each call
  // wrote: 1 for scalar tables, classes or rivers for array tables.
  const std::vector<std::pair<const std::vector<LimitLine>*, int>> order = {
      {&kApi, 1}, {&kHydro, classes}, {&kGlobalSnow, 1}, {&kSnow, classes}, {&kRouting, rivers}, {&kGlobal, 1}};
  std::string text = kQuietWater;
  text += section(":APILimits", ":EndAPILimits", kApi, n, classes);
  text += section(":HydrologicalParLimits", ":EndHydrologicalParLimits", kHydro, n, classes);
  text += section(":GlobalSnowParLimits", ":EndGlobalSnowParLimits", kGlobalSnow, n, classes);
  text += section(":SnowParLimits", ":EndSnowParLimits", kSnow, n, classes);
  text += section(":RoutingParLimits", ":EndRoutingParLimits", kRouting, n, rivers);
  // classes is passed here, but each kGlobal entry has a scalar member, so each line gets one
  // value.
  text += section(":GlobalParLimits", ":EndGlobalParLimits", kGlobal, n, classes);
  EXPECT_EQ(n, 105);

  ParRun run(classes, rivers);
  run.load(text);
  // An empty stop text means the reading ran through without stopping.
  EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
  int line = 0;
  for (const auto& [lines, count] : order) {
    for (const LimitLine& l : *lines) {
      ++line;
      for (int c = 1; c <= count; ++c) {
        // Reads the scalar member, or entry c of the array member, through the member pointer.
        const float got = l.global ? run.st.*l.global : (run.st.*l.array)(c);
        EXPECT_EQ(got, value_of(line, c)) << l.keyword << " class " << c;
      }
    }
  }
}

// :ak2scdlt and :ak2schgh fill the AK2FS limits, and the later of two lines for a limit wins, so
// AK2FSDLT(2) is 2 and AK2FSHGH(1) is 6. The indented :akdlt and the capitalised :AKDLT are not
// read, leaving AKDLT at 0. :fratiohgh with a comma after it is read, and its first two values
// fill the two classes, so FRATIOHGH(2) is 6.
TEST(LimitSections, SecondSpellingsOfAk2fsLimitsAndLaterLinesWin) {
  ParRun run(2, 1);
  run.load(kQuietWater +
           ":HydrologicalParLimits\n:ak2fsdlt 1 1\n:ak2scdlt 2 2\n:ak2schgh 5,5,,\n:ak2fshgh 6 6\n"
           " :akdlt 9 9\n:AKDLT 9 9\n:fratiohgh, 5,6,7,8\n:EndHydrologicalParLimits\n");
  run.sections(10);
  EXPECT_EQ(run.st.AK2FSDLT(2), 2.0f);
  EXPECT_EQ(run.st.AK2FSHGH(1), 6.0f);
  EXPECT_EQ(run.st.AKDLT(1), 0.0f);
  EXPECT_EQ(run.st.FRATIOHGH(2), 6.0f);
  EXPECT_EQ(run.st.ioStatus, 0);
}

// Where each lower and upper limit comes from: the line that last stored it
// (an empty cell stores nothing), read as which keyword; none for a limit no
// line stored, and nothing for the DLT values. A later line of the keyword
// that gave it no value is kept with why (checked below).
TEST(LimitSections, TheLineThatLastStoredEachLimitIsKept) {
  ParRun run(3, 3);
  run.load(kQuietWater +
           ":RoutingParLimits\n:pwrlow 3.0,,0.5\n:pwrhgh 0.5 2.5 3.0\n:pwrlow ,,0.7,,\n:pwrdlt 1 1 1\n"
           ":EndRoutingParLimits\n:HydrologicalParLimits\n:ak2fshgh 4 4 4\n:ak2schgh 5,5,,\n"
           ":EndHydrologicalParLimits\n");
  EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
  struct Expected {
    LimitId id;
    LimitPart part;
    std::int64_t item;
    std::int32_t line;
    std::string_view keyword;
  };
  const Expected expected[] = {
      {LimitId::PWR, LimitPart::Low, 1, 5, ":pwrlow"},     {LimitId::PWR, LimitPart::Low, 2, 7, ":pwrlow"},
      {LimitId::PWR, LimitPart::Hgh, 2, 6, ":pwrhgh"},     {LimitId::AK2FS, LimitPart::Hgh, 1, 12, ":ak2schgh"},
      {LimitId::AK2FS, LimitPart::Hgh, 3, 11, ":ak2fshgh"}, {LimitId::PWR, LimitPart::Dlt, 1, 0, ""},
      {LimitId::FLZ, LimitPart::Low, 1, 0, ""},
  };
  for (const Expected& e : expected) {
    const LimitOrigin origin = run.st.limitOrigins.of(e.id, e.part, e.item);
    EXPECT_EQ(origin.line, e.line) << e.keyword << " " << e.item;
    EXPECT_EQ(origin.keyword, e.keyword) << e.line;
    EXPECT_FALSE(origin.lowered);
  }
  EXPECT_EQ(run.st.PWRLOW(3), 0.5f);
  EXPECT_EQ(run.st.limitOrigins.of(LimitId::PWR, LimitPart::Low, 3).line, 5);
}

// A line of a limit's keyword that was read but gave the limit no value is
// kept with why, as the warning about swapped limits names it: the last such
// line after the line in force, or, where no line stored the limit, any.
TEST(LimitSections, TheLastLineThatGaveALimitNoValueIsKeptWithWhy) {
  // The limit lines run :pwrhgh 5 and 6, :pwrlow 7 and 8, :r1nlow 9, :r1nhgh 10 and 11 and :flzlow
  // 12. In GlobalParLimits they run from :rlapsehgh 16 to :smoothdislow 19.
  ParRun run(3, 3);
  run.load(kQuietWater +
           ":RoutingParLimits\n:pwrhgh 1.0 2.0 3.0\n:pwrhgh 1e40 2 3\n:pwrlow 1 2 3\n:pwrlow 4 3.O\n"
           ":r1nlow 1 /\n:r1nhgh 5\n:r1nhgh ,,9,9\n:flzlow 1,,,\n:pwrdlt 1 1 1\n:EndRoutingParLimits\n"
           ":GlobalParLimits\n:rlapsehgh\n:tlapsehgh x\n:radinflhgh /\n:smoothdislow ,,\n:rlapsedlt 1\n"
           ":EndGlobalParLimits\n");
  EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
  struct Expected {
    LimitId id;
    LimitPart part;
    std::int64_t item;
    std::int32_t line;      // the line in force
    std::int32_t unstored;  // the line after it that gave no value
    std::string_view why;
  };
  const Expected expected[] = {
      {LimitId::PWR, LimitPart::Hgh, 1, 5, 6, "is not stored: its value 1 does not read"},
      {LimitId::PWR, LimitPart::Hgh, 3, 5, 6, "is not stored: its value 1 does not read"},
      {LimitId::PWR, LimitPart::Low, 1, 8, 0, ""},
      {LimitId::PWR, LimitPart::Low, 2, 7, 8, "is not stored: its value 2 does not read"},
      {LimitId::R1N, LimitPart::Low, 1, 9, 0, ""},
      {LimitId::R1N, LimitPart::Low, 3, 0, 9, "ends at a slash after 1 value for 3 river classes"},
      {LimitId::R1N, LimitPart::Hgh, 1, 10, 11, "has an empty cell for river class 1"},
      {LimitId::R1N, LimitPart::Hgh, 2, 11, 0, ""},  // line 10 before it is not named
      {LimitId::FLZ, LimitPart::Low, 1, 12, 0, ""},
      {LimitId::FLZ, LimitPart::Low, 2, 0, 12, "has empty cells for river classes 2 to 3"},
      {LimitId::FLZ, LimitPart::Low, 3, 0, 12, "has empty cells for river classes 2 to 3"},
      {LimitId::rlapse, LimitPart::Hgh, 1, 0, 16, "has no value"},
      {LimitId::tlapse, LimitPart::Hgh, 1, 0, 17, "is not stored: its value does not read"},
      {LimitId::radiusinflce, LimitPart::Hgh, 1, 0, 18, "ends at a slash before its value"},
      {LimitId::smoothdist, LimitPart::Low, 1, 0, 19, "has an empty cell for its value"},
  };
  for (const Expected& e : expected) {
    const LimitOrigin origin = run.st.limitOrigins.of(e.id, e.part, e.item);
    // limit_set names the set by its low keyword for the failure messages.
    const std::string where = limit_set(e.id).lowKeyword + std::string(" item ") + std::to_string(e.item);
    EXPECT_EQ(origin.line, e.line) << where;
    EXPECT_EQ(origin.unstored.line, e.unstored) << where;
    EXPECT_EQ(origin.unstored.why, e.why) << where;
  }
  EXPECT_EQ(run.st.limitOrigins.of(LimitId::R1N, LimitPart::Hgh, 2).unstored.keyword, "");
  EXPECT_EQ(run.st.limitOrigins.of(LimitId::R1N, LimitPart::Hgh, 3).unstored.keyword, "");
  EXPECT_EQ(run.st.limitOrigins.of(LimitId::R1N, LimitPart::Low, 3).unstored.keyword, ":r1nlow");
}

// With :sublim_rate the lower and upper limits are divided by 24, so 48 becomes 2. With
// :sublim_factor or no mode line they stay as read, and the DLT value is kept as read in every
// mode.
TEST(LimitSections, SublimationLimitsFollowTheRateMode) {
  const std::string limits = ":SnowParLimits\n:sublow 24 48\n:subhgh 48 96\n:subdlt 1 1\n:EndSnowParLimits\n";
  for (const char* mode : {":sublim_rate 0 0", ":sublim_factor 0 0", ""}) {
    ParRun run(2, 1);
    run.load(kQuietWater + ":SnowParameters\n" + mode + "\n:EndSnowParameters\n" + limits);
    run.sections(11);
    const bool rate = std::string(mode) == ":sublim_rate 0 0";
    EXPECT_EQ(run.st.SUBLOW(2), rate ? 2.0f : 48.0f) << mode;
    EXPECT_EQ(run.st.SUBHGH(1), rate ? 2.0f : 48.0f) << mode;
    EXPECT_EQ(run.st.SUBDLT(1), 1.0f) << mode;
  }

  // A failed last snow-limits line stops the run before the division.
  ParRun failed(2, 1);
  failed.load(kQuietWater + ":SnowParameters\n:sublim_rate 0 0\n:EndSnowParameters\n"
              ":SnowParLimits\n:sublow 24 48\n:basedlt 1.0\n:EndSnowParLimits\n");
  // BASDLT(1) holds the 1.0 that the failing line did read, and SUBLOW(2) keeps its raw 48.
  EXPECT_EQ(failed.stop_of([&] { failed.sections(11); }), "Program aborted in read_par_parser @ 1173");
  EXPECT_EQ(failed.st.SUBLOW(2), 48.0f);
  EXPECT_EQ(failed.st.BASDLT(1), 1.0f);
}

// The text has only the end marker. All five global DLT values become -1.0, while limits set
// beforehand, here rlapselow, are left as they were.
TEST(LimitSections, MissingGlobalLimitsSectionSwitchesTheGlobalParametersOff) {
  ParRun run(3, 2);
  run.load(kQuietWater + ":GlobalParameters\n:iopt 0\n:radiusinflce 2.0\n:smoothdist 5.0\n:EndGlobalParameters\n"
           ":EndGlobalParLimits\n");
  run.st.rlapselow = 3.0f;
  run.sections();
  EXPECT_EQ(run.st.rlapsedlt, -1.0f);
  EXPECT_EQ(run.st.tlapsedlt, -1.0f);
  EXPECT_EQ(run.st.rainsnowtempdlt, -1.0f);
  EXPECT_EQ(run.st.radinfldlt, -1.0f);
  EXPECT_EQ(run.st.smoothdisdlt, -1.0f);
  EXPECT_EQ(run.st.rlapselow, 3.0f);
  // No smoothing-distance test without the section.
  EXPECT_EQ(run.console.output,
            " WARNING:\n New section of GlobalParLimits not found\n in the par file.\n"
            " rlapsedlt,tlapsedlt,rainsnowtempdlt,radinfldlt & smoothdist\n"
            " set - -1.0  <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n\n");
}

TEST(LimitSections, GlobalLimitsStartMarkerAloneReadsNothingButTestsTheSmoothingDistance) {
  ParRun run(3, 2);
  run.load(kQuietWater + ":GlobalParameters\n:radiusinflce 2.0\n:smoothdist 5.0\n:EndGlobalParameters\n"
           ":OptimizationSwitches\n:ddsflg 1\n:EndOptimizationSwitches\n:GlobalParLimits\n:rlapsedlt 0.5\n");
  EXPECT_EQ(run.stop_of([&] { run.sections(); }), "");
  EXPECT_EQ(run.st.rlapsedlt, 0.0f);  // no end marker: an empty section, and no -1.0 default
  EXPECT_EQ(run.st.smoothdisdlt, 0.0f);
  EXPECT_EQ(run.console.output,
            " Warning: basin/test.par:11: :GlobalParLimits has no :EndGlobalParLimits below it, so none of the "
            "section's lines is read\n"
            "\n WARNING: smoothing dist > radius of influence/2\n Likely will lead to problems in QOMTAR.exe\n"
            " and ZEK.exe\n with no data written to file & program hanging\n Program continues with ddsflg = 1\n");
}

// radiusinflce is 8, so the threshold is 4 and only a strictly greater smoothdist warns. With
// ddsflg 0 the warning adds a prompt and reads one console line, counted in lines_read; with
// ddsflg 1 the run goes on at once.
TEST(LimitSections, SmoothingDistanceAboveHalfTheRadiusWarnsAndPausesOnlyWithoutDds) {
  const std::string warning =
      "\n WARNING: smoothing dist > radius of influence/2\n Likely will lead to problems in QOMTAR.exe\n"
      " and ZEK.exe\n with no data written to file & program hanging\n Program continues with ddsflg = 1\n";
  struct Case {
    float smoothdist;
    int ddsflg;
    std::string console;
    int pauses;
  };
  const Case cases[] = {
      {5.0f, 0, warning + " Pls fix par file (Ctrl C) or hit enter to continue\n", 1},
      {5.0f, 1, warning, 0},
      {4.0f, 0, "", 0},  // exactly half the radius of influence
  };
  for (const Case& c : cases) {
    ParRun run(3, 2);
    // One empty input line stands for pressing enter at the prompt.
    run.console.input = {""};
    run.load(kQuietWater + ":GlobalParameters\n:radiusinflce 8.0\n:smoothdist " + std::to_string(c.smoothdist) +
             "\n:EndGlobalParameters\n:OptimizationSwitches\n:ddsflg " + std::to_string(c.ddsflg) +
             "\n:EndOptimizationSwitches\n:GlobalParLimits\n:EndGlobalParLimits\n");
    run.sections();
    EXPECT_EQ(run.console.output, c.console) << c.smoothdist << " " << c.ddsflg;
    EXPECT_EQ(run.console.lines_read, c.pauses);
    EXPECT_EQ(run.st.rlapsedlt, 0.0f);  // an empty section sets no DLT value
  }
}

}  // namespace
}  // namespace kv
