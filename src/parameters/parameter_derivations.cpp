/*
 * Derives values from the interception and evaporation sections in a fixed order: the class-count
 * checks, the water-class cap on H, the wetland pair copy, the ftall warning, then FPETMO and the
 * soil potentials. The cap and the pair copy change H before derive_evaporation_weights reads it,
 * so FPETMO is built from the adjusted capacities.
 */
#include "parameters/parameter_derivations.h"

#include <cmath>

#include "parameters/class_roles.h"
#include "parameters/par_messages.h"
#include "rundata/switch_tests.h"

namespace kv {

namespace {

// The larger of two values; a value that is not a number gives way to the
// other one.
float larger(float a, float b) { return std::fmax(a, b); }

// The water class's interception is capped at 1.0E-06 in every month.
void cap_water_interception(RunState& st) {
  const std::int32_t water = water_class(st);
  // Example: an H of 0.3 becomes 1.0E-06, while a value already below the cap is kept.
  for (std::int64_t m = 1; m <= 12; ++m) st.H(m, water) = std::fmin(st.H(m, water), 1.0e-06f);
}

// With wetlands on and the pair named alike, the second class of the pair
// becomes a copy of the first.
void copy_wetland_pair(RunState& st) {
  if (!kWetflgY(st.wetflg)) return;
  const std::int32_t j = wetland_pair_first(st);
  const std::int32_t k = wetland_class(st);
  // The copy runs only when the first class of the pair and the wetland class carry the same name.
  if (st.NCLASS(j) != st.NCLASS(k)) return;

  for (Array1<float>* a : {&st.DS, &st.DSFS, &st.REC, &st.AK, &st.AKFS, &st.RETN, &st.AK2, &st.AK2FS,
                           &st.R3, &st.R3FS, &st.R4, &st.FPET, &st.FTALL, &st.FLINT, &st.FCAP,
                           &st.FFCAP, &st.SPORE, &st.FRATIO})
    (*a)(k) = (*a)(j);

  for (std::int64_t m = 1; m <= 12; ++m) {
    // Only months that differ are logged, each with its own warning line written before the value
    // is overwritten.
    if (st.H(m, k) == st.H(m, j)) continue;
    st.units.write_line(kLogUnit, LineBuilder()
                                         .literal("WARNING: Int. values for classes")
                                         .integer(k, 5)
                                         .literal("and")
                                         .integer(j, 5)
                                         .literal("for month")
                                         .integer(m, 5)
                                         .literal("are set equal")
                                         .str());
    st.H(m, k) = st.H(m, j);
  }

  for (Array1<float>* a : {&st.FM, &st.BASE, &st.FMN, &st.UADJ, &st.TIPM, &st.RHO, &st.WHCL, &st.ALB,
                           &st.SUBLIM_FACTOR, &st.SUBLIM_RATE})
    (*a)(k) = (*a)(j);
  st.IDUMP(k) = st.IDUMP(j);
  st.SNOCAP(k) = st.SNOCAP(j);
  st.NSDC(k) = st.NSDC(j);
  // Only row 2 of SDCSCA and SDCD is copied; row 1 is left as it was.
  st.SDCSCA(2, k) = st.SDCSCA(2, j);
  st.SDCD(2, k) = st.SDCD(2, j);
}

void warn_water_ftall(RunState& st) {
  const float ftall = st.FTALL(water_class(st));
  // Warns when ftall is 0.1 or less, or above 1.5; a NaN fails both tests and draws no warning.
  if (!(ftall <= 0.1f || ftall > 1.5f)) return;
  par_console(st, "");
  par_console(st, "Warning:");
  par_console(st, "ftall for the water class has an inappropriate value");
  par_console(st, "It should be 0.1 < ftall(water) < 1.5");
  par_console(st, "");
  par_console(st, FreeLine() << "Your value =" << ftall);
  par_log(st, "Warning: ftall for the water class has an inappropriate value");
  par_log(st, "Warning: It should be 0.1 < ftall(water) < 1.5");
  par_log(st, FreeLine() << "Warning: Your value =" << ftall);
  par_log(st, "Warning: A good initial value is fpet for water = 1.0");
}

float soil_potential(float conductivity) {
  // Example: a conductivity of 36 gives 36 / 3600 = 0.01 and log10 = -2, so the result is 100 +
  // 250 * 2 = 600; a conductivity of 3600 gives 100.
  return 100.0f + 250.0f * (-std::log10(conductivity / 3600.0f));
}

}  // namespace

void derive_evaporation_weights(RunState& st) {
  for (std::int64_t ii = 1; ii <= st.classcount; ++ii) {
    float hmax = 0.0f;
    for (std::int64_t m = 1; m <= 12; ++m) {
      // Example with a11 = 0.5: H values 0.2, 1.0 and 2.0 become 0.5, 1.0 and 2.0, so hmax = 2.0,
      // and with FTALL = 0.8 their FPETMO values are 0.2, 0.4 and 0.8.
      st.H(m, ii) = larger(st.a11, st.H(m, ii));
      hmax = larger(hmax, st.H(m, ii));
    }
    for (std::int64_t m = 1; m <= 12; ++m)
      st.FPETMO(m, ii) = hmax > 0.0f ? (st.FTALL(ii) * st.H(m, ii)) / hmax : st.FTALL(ii);
  }
}

void derive_soil_potentials(RunState& st) {
  for (std::int64_t ii = 1; ii <= st.classcount; ++ii) {
    // The second test skips a quotient that underflows to 0.0, which would make log10 return minus
    // infinity.
    if (st.AK(ii) > 0.0f && st.AK(ii) / 3600.0f > 0.0f) st.POT(ii) = soil_potential(st.AK(ii));
    if (st.AKFS(ii) > 0.0f && st.AKFS(ii) / 3600.0f > 0.0f) st.POTFS(ii) = soil_potential(st.AKFS(ii));
  }
}

void derive_interception_and_potentials(RunState& st) {
  // These checks come first because the water-class and wetland indexes are used by every later
  // step.
  require_land_classes(st, 2, "the water class is class classcount-1");
  if (kWetflgY(st.wetflg))
    require_land_classes(st, 4, "with wetflg = y the wetland pair is classes classcount-3 and classcount-2");
  cap_water_interception(st);
  copy_wetland_pair(st);
  warn_water_ftall(st);
  derive_evaporation_weights(st);
  derive_soil_potentials(st);
  if (st.iopt == 2) par_console(st, "param 10a");
}

}  // namespace kv
