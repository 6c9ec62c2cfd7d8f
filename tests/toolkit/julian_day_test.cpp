#include "toolkit/julian_day.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Day {
  std::int32_t year, month, day, jd;
};

// Standard Julian day numbers, including both sides of the Gregorian reform
// and the day the count starts (proleptic Gregorian 24 November 4714 BC).
const Day kKnownDays[] = {
    {2000, 1, 1, 2451545}, {1970, 1, 1, 2440588}, {1582, 10, 15, 2299161},
    {1999, 12, 31, 2451544}, {2000, 2, 29, 2451604}, {2000, 3, 1, 2451605},
    {1900, 2, 28, 2415079}, {1900, 3, 1, 2415080}, {-4713, 11, 24, 0},
    {2400, 12, 31, 2598007},
};

TEST(JulianDay, KnownDatesAndTheirInverse) {
  for (const Day& d : kKnownDays) {
    SCOPED_TRACE(testing::Message() << d.year << "/" << d.month << "/" << d.day);
    EXPECT_EQ(JDATE(d.year, d.month, d.day), d.jd);
    std::int32_t y = -1, m = -1, dd = -1;
    GDATE(d.jd, y, m, dd);
    EXPECT_EQ(y, d.year);
    EXPECT_EQ(m, d.month);
    EXPECT_EQ(dd, d.day);
  }
}

// Walking day by day over four centuries (every leap-year rule) the numbers
// rise by one and GDATE steps through the calendar.
TEST(JulianDay, ConsecutiveDaysOverFourCenturies) {
  const std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int32_t expected = JDATE(1800, 1, 1);
  for (std::int32_t year = 1800; year < 2200; ++year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (std::int32_t month = 1; month <= 12; ++month) {
      const std::int32_t days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
      for (std::int32_t day = 1; day <= days; ++day) {
        ASSERT_EQ(JDATE(year, month, day), expected) << year << "/" << month << "/" << day;
        std::int32_t y = 0, m = 0, d = 0;
        GDATE(expected, y, m, d);
        ASSERT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day);
        ++expected;
      }
    }
  }
}

TEST(JulianDay, DaysOutsideTheMonthCarryOver) {
  EXPECT_EQ(JDATE(2001, 2, 29), JDATE(2001, 3, 1));
  EXPECT_EQ(JDATE(2000, 1, 0), JDATE(1999, 12, 31));
  EXPECT_EQ(JDATE(2000, 1, 32), JDATE(2000, 2, 1));
}

}  // namespace
}  // namespace kv
