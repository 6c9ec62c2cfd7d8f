/*
 * Tests override_ddsflg_and_equalise_wetlands. For a positive ddsflg, the function reads a
 * replacement value from ddsflg_override.txt. When ddsflg ends as 1 and classes 1 and 2 are both
 * named wetland, it copies fratio, fm, base and sublimation rate from class 1 to class 2. Each
 * test builds a CheckRun, whose rs holds the parameters, fs the files the call may read and
 * console the printed text. It then calls the function once and checks ddsflg, the console text
 * and class 2's values, reading a stopped run's message through stop_text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "parameters/check_fixture.h"
#include "parameters/parameter_checks.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::stop_text;

constexpr const char* kOverride = "ddsflg_override.txt";
// These two lines are printed whenever the override file is read, whatever value it holds, and
// come before any equalising line.
constexpr const char* kOverrideLines =
    " ---------------------------------------------\n"
    " DDS_flag set to `0` for normal production run\n"
    "\n";

// Classes 1 and 2 form the wetland pair of a four-class watershed.
void name_wetland_pair(CheckRun& run) {
  // Both classes get the name so the pair qualifies, but only class 1 gets values, so any of them
  // found in class 2 afterwards was copied; FRATIOHGH and SUBLIM_FACTOR are set to show they are
  // not.
  assign(run.rs.NCLASS(1), "wetland");
  assign(run.rs.NCLASS(2), "wetland");
  run.rs.FRATIO(1) = 2.0f;
  run.rs.FM(1) = 3.0f;
  run.rs.BASE(1) = -1.0f;
  run.rs.SUBLIM_RATE(1) = 0.4f;
  run.rs.SUBLIM_FACTOR(1) = 0.6f;
  run.rs.FRATIOHGH(1) = 5.0f;
}

TEST(SwitchOverride, OverrideFileAndWetlandEqualising) {
  // Zero or negative ddsflg skips the file, a file value replaces ddsflg, and a missing file keeps
  // it. Equalising follows only when the result is 1: for example, 2 with a file holding 1
  // equalises, but 2 with no file does not.
  struct Case {
    std::int32_t ddsflg;
    std::optional<std::string> file;
    std::int32_t after;
    bool lines;
    bool equalised;
  } cases[] = {
      {0, "1\n", 0, false, false},           // the file is not looked at
      {-1, "1\n", -1, false, false},
      {2, "1\n", 1, true, true},
      {1, "0\n", 0, true, false},
      {1, "5\n", 5, true, false},
      {1, std::nullopt, 1, false, true},
      {2, std::nullopt, 2, false, false},
      {1, "\n  \n 1 junk\n", 1, true, true},  // the first value may follow blank lines
  };
  for (const Case& c : cases) {
    CheckRun run;
    name_wetland_pair(run);
    run.rs.ddsflg = c.ddsflg;
    if (c.file) run.fs.files[kOverride] = *c.file;
    override_ddsflg_and_equalise_wetlands(run.rs);
    EXPECT_EQ(run.rs.ddsflg, c.after) << c.ddsflg;
    const std::string equalised = c.equalised ? " fratio, fm, base & subl set equal for wl classes\n" : "";
    EXPECT_EQ(run.console.output, (c.lines ? kOverrideLines : std::string()) + equalised);
    EXPECT_EQ(run.rs.FRATIO(2), c.equalised ? 2.0f : 1.0f);
    EXPECT_EQ(run.rs.FM(2), c.equalised ? 3.0f : 0.0f);
    EXPECT_EQ(run.rs.BASE(2), c.equalised ? -1.0f : 0.0f);
    EXPECT_EQ(run.rs.SUBLIM_RATE(2), c.equalised ? 0.4f : 0.0f);
    // Nothing else of the pair is copied.
    EXPECT_EQ(run.rs.SUBLIM_FACTOR(2), 0.0f);
    // Class 2 keeps the 10.0 the run starts with rather than class 1's 5.0.
    EXPECT_EQ(run.rs.FRATIOHGH(2), 10.0f);
    // The override file stays as it was.
    if (c.file) {
      EXPECT_EQ(run.fs.files[kOverride], *c.file);
    }
    // In every case, unit 99 is not left open after the call.
    EXPECT_FALSE(run.rs.units.is_open(99));
  }
}

TEST(SwitchOverride, EqualisingNeedsBothClassesNamedWetland) {
  // Names are compared exactly, so one other name on either class, or Wetland with a capital,
  // leaves class 2 and the console untouched.
  for (const auto& [first, second] : {std::pair{"wetland", "bog"}, {"fen", "wetland"}, {"Wetland", "wetland"}}) {
    CheckRun run;
    name_wetland_pair(run);
    assign(run.rs.NCLASS(1), first);
    assign(run.rs.NCLASS(2), second);
    run.rs.ddsflg = 1;
    override_ddsflg_and_equalise_wetlands(run.rs);
    EXPECT_EQ(run.rs.FRATIO(2), 1.0f);
    EXPECT_EQ(run.console.output, "");
  }
}

TEST(SwitchOverride, MalformedOverrideIsARuntimeError) {
  // An empty file, blank lines only, a word, or a number with a fraction each stop the run, and
  // ddsflg keeps its earlier 1.
  for (const char* content : {"", "\n\n", "abc\n", "1.5\n"}) {
    CheckRun run;
    run.rs.ddsflg = 1;
    run.fs.files[kOverride] = content;
    const std::string stop = stop_text([&] { override_ddsflg_and_equalise_wetlands(run.rs); });
    // rfind from position 0 matches only at the start, so this checks that the stop message begins
    // with the file name.
    EXPECT_EQ(stop.rfind("runtime error: ddsflg_override.txt", 0), 0u) << content << " -> " << stop;
    EXPECT_EQ(run.rs.ddsflg, 1);
  }
}

TEST(SwitchOverride, OverrideFileThatCannotBeOpenedIsARuntimeError) {
  CheckRun run;
  run.rs.ddsflg = 1;
  run.fs.files[kOverride] = "0\n";
  // The file is present but marked unreadable, so the run stops before anything is printed.
  run.fs.unreadable[kOverride] = true;
  EXPECT_EQ(stop_text([&] { override_ddsflg_and_equalise_wetlands(run.rs); }),
            "runtime error: ddsflg_override.txt: the file exists but cannot be opened");
  EXPECT_EQ(run.rs.ddsflg, 1);
  EXPECT_EQ(run.console.output, "");
}

TEST(SwitchOverride, TooFewClassesForTheWetlandPairStop) {
  // The override switches DDS on after the earlier class-role checks have run.
  CheckRun run(3);
  run.rs.ddsflg = 2;
  run.fs.files[kOverride] = "1\n";
  EXPECT_EQ(stop_text([&] { override_ddsflg_and_equalise_wetlands(run.rs); }),
            "Program aborted in read_par_parser: too few land cover classes in basin/bow_shd.r2c for "
            "basin/bow_par.csv");
  EXPECT_NE(run.console.output.find(" with ddsflg = 1 the wetland pair is classes classcount-3 and classcount-2\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kv
