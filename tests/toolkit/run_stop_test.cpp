#include "toolkit/run_stop.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// A stop carries its message whole, as main writes it: a NUL byte, which
// ends the C string what() gives, does not end the message.
TEST(RunStop, CarriesItsMessageWholeANulIncluded) {
  const std::string message("bad integer \"20\0" "21\" for item 1", 30);
  try {
    runtime_error(message);
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.message(), message);
    EXPECT_EQ(stop.exit_status(), 2);
    EXPECT_STREQ(stop.what(), "bad integer \"20");
  }
}

}  // namespace
}  // namespace kv
