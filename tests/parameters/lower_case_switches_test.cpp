/*
 * Checks warn_switches_not_lower_case, which looks at wetflg and trcflg when read as an upper-case
 * Y. For each it writes one warning line, alike to console and log, naming the event file position
 * and what a lower-case y would have caused. Each case builds a CheckRun with its class count and
 * lets its set function change the run state. The switches and class names are then recorded, the
 * check is called and its warning lines are compared. The records show afterwards that the call
 * stored nothing back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parameters/check_fixture.h"
#include "parameters/parameter_checks.h"
#include "warning_lines.h"

namespace kv {
namespace {

using testing::CheckRun;
using testing::warning_lines;

// wetflg and trcflg as the event file gave them, against the classes and
// river classes of the check fixture (class 2 the wetland class, classes 1
// and 2 the wetland pair, class 3 the water class): a Y is named at its
// event file line only where a lower-case y would change the run, with
// what y would do. Nothing stored changes.
TEST(LowerCaseSwitches, AYIsNamedWhereALowerCaseYWouldChangeTheRun) {
  struct Case {
    const char* what;
    std::int32_t classes;
    // Changes the fixture's run state before the check; one case also calls the check itself.
    std::function<void(RunState&)> set;
    // The expected warning lines in order, the same for console and log.
    std::vector<std::string> warnings;
  };
  // Each wetflg warning is this prefix followed by every consequence that applies, joined by
  // semicolons, in the order pair copy, channel values, class name.
  const std::string wet = " Warning: event\\event.evt:23: :wetflg is read as Y, and the wetland pair copy, the wetland "
                          "channel checks and the wetland class check run only for a lower-case y; with y, ";
  const std::string trc = " Warning: event\\event.evt:26: :trcflg is read as Y, and the tracer check runs only for a "
                          "lower-case y; with y, the reader would switch tracing off after a pause, as itrace is 1 "
                          "(glacier melt) and no class is named glacier";
  // Names class 2 wetland in lower case, so the wetland class check passes and only what each case
  // adds can bring a warning.
  const auto wetY = [](RunState& rs) {
    rs.wetflg = 'Y';
    rs.wetflgWhere = "event\\event.evt:23";
    assign(rs.NCLASS(2), "wetland");
  };
  const auto trcY = [](RunState& rs) {
    rs.trcflg = 'Y';
    rs.trcflgWhere = "event\\event.evt:26";
    rs.itrace = 1;
  };
  const std::vector<Case> cases = {
      {"wetflg Y where every wetland check passes", 4, wetY, {}},
      {"wetflg Y and the wetland class in capitals", 4,
       [&](RunState& rs) {
         wetY(rs);
         // A leading blank and capitals still match wetland, so no warning.
         assign(rs.NCLASS(2), " WETLAND");
       },
       {}},
      {"wetflg Y and the wetland class named marsh", 4,
       [&](RunState& rs) {
         wetY(rs);
         assign(rs.NCLASS(2), "marsh");
       },
       {wet + "the run would stop on class 2, named marsh, not wetland"}},
      {"wetflg Y and the pair named alike", 4,
       [&](RunState& rs) {
         wetY(rs);
         assign(rs.NCLASS(1), "wetland");
       },
       {wet + "class 2 would take the values of class 1, as both are named wetland"}},
      {"wetflg Y and the pair named alike but for the case", 4,
       [&](RunState& rs) {
         wetY(rs);
         // Wetland and wetland differ for the pair copy, so no copy is predicted, although the
         // class check accepts capitals.
         assign(rs.NCLASS(1), "Wetland");
       },
       {}},
      {"wetflg Y and channel values too close to zero", 4,
       [&](RunState& rs) {
         // All three channel values count as too close to zero, including WIDEP 0.5: the first one
         // found is named and the other two are counted.
         wetY(rs);
         rs.THETA_O(1) = 0.0f;
         rs.WIDEP_O(2) = 0.5f;
         rs.KCOND_O(2) = -1.0e-10f;
       },
       {wet + "the run would stop on river class 1's theta 0.0, too close to zero (and 2 more such values)"}},
      {"wetflg Y with every change at once", 4,
       [&](RunState& rs) {
         wetY(rs);
         assign(rs.NCLASS(1), "bog");
         assign(rs.NCLASS(2), "bog");
         rs.KCOND_O(2) = 0.0f;
       },
       {wet + "class 2 would take the values of class 1, as both are named bog; the run would stop on river class "
              "2's kcond 0.0, too close to zero; the run would stop on class 2, named bog, not wetland"}},
      {"wetflg Y in a basin of three classes", 3, wetY,
       {wet + "the run would stop, as the wetland pair needs at least 4 land-cover classes and the basin has 3"}},
      {"wetflg y, n or N: no word", 4,
       [](RunState& rs) {
         // y, n and N give no warning even with a marsh class. These calls run before the one
         // below, so their output is checked too; wetflg ends as n for the recorded value.
         for (char flag : {'y', 'n', 'N'}) {
           rs.wetflg = flag;
           rs.wetflgWhere = "event\\event.evt:23";
           assign(rs.NCLASS(2), "marsh");
           warn_switches_not_lower_case(rs);
         }
         rs.wetflg = 'n';
       },
       {}},
      {"trcflg Y, itrace 1 and no glacier class", 4, trcY, {trc}},
      {"trcflg Y, itrace 1 and a glacier class", 4,
       [&](RunState& rs) {
         trcY(rs);
         // A class named glacier, here with a leading blank and a capital, removes the tracer
         // warning.
         assign(rs.NCLASS(4), " Glacier");
       },
       {}},
      {"trcflg Y and itrace 0", 4,
       [&](RunState& rs) {
         trcY(rs);
         rs.itrace = 0;
       },
       {}},
      {"both switches", 4,
       [&](RunState& rs) {
         trcY(rs);
         wetY(rs);
         // The wetflg warning comes before the trcflg one.
         assign(rs.NCLASS(2), "marsh");
       },
       {wet + "the run would stop on class 2, named marsh, not wetland", trc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CheckRun run(c.classes);
    c.set(run.rs);
    // Recorded after set and before the check, so the comparisons at the end show it changes
    // neither switch nor any class name.
    const char wetflg = run.rs.wetflg;
    const char trcflg = run.rs.trcflg;
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= run.rs.classcount; ++i) names.push_back(run.rs.NCLASS(i));
    warn_switches_not_lower_case(run.rs);
    EXPECT_EQ(warning_lines(run.console.output), c.warnings);
    EXPECT_EQ(warning_lines(run.log()), c.warnings);
    EXPECT_EQ(run.rs.wetflg, wetflg);
    EXPECT_EQ(run.rs.trcflg, trcflg);
    for (std::int32_t i = 1; i <= run.rs.classcount; ++i) EXPECT_EQ(run.rs.NCLASS(i), names[i - 1]);
  }
}

}  // namespace
}  // namespace kv
