// Land-cover class names and class roles: the usual spellings of glacier,
// wetland and water become one lower-case form, the glacier class is
// recorded, glacier-melt tracing is switched off without a glacier class,
// and the wetland class position, rec values and the water class's negative
// conductivities are enforced.
#include "parameters/parameter_checks.h"

#include <string>
#include <string_view>

#include "parameters/check_messages.h"
#include "parameters/class_roles.h"
#include "rundata/switch_tests.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using checks::say;

// The name tests in the order they are applied: a name that begins with the
// literal (case-sensitive) becomes the result; a test without a result marks
// the glacier class.
struct NameTest {
  std::string_view literal;
  std::string_view result;  // empty: record the glacier class
};

// Order matters: each glacier spelling is rewritten before {"glacier", ""} is tried, so " Glacier"
// becomes "glacier" and is then recorded as the glacier class in the same pass.
constexpr NameTest kNameTests[] = {
    {"GLACIER", "glacier"},  {"glacier", "glacier"},  {"Glacier", "glacier"},
    {" glacier", "glacier"}, {" GLACIER", "glacier"}, {" Glacier", "glacier"},
    {"glacier", ""},
    {"WETLAND", "wetland"},  {"wetland", "wetland"},  {"Wetland", "wetland"},
    {" wetland", "wetland"}, {" WETLAND", "wetland"}, {" Wetland", "wetland"},
    {"WATER", "water"},      {"water", "water"},      {"Water", "water"},
    {" water", "water"},     {" WATER", "water"},     {" Water", "water"},
};

bool begins_with(std::string_view name, std::string_view literal) {
  return name.substr(0, literal.size()) == literal;
}

void normalise_names(RunState& rs) {
  // Reset first so that 0 means no glacier class was found, which check_tracer reads; with several
  // glacier classes the highest-numbered one is kept.
  rs.glacierclass = 0;
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    std::string& name = rs.NCLASS(i);
    // Every test is tried against the name as the earlier tests left it, so rewriting and
    // recording happen in one pass.
    for (const NameTest& test : kNameTests) {
      if (!begins_with(name, test.literal)) continue;
      if (test.result.empty()) {
        rs.glacierclass = i;
      } else {
        assign(name, test.result);
      }
    }
  }
}

}  // namespace

// Applies the same rewrites as normalise_names but skips the recording test, so it works on a copy
// and leaves RunState untouched.
std::string normalised_class_name(std::string_view field) {
  std::string name(field);
  for (const NameTest& test : kNameTests)
    if (!test.result.empty() && begins_with(name, test.literal)) assign(name, test.result);
  return name;
}

namespace {

void check_tracer(RunState& rs) {
  // Acts only when no glacier class was found, itrace is 1 and kTrcflgY accepts trcflg; the flag
  // is set to 'n' before the messages, and the run then pauses rather than stops.
  if (rs.glacierclass != 0 || rs.itrace != 1 || !kTrcflgY(rs.trcflg)) return;
  rs.trcflg = 'n';
  say(rs, FreeLine() << "Tracer is set to track glacier melt");
  say(rs, FreeLine() << "and the tracer flag (trcflg) is set to \"y\"");
  say(rs, FreeLine() << "but there is no glacier class");
  say(rs, FreeLine() << "trcflg is set to \"n\" ");
  checks::say_empty(rs);
  checks::pause_to_continue(rs);
}

void check_wetland_class(RunState& rs) {
  if (!kWetflgY(rs.wetflg)) return;
  // With fewer than 3 classes, classcount-2 would be 0 or below; for example, classcount 10 makes
  // class 8 the wetland class.
  require_land_classes(rs, 3, "with wetflg = y the wetland class is class classcount-2");
  const std::int32_t wetland = rs.classcount - 2;
  const std::string& name = rs.NCLASS(wetland);
  // Relies on normalise_names having run first: " Wetland" is already "wetland" here, so every
  // accepted spelling passes.
  if (begins_with(name, "wetland")) return;
  checks::say_empty(rs);
  say(rs, FreeLine() << "Class no. " << wetland << " is expected to be");
  say(rs, FreeLine() << "the wetland class and be labelled as such");
  say(rs, FreeLine() << "Name found ***" << name << "***");
  say(rs, FreeLine() << "It should be ***wetland   ***");
  say(rs, FreeLine() << "Check the tpl file also");
  for (std::int32_t i = 1; i <= rs.classcount; ++i) say(rs, FreeLine() << i << rs.NCLASS(i));
  say(rs, FreeLine() << "Please be sure that the order of the parameters");
  say(rs, FreeLine() << "and the land cover data are in the same order");
  say(rs, FreeLine() << "Also: no  /  allowed in par file");
  say(rs, FreeLine() << "Please fix the parameter file and try again");
  checks::say_empty(rs);
  stop_run("Program aborted in read_par_parser at line ~217");
}

void check_rec(RunState& rs) {
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    const float rec = rs.REC(i);
    // Zero is accepted; the first negative value stops the run, so later classes are not looked
    // at.
    if (rec < 0.0f) {
      say(rs, FreeLine() << "the value for rec can not be less than 0.00");
      say(rs, FreeLine() << "class=" << i << " value=" << rec);
      say(rs, FreeLine() << "Please change the value in the par file");
      checks::say_empty(rs);
      stop_run("Program aborted in read_par_parser @ 1040");
    }
  }
}

void check_water_class(RunState& rs) {
  require_land_classes(rs, 2, "the water class is class classcount-1");
  const std::int32_t water = rs.classcount - 1;
  const float ak = rs.AK(water);
  const float akfs = rs.AKFS(water);
  // The water class passes only when both ak and akfs are negative: ak -1 with akfs -1 returns,
  // while ak -1 with akfs 0 stops the run.
  if (!(ak >= 0.0f || akfs >= 0.0f)) return;
  checks::say_empty(rs);
  say(rs, FreeLine() << "Error:");
  say(rs, FreeLine() << "Water class not specified");
  say(rs, FreeLine() << "ak and akfs NOT given a -ve value");
  say(rs, FreeLine() << "ak(" << water << ") value found =" << ak);
  say(rs, FreeLine() << "akfs(" << water << ") value found =" << akfs);
  say(rs, FreeLine() << "Please correct the par file");
  say(rs, FreeLine() << "No of classed expected =" << rs.classcount);
  checks::say_empty(rs);
  stop_run("Program aborted in read_par_parser @ 1514");
}

}  // namespace

// Names must be normalised before the tracer test reads glacierclass and before the wetland test
// compares the name; the wetland, rec and water checks stop the run on failure.
void check_class_names_and_roles(RunState& rs) {
  normalise_names(rs);
  check_tracer(rs);
  check_wetland_class(rs);
  check_rec(rs);
  check_water_class(rs);
}

}  // namespace kv
