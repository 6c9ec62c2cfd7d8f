// Land-cover class and global coefficient range checks: conductivities must
// be positive, fratio and its limits must lie in range (all stop the run);
// a7 draws a warning, a3, a4, a9 and a10 out of range take a default, a12
// not given draws a notice, and the notices pause at most twice.
#include "parameters/parameter_checks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "parameters/check_messages.h"
#include "rundata/switch_tests.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using checks::log;
using checks::say;

using checks::Lines;
using checks::say_lines;

// Conductivities must be greater than 0.0 for every class but the water
// class: first the land classes 1..classcount-2, then the last class.
struct ConductivityCheck {
  Array1<float> ParameterStore::*values;
  const char* name;  // "ak(" or "akfs("
  // False checks classes 1..classcount-2 and true checks only class classcount, so class
  // classcount-1 is never checked.
  bool last_class;
  const char* log_abort;
  const char* stop;
};

// Rows run AK land, AK last, AKFS land, AKFS last, so an AK fault stops the run before any AKFS
// value is looked at.
constexpr ConductivityCheck kConductivityChecks[] = {
    {&ParameterStore::AK, "ak(", false, "Error: program aborted in read_par_parser @ 1347",
     "program aborted in read_par_parser @ 1348"},
    {&ParameterStore::AK, "ak(", true, "Error: program aborted in read_par_parser @ 1354",
     "program aborted in read_par_parser @ 1355"},
    {&ParameterStore::AKFS, "akfs(", false, "Error: program aborted in read_par_parser @ 1361",
     "program aborted in read_par_parser @ 1361"},
    {&ParameterStore::AKFS, "akfs(", true, "Error: program aborted in read_par_parser @ 1368",
     "program aborted in read_par_parser @ 1369"},
};

void check_conductivity(RunState& rs, const ConductivityCheck& check) {
  const std::int32_t first = check.last_class ? rs.classcount : 1;
  const std::int32_t last = check.last_class ? rs.classcount : rs.classcount - 2;
  // Example with classcount 5: the land row checks classes 1..3 and the last row checks class 5.
  // With classcount 0, the last row gives first = 0, which is raised to 1, above last = 0, so
  // nothing runs.
  for (std::int32_t i = std::max<std::int32_t>(first, 1); i <= last; ++i) {
    const float value = (rs.*check.values)(i);
    // The first class at or below 0.0 is written to the console and the log, then stop_run is
    // called, so later classes are not reported.
    if (value <= 0.0f) {
      say(rs, FreeLine() << check.name << i << ")<= 0.0" << value);
      log(rs, FreeLine() << std::string("Error: ") + check.name << i << ")<= 0.0" << value);
      log(rs, FreeLine() << check.log_abort);
      stop_run(check.stop);
    }
  }
}

// fratio and its two limits: every class is looked at, each failing class is
// reported, then the run stops once.
struct FratioCheck {
  Array1<float> ParameterStore::*values;
  // fails decides for each class; line builds the message with a lead, which is empty for the
  // console and "Error: " for the log.
  bool (*fails)(float value);
  FreeLine (*line)(std::string_view lead, std::int32_t i, float value);
  const char* correct;  // the console line after the classes
  const char* log_abort;
  const char* stop;
};

constexpr FratioCheck kFratioChecks[] = {
    {&ParameterStore::FRATIO, [](float v) { return v < 0.001f || v > 10.0f; },
     [](std::string_view lead, std::int32_t i, float v) {
       return FreeLine() << std::string(lead) + "fratio for class" << i << "=" << v
                         << " out of range 0.01 - 10.0";
     },
     "Please correct h & fratio values", "Error: program aborted in read_par_parser @ 1385",
     "Program aborted in read_par_parser @ 1386"},
    {&ParameterStore::FRATIOHGH, [](float v) { return v > 10.0f; },
     [](std::string_view lead, std::int32_t i, float) {
       return FreeLine() << std::string(lead) + "fratiohgh for class" << i
                         << " above range 0.01 - 10.0";
     },
     "Please correct fratiohgh values", "Error: program aborted in read_par_parser @ 1401",
     "Program aborted in read_par_parser @ 1402"},
    {&ParameterStore::FRATIOLOW, [](float v) { return v < 0.01f; },
     [](std::string_view lead, std::int32_t i, float v) {
       return FreeLine() << std::string(lead) + "fratiolow for class" << i
                         << " below range 0.01 - 10.0" << "Value =" << v;
     },
     "Please correct fratiolow values", "Error: program aborted in read_par_parser @ 1418",
     "Program aborted in read_par_parser @ 1418"},
};

// Example: two classes with FRATIO 0.0005 and 12 each get a console warning, then come one
// correction line, both classes again in the log, and one stop.
void check_fratio(RunState& rs, const FratioCheck& check) {
  std::int32_t fratioflag = 0;
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    const float value = (rs.*check.values)(i);
    // First pass: a console warning for each failing class, and fratioflag is set to -1 once any
    // class fails.
    if (check.fails(value)) {
      fratioflag = -1;
      say(rs, FreeLine() << "WARNING:");
      say(rs, check.line("", i, value));
    }
  }
  if (fratioflag == 0) return;
  say(rs, FreeLine() << check.correct);
  log(rs, FreeLine() << std::string("Error: ") + check.correct);
  // The second pass repeats the failing classes into the log after the correction line, so the log
  // lists them only when the run is about to stop.
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    const float value = (rs.*check.values)(i);
    if (check.fails(value)) log(rs, check.line("Error: ", i, value));
  }
  log(rs, FreeLine() << check.log_abort);
  stop_run(check.stop);
}

