// Channel parameter checks of every river class: negative flz raised to a
// tiny positive value, pwr out of range noticed with a pause (runs without
// DDS and without numa only), a width/depth ratio of zero or less refused,
// and with wetlands on, theta, width/depth and kcond too close to zero
// refused after all of them are reported.
#include "parameters/parameter_checks.h"

#include <cmath>
#include <string>
#include <vector>

#include "parameters/check_messages.h"
#include "rundata/switch_tests.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using checks::log;
using checks::say;

// The wetland channel values that must keep away from zero.
struct WetlandChannelTest {
  Array1<float> ParameterStore::*values;
  const char* name;       // the parameter's name
  float smallest;         // the absolute value must not be below this
  const char* lines[3];   // the class number follows the first line's text
};

constexpr WetlandChannelTest kWetlandChannelTests[] = {
    {&ParameterStore::THETA_O, "theta", 1.0e-5f,
     {" Value for theta for river class ", " too close to zero. Please provide reasonable",
      " value  (0.01 to 0.5)"}},
    {&ParameterStore::WIDEP_O, "widep", 1.0f,
     {" Value for width/depth ratio for river class", " too close to zero. Please provide reasonable",
      " value say (1 to 100)"}},
    {&ParameterStore::KCOND_O, "kcond", 9.9e-10f,
     {" Value for kcond for river class ", " too close to zero. Please provide reasonable",
      " value  (1.0e-09 to 1.00)"}},
};

void report_wetland_value(RunState& rs, const WetlandChannelTest& test, std::int32_t i) {
  say(rs, FreeLine() << test.lines[0] << i);
  say(rs, FreeLine() << test.lines[1]);
  say(rs, FreeLine() << test.lines[2]);
  log(rs, FreeLine() << std::string("Error: ") + test.lines[0] << i);
  log(rs, FreeLine() << std::string("Error: ") + test.lines[1]);
  log(rs, FreeLine() << std::string("Error: ") + test.lines[2]);
}

}  // namespace

std::vector<WetlandChannelFault> wetland_channel_faults(const RunState& rs) {
  std::vector<WetlandChannelFault> faults;
  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i)
    for (const WetlandChannelTest& test : kWetlandChannelTests) {
      const float value = (rs.*test.values)(i);
      if (std::fabs(value) < test.smallest) faults.push_back({i, test.name, value});
    }
  return faults;
}

void check_channel_parameters(RunState& rs) {
  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i) {
    float& flz = rs.FLZ_O(i);
    if (flz < 0.0f) flz = 1.0e-31f;

    const float pwr = rs.PWR_O(i);
    if (rs.ddsflg == 0 && rs.numa == 0 && (pwr < 0.1f || pwr > 4.0f)) {
      checks::say_empty(rs);
      say(rs, FreeLine() << "The value of pwr for river class " << i);
      say(rs, FreeLine() << "is " << pwr << " which");
      say(rs, FreeLine() << "is not in the range of 0.1 - 4.0");
      say(rs, FreeLine() << "Please check all values");
      say(rs, FreeLine() << "This msg not printed for DDS & PS runs");
      checks::say_empty(rs);
      checks::pause_to_continue(rs);
    }
  }

  if (rs.iopt == 2) say(rs, FreeLine() << "in rdpar @ 712");

  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i) {
    if (rs.WIDEP_O(i) <= 0.0f) {
      say(rs, FreeLine() << "Width/depth ratio must be specified when using");
      say(rs, FreeLine() << "Manning n as the roughness parameter.");
      say(rs, FreeLine() << "Please fix the par file");
      checks::say_empty(rs);
      log(rs, FreeLine() << "Error: Width/depth ratio must be specified when using");
      log(rs, FreeLine() << "Error: Manning n as the roughness parameter.");
      log(rs, FreeLine() << "Error: Please fix the par file");
      log(rs, FreeLine() << "Error: program aborted in read_par_parser @ 1543");
      stop_run("Program aborted in rdpar @ 1543");
    }
  }

  if (!kWetflgY(rs.wetflg)) return;
  for (std::int32_t i = 1; i <= rs.numriverclasses; ++i) {
    for (const WetlandChannelTest& test : kWetlandChannelTests) {
      if (std::fabs((rs.*test.values)(i)) < test.smallest) {
        report_wetland_value(rs, test, i);
        assign(rs.pauseflag, "y");
      }
    }
  }
  if (checks::is_y(rs.pauseflag)) {
    log(rs, FreeLine() << "Error: program aborted in read_par_parser @ 1580");
    stop_run("Program aborted in rdpar @ 1581");
  }
}

}  // namespace kv
