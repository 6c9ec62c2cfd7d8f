#include "parameters/par_section.h"
#include "parameters/parameter_sections.h"

namespace kv {

namespace {

// A ":sublim_rate" line gives hourly rates per day: every class's rate is
// divided by 24 and its sublimation factor cleared, whatever the read left.
void take_sublimation_rates(RunState& st) {
  st.sublimflg = 2;
  for (std::int64_t i = 1; i <= st.classcount; ++i) {
    st.SUBLIM_RATE(i) = st.SUBLIM_RATE(i) / 24.0f;
    st.SUBLIM_FACTOR(i) = 0.0f;
  }
}

}  // namespace

std::vector<SectionKeyword> snow_parameter_keywords(RunState& st) {
  using T = ValueTarget;
  const std::int64_t n = st.classcount;
  return {
      {":fm,", T::each(st.FM, n)},
      {":base", T::each(st.BASE, n)},
      {":fmn", T::each(st.FMN, n)},
      {":uadj", T::each(st.UADJ, n)},
      {":tipm", T::each(st.TIPM, n)},
      {":rho", T::each(st.RHO, n)},
      {":whcl", T::each(st.WHCL, n)},
      {":alb", T::each(st.ALB, n)},
      {":sublim_factor", T::each(st.SUBLIM_FACTOR, n), true, [&st] { st.sublimflg = 1; }},
      {":sublim_rate", T::each(st.SUBLIM_RATE, n), true, [&st] { take_sublimation_rates(st); }},
      {":idump", T::each(st.IDUMP, n)},
      {":snocap", T::each(st.SNOCAP, n)},
      {":nsdc", T::each(st.NSDC, n)},
      {":sdcsca", T::row(st.SDCSCA, 2, n)},
      {":sdcd", T::row(st.SDCD, 2, n)},
  };
}

void read_snow_parameters(RunState& st) {
  const std::int64_t n = st.classcount;
  read_section(st, SnowParLine, snow_parameter_keywords(st));

  // Rain and snow are told apart at no less than the warmest base temperature.
  for (std::int64_t i = 1; i <= n; ++i)
    if (st.BASE(i) > st.rainsnowtemp) st.rainsnowtemp = st.BASE(i);

  section_end_test(st, {{"error in :SnowParameters", ""},
                        {"Error: read error in :SnowParameters",
                         "Error: program aborted in read_par_parser @ 763"},
                        "",
                        "Program aborted in read_par_parser @ 764"});

  for (std::int64_t i = 1; i <= n; ++i) {
    st.SDCSCA(1, i) = 0.0f;
    st.SDCD(1, i) = 0.0f;
  }
}

}  // namespace kv