// A global coefficient outside its range takes a default, with a notice.
struct CoefficientDefault {
  float ParameterStore::*value;
  bool (*out_of_range)(float value, const RunState& rs);
  Lines before;  // notice lines before the default is set
  float fallback;
  Lines after;   // notice lines after it
  bool asks_pause;
};

// a3 and a4 are replaced only when negative and ddsflg is 1; a negative value with any other
// ddsflg is kept. Example: a3 = -0.2 with ddsflg 1 becomes 0.05.
const CoefficientDefault kA3 = {
    &ParameterStore::a3,
    [](float v, const RunState& rs) { return v < 0.0f && rs.ddsflg == 1; },
    {"a3 < 0   Must be = or > 0 to use DDS", "Please correct the par file"},
    0.05f,
    {"a3=0.05 assumed", nullptr},
    false};
const CoefficientDefault kA4 = {
    &ParameterStore::a4,
    [](float v, const RunState& rs) { return v < 0.0f && rs.ddsflg == 1; },
    {"a4 < 0   Must be = or > 0 to use DDS", "Please correct the par file"},
    0.03f,
    {nullptr},
    false};
// Example: an a9 of 0.2 or 6.0 becomes 0.333, while a9 = 5.0 is kept because the test is strictly
// above 5.0.
const CoefficientDefault kA9 = {
    &ParameterStore::a9,
    [](float v, const RunState&) { return v > 5.0f || v < 0.3f; },
    {nullptr, " a9 (heat deficit / swe ratio outside range 0.333 - 5.0", " a9 = .333 assumed",
     " If this default value is unsuitable, please", " edit the tqvm.par file and enter proper value",
     " between 0.333 and 5.0", nullptr},
    0.333f,
    {},
    true};
const CoefficientDefault kA10 = {
    &ParameterStore::a10,
    [](float v, const RunState&) { return v > 3.0f || v < 0.5f; },
    {nullptr, " a10 uz discharge exponent outside range 0.5 - 3.0", " a10 = 1.0 assumed",
     " If this default value is unsuitable, please", " edit the tqvm.par file and enter proper value",
     " between 0.5 and 3.0", nullptr},
    1.0f,
    {},
    true};

// value refers to the store's member, so the fallback is written into the run state itself; rows
// with asks_pause leave pauseflag at y for the caller's pause.
void apply_default(RunState& rs, const CoefficientDefault& row) {
  float& value = rs.*row.value;
  if (!row.out_of_range(value, rs)) return;
  say_lines(rs, row.before);
  value = row.fallback;
  say_lines(rs, row.after);
  if (row.asks_pause) assign(rs.pauseflag, "y");
}

// Console trace lines appear only when iopt is 2.
void trace(RunState& rs, const char* text) {
  if (rs.iopt == 2) say(rs, FreeLine() << text);
}

}  // namespace

void check_coefficient_ranges(RunState& rs) {
  // The conductivity and fratio checks come first because any fault there stops the run before any
  // default or pause.
  for (const ConductivityCheck& check : kConductivityChecks) check_conductivity(rs, check);
  for (const FratioCheck& check : kFratioChecks) check_fratio(rs, check);

  // An a7 outside 0.5 to 0.99 is only warned about, on the console and in the snow log; its value
  // is kept.
  if (rs.a7 < 0.5f || rs.a7 > 0.99f) {
    say(rs, FreeLine() << " Value for weighting factor - old vs. new sca value");
    say(rs, FreeLine() << " a7 not between 0.5-0.99in the par file");
    rs.units.write_line(checks::kSnowLogUnit, "WARNING - in rdpar");
    rs.units.write_line(checks::kSnowLogUnit, "WARNING -Value for weighting factor - old vs. new sca value");
    rs.units.write_line(checks::kSnowLogUnit, "WARNING -a7 not between 0.5-0.99in the par file");
  }

  apply_default(rs, kA3);
  apply_default(rs, kA4);

  // The notice needs both a12 at or below 0.0 and the smrflg test; it sets pauseflag so that the
  // pause below waits.
  if (rs.a12 <= 0.0f && kSmrflgY(rs.smrflg)) {
    const Lines notice = {" Value for a12 not defined in the paramerter file",
                                  " a12=0.001 assumed - matches previous results",
                                  " Paused in rdpar after reading aNN values", nullptr};
    say_lines(rs, notice);
    assign(rs.pauseflag, "y");
  }
  // Apart from the a12 notice, only a pauseflag already at y on entry triggers this pause, since
  // the a3 and a4 rows do not set it.
  if (checks::is_y(rs.pauseflag)) {
    say(rs, FreeLine() << " Hit enter to accept default & continue");
    checks::pause_to_continue(rs);
  }
  // Reset so that the second pause reacts only to the a9 and a10 defaults.
  assign(rs.pauseflag, "n");

  apply_default(rs, kA9);
  trace(rs, "in rdpar @ 637");
  apply_default(rs, kA10);

  // Either a9 or a10, or both, may have set pauseflag; one notice and one pause cover both.
  if (checks::is_y(rs.pauseflag)) {
    const Lines notice = {nullptr, " To continue with the default value(s) hit enter",
                                  " To prevent this message from reoccurring, please enter",
                                  " values for a9 and/or a10 in the parameter .par file", nullptr};
    say_lines(rs, notice);
    checks::pause_to_continue(rs);
    assign(rs.pauseflag, "n");
  }
  trace(rs, "in rdpar @ 660");
}

}  // namespace kv
