// Julian day numbers of Gregorian calendar dates (Fliegel and Van Flandern),
// so that dates can be compared and differenced as whole days. Years are
// astronomical (year 0 is 1 BC). Neither routine checks its input: a month or
// day outside its range is carried into the neighbouring month or year (the
// 29th of February of a common year is 1 March). The arithmetic is done in
// 64 bits, so no input overflows; results are meaningful for years after
// -4800 and day numbers that fit in 32 bits.
#pragma once

#include <cstdint>

namespace kv {

// The Julian day number of year/month/day.
std::int32_t JDATE(std::int32_t year, std::int32_t month, std::int32_t day);

// The date of Julian day number `jd`.
void GDATE(std::int32_t jd, std::int32_t& year, std::int32_t& month, std::int32_t& day);

}  // namespace kv
