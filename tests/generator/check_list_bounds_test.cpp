#include "generator/check_list_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/write_list_rows.h"
#include "generator/writer_fixture.h"
#include "warning_lines.h"

namespace kv::testing {
namespace {

class ListBoundsTest : public WriterTest {
 protected:
  // Writes the parameter list and runs the check; the warning lines it wrote.
  std::vector<std::string> check() {
    rs->parFileName = "basin\\p.csv";
    WRITE_LIST_HEADER(*rs);
    WRITE_GLOBAL_LIST_ROWS(*rs);
    WRITE_ROUTING_LIST_ROWS(*rs);
    WRITE_HYDRO_LIST_ROWS(*rs);
    WRITE_SNOW_LIST_ROWS(*rs);
    const std::string written = result();
    CHECK_LIST_BOUNDS(*rs);
    EXPECT_EQ(result(), written);  // the list stays as it is
    EXPECT_EQ(warning_lines(fs.files["fort.98"]), warning_lines(console.output));
    return warning_lines(console.output);
  }
};

const std::string kRefused = ", and Ostrich stops on such a row before its first model run (\"incorrect bounds\"); ";

// The limits are compared as the row prints them, which is what Ostrich
// reads: limits that differ only beyond the six digits printed are equal.
// The row's line in the result file counts the header and every row above
// it, global parameters first.
TEST_F(ListBoundsTest, NamesEachRowWhosePrintedUpperLimitIsBelowItsLowerLimit) {
  make_classes(3, 2);
  set("*a5", 1, 0.9f, 0.999f, 0.5f, 1.0f);              // from two lines
  set("pwr_", 2, 2.0f, 1.0000001f, 1.0f, 1.0f);         // equal as printed: accepted
  set("pwr_", 1, 2.0f, 1.0f, 1.0f, 1.0f);               // equal: accepted
  set("fm_", 3, 0.1f, 0.2f, kNaN, 1.0f);                // no number: no comparison
  set("sublim_", 2, 0.1f / 24.0f, 0.3f / 24.0f, 0.2f / 24.0f, 1.0f);  // shown per day
  rs->sublimflg = 2;
  rs->limitOrigins.stored(LimitId::a5, LimitPart::Low, 1, 140, ":a5low");
  rs->limitOrigins.stored(LimitId::a5, LimitPart::Hgh, 1, 141, ":a5hgh");
  rs->limitOrigins.stored(LimitId::SUBLIM_RATE, LimitPart::Low, 2, 250, ":sublow");
  rs->limitOrigins.stored(LimitId::SUBLIM_RATE, LimitPart::Hgh, 2, 251, ":subhgh");
  // A line that a later line of the same limit replaces is not named.
  rs->limitOrigins.stored(LimitId::SUBLIM_RATE, LimitPart::Hgh, 2, 201, ":subhgh");
  rs->limitOrigins.stored(LimitId::SUBLIM_RATE, LimitPart::Hgh, 2, 251, ":subhgh");
  EXPECT_EQ(check(), (std::vector<std::string>{
                         " Warning: Ostrich_input_info.txt:2: *a5 has its upper limit 0.500000 below its lower limit "
                         "0.999000" + kRefused + "the lower limit is from basin\\p.csv:140 (:a5low), the upper "
                         "limit is from basin\\p.csv:141 (:a5hgh)",
                         " Warning: Ostrich_input_info.txt:6: sublim_cls02 has its upper limit 0.200000 below its "
                         "lower limit 0.300000" + kRefused + "the lower limit is from basin\\p.csv:250 (:sublow), "
                         "the upper limit is from basin\\p.csv:251 (:subhgh)",
                     }));
}

TEST_F(ListBoundsTest, NamesAPresetALimitTheReaderLoweredAndALineThatGaveTheLimitNoValue) {
  make_classes(2, 3);
  set("r1n_", 3, 0.1f, 2.0f, 1.0f, 1.0f);
  rs->limitOrigins.stored(LimitId::R1N, LimitPart::Low, 3, 77, ":r1nlow");
  set("rlake_", 2, 0.0f, 0.01f, 1.0e-8f, 1.0f);
  rs->limitOrigins.stored(LimitId::RLAKE, LimitPart::Low, 2, 80, ":rlakelow");
  rs->limitOrigins.stored(LimitId::RLAKE, LimitPart::Hgh, 2, 81, ":rlakehgh");
  rs->limitOrigins.lowered(LimitId::RLAKE, LimitPart::Hgh, 2);
  // A line of the limit's keyword that gave the limit no value: named in
  // place of "no ... line sets it", or after the line in force.
  set("pwr_", 1, 0.1f, 0.5f, 0.0f, 1.0f);
  rs->limitOrigins.not_stored(LimitId::PWR, LimitPart::Hgh, 1, 3, 217, ":pwrhgh",
                              "is not stored: its value 1 does not read");
  set("rlake_", 3, 0.0f, 0.01f, 1.0e-8f, 1.0f);
  rs->limitOrigins.not_stored(LimitId::RLAKE, LimitPart::Hgh, 3, 3, 79, ":rlakehgh", "has no value");
  rs->limitOrigins.stored(LimitId::RLAKE, LimitPart::Hgh, 3, 81, ":rlakehgh");
  rs->limitOrigins.not_stored(LimitId::RLAKE, LimitPart::Hgh, 3, 3, 82, ":rlakehgh",
                              "gives 2 values for 3 river classes");
  rs->limitOrigins.lowered(LimitId::RLAKE, LimitPart::Hgh, 3);
  EXPECT_EQ(check(), (std::vector<std::string>{
                         " Warning: Ostrich_input_info.txt:2: pwr_riv01 has its upper limit 0.00000 below its lower "
                         "limit 0.500000" + kRefused + "the lower limit keeps its preset (no :pwrlow line sets it), "
                         "the upper limit keeps its preset (basin\\p.csv:217 (:pwrhgh) is not stored: its value 1 "
                         "does not read)",
                         " Warning: Ostrich_input_info.txt:3: rlake_riv02 has its upper limit 0.100000E-07 below its "
                         "lower limit 0.100000E-01" + kRefused + "the lower limit is from basin\\p.csv:80 "
                         "(:rlakelow), the upper limit is from basin\\p.csv:81 (:rlakehgh), which the reader lowered "
                         "to 1.0E-08 to avoid instability",
                         " Warning: Ostrich_input_info.txt:4: rlake_riv03 has its upper limit 0.100000E-07 below its "
                         "lower limit 0.100000E-01" + kRefused + "the lower limit keeps its preset (no :rlakelow line "
                         "sets it), the upper limit is from basin\\p.csv:81 (:rlakehgh), which the reader lowered to "
                         "1.0E-08 to avoid instability, not from basin\\p.csv:82 (:rlakehgh) after it, which gives 2 "
                         "values for 3 river classes",
                         " Warning: Ostrich_input_info.txt:5: r1n_riv03 has its upper limit 1.00000 below its lower "
                         "limit 2.00000" + kRefused + "the lower limit is from basin\\p.csv:77 (:r1nlow), the upper "
                         "limit keeps its preset (no :r1nhgh line sets it)",
                     }));
}

}  // namespace
}  // namespace kv::testing
