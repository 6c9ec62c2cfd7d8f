// Value checks after the class roles: fmadjust without limits, the water
// class's fpet, pwp and spore floors, the sublimation factor cap, the tempa3
// floor, interception capacities and evaporation weights derived again with
// a second floor on the capacities, the ak2/ak2fs upper bound, flz warnings,
// and the soil potentials derived again.
#include "parameters/parameter_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "parameters/check_messages.h"
#include "parameters/class_roles.h"
#include "parameters/parameter_derivations.h"
#include "toolkit/run_stop.h"

namespace kv {

namespace {

using checks::say;

// Prints a progress marker only when iopt is 2.
void trace(RunState& rs, const char* text) {
  if (rs.iopt == 2) say(rs, FreeLine() << text);
}

// A positive fmadjust with fmalow or fmahigh at 0 is switched off. For example, fmadjust 0.5 with
// fmalow 0 becomes 0 after the values are printed, and the console then waits for enter.
void check_fmadjust(RunState& rs) {
  if (!(rs.fmadjust > 0.0f && (rs.fmalow == 0.0f || rs.fmahigh == 0.0f))) return;
  say(rs, FreeLine() << "fmadjust,fmalow,fmahigh/" << rs.fmadjust << rs.fmalow << rs.fmahigh);
  say(rs, FreeLine() << "fmadjust is set to 0.0");
  say(rs, FreeLine() << " because there are no limits set in tqvm.par");
  rs.fmadjust = 0.0f;
  rs.console.pause(" hit enter to continue", false);
}

// The water class is classcount-1, so at least 2 land classes are required. An fpet of 0 or below
// only warns; the value is kept.
void check_water_fpet(RunState& rs) {
  require_land_classes(rs, 2, "the water class is class classcount-1");
  const float fpet = rs.FPET(rs.classcount - 1);
  if (!(fpet <= 0.0f)) return;
  checks::say_empty(rs);
  say(rs, FreeLine() << "WARNING");
  say(rs, FreeLine() << "Value for fpet for water class =" << fpet);
  say(rs, FreeLine() << "This value is multiplied by the pet for water");
  say(rs, FreeLine() << "so for this value there will be no evaporation");
  say(rs, FreeLine() << "from water bodies");
  say(rs, FreeLine() << "Reasonable values are 0.5-1.0");
  say(rs, FreeLine() << "Please change the par file accordingly");
  checks::say_empty(rs);
}

// Each FFCAP at or below 0 is raised to 0.01, and its messages call it pwp.
void floor_ffcap(RunState& rs) {
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    float& ffcap = rs.FFCAP(i);
    if (ffcap <= 0.0f) {
      say(rs, FreeLine() << "pwp(" << i << ") Permanent Wilting Point set too low.");
      say(rs, FreeLine() << "pwp(" << i << ")  Must be > 0.0");
      say(rs, FreeLine() << "pwp(" << i << ") set to 0.01");
      checks::say_empty(rs);
      ffcap = 0.01f;
    }
  }
}

// The first class with spore at or below 0 stops the run.
void check_spore(RunState& rs) {
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    const float spore = rs.SPORE(i);
    if (spore <= 0.0f) {
      say(rs, FreeLine() << "spore(" << i << ")=" << spore);
      say(rs, FreeLine() << " This value can not be .le. 0.0");
      say(rs, FreeLine() << " Please correct the parameter file");
      checks::say_empty(rs);
      stop_run("Program aborted in rdpar at ~1254");
    }
  }
}

// Applies only when sublimflg is 1, the value the ":sublim_factor" keyword's action sets;
// ":sublim_rate" sets 2. Every factor is clipped to 0.75, but the warning appears only when numa
// and ddsflg are both 0. For example, 0.9 becomes 0.75 silently under ddsflg 1.
void cap_sublimation_factor(RunState& rs) {
  if (rs.sublimflg != 1) return;
  for (std::int32_t i = 1; i <= rs.classcount; ++i) {
    float& factor = rs.SUBLIM_FACTOR(i);
    if (factor > 0.75f && rs.numa == 0 && rs.ddsflg == 0) {
      say(rs, FreeLine() << "Warning: sublimation factor for class" << i);
      say(rs, FreeLine() << "and is given as " << factor);
      say(rs, FreeLine() << "is set too high. Sublim reduced to 0.75");
    }
    factor = std::min(factor, 0.75f);
  }
}

// ak2 and ak2fs may not exceed 1.0; the first failing class stops the run.
struct UpperBoundCheck {
  // Pointer to a ParameterStore member, applied to rs with .* so that one loop serves both arrays.
  Array1<float> ParameterStore::*values;
  const char* name;  // " AK2(" or " AK2fs("
  const char* stop;
};

// Classes form the outer loop, so class 1's AK2FS is checked before class 2's AK2.
constexpr UpperBoundCheck kAk2Checks[] = {
    {&ParameterStore::AK2, " AK2(", " Please change value for AK2- must be lt 1"},
    {&ParameterStore::AK2FS, " AK2fs(", " Please change value for AK2fs - must be lt 1"},
};

// Prints the name, the class number in width 5 and the value in exponent form, then stops with the
// check's own message.
void check_ak2(RunState& rs) {
  for (std::int32_t j = 1; j <= rs.classcount; ++j) {
    for (const UpperBoundCheck& check : kAk2Checks) {
      const float value = (rs.*check.values)(j);
      if (value > 1.0f) {
        rs.console.line(
            LineBuilder().literal(check.name).integer(j, 5).literal(") =").exponent(value, 12, 3).str());
        stop_run(check.stop);
      }
    }
  }
}

// An FLZ_O at or below 0 is only reported, not changed.
void warn_flz(RunState& rs) {
  // The count read from the file equals numriverclasses once the routing
  // section has passed its count check; the smaller bounds the loop.
  const std::int32_t count = std::min(rs.parRiverClassCount, rs.numriverclasses);
  for (std::int32_t i = 1; i <= count; ++i) {
    const float flz = rs.FLZ_O(i);
    if (flz <= 0.0f) {
      rs.console.line(LineBuilder()
                          .literal("In read_par,flz_o(")
                          .integer(i, 2)
                          .literal(")=")
                          .fixed(flz, 12, 7)
                          .literal(" wrong parameter value - change flz(i) to +ve value")
                          .str());
    }
  }
}

}  // namespace

void check_values_and_derive_again(RunState& rs) {
  trace(rs, "param 9");
  check_fmadjust(rs);
  check_water_fpet(rs);
  floor_ffcap(rs);
  check_spore(rs);
  cap_sublimation_factor(rs);
  // tempa3 below 0.0001 is raised to 0.0001.
  if (rs.tempa3 < 0.0001f) rs.tempa3 = 0.0001f;
  derive_evaporation_weights(rs);
  trace(rs, "param 10a");
  for (std::int32_t j = 1; j <= rs.classcount; ++j) {
    // The floor covers all 12 months of each class.
    for (std::int32_t m = 1; m <= 12; ++m) rs.H(m, j) = std::max(rs.H(m, j), 0.01f);
  }
  check_ak2(rs);
  warn_flz(rs);
  derive_soil_potentials(rs);
}

}  // namespace kv
