#include "rundata/limit_origins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kv {
namespace {

// An origin taken before later lines are recorded keeps its reason: the
// records the reason was read from grow and move with every line recorded
// after it, and a short reason is held inside its record. Under
// AddressSanitizer a reason that pointed into the records would read freed
// memory here.
TEST(LimitOrigins, AnOriginKeepsItsReasonWhileLaterLinesAreRecorded) {
  LimitOrigins origins;
  origins.stored(LimitId::PWR, LimitPart::Hgh, 2, 5, ":pwrhgh");
  origins.not_stored(LimitId::PWR, LimitPart::Hgh, 1, 3, 6, ":pwrhgh", "has no value");
  const LimitOrigin origin = origins.of(LimitId::PWR, LimitPart::Hgh, 2);
  for (std::int32_t line = 7; line < 300; ++line)
    origins.not_stored(LimitId::PWR, LimitPart::Hgh, 4, 4, line, ":pwrhgh",
                       "is not stored: its value " + std::to_string(line) + " does not read");
  EXPECT_EQ(origin.line, 5);
  EXPECT_EQ(origin.unstored.line, 6);
  EXPECT_EQ(origin.unstored.keyword, ":pwrhgh");
  EXPECT_EQ(origin.unstored.why, "has no value");
  // The later lines gave class 4 no value, not class 2.
  EXPECT_EQ(origins.of(LimitId::PWR, LimitPart::Hgh, 2).unstored.why, "has no value");
  EXPECT_EQ(origins.of(LimitId::PWR, LimitPart::Hgh, 4).unstored.why, "is not stored: its value 299 does not read");
}

}  // namespace
}  // namespace kv
