// The names of the 35 limit sets and of a limit set's four members, shared by
// the parameter store and the record of where each limit comes from.
#pragma once

namespace kv {

// Identifies a limit set; the order is the one in which the generator lists
// them: ten global, eleven per river class, ten hydrological and four snow
// parameters per land-cover class.
enum class LimitId : int {
  fmadjust, fmalow, fmahigh, gladjust, rlapse, tlapse, rainsnowtemp, radiusinflce, smoothdist, a5,
  FLZ, PWR, R2N, THETA, KCOND, RLAKE, R1N, AA2, AA3, WIDEP, POOL,
  FPET, FTALL, FRATIO, REC, AK, AKFS, RETN, AK2, AK2FS, R3,
  FM, BASE, SUBLIM_RATE, SDCD,
};
inline constexpr int kLimitSetCount = 35;

// The four members of a limit set.
enum class LimitPart : int { Value, Low, Hgh, Dlt };

}  // namespace kv
