/*
 * Tests the fixed-column output edits: general, exponent and fixed real fields, integer and text
 * fields, the shortest round-trip free real, and the LineBuilder and FreeLine classes that join
 * such fields into one line. Expected fields are written with a visible dot for each blank, and
 * blanks() turns the dots into spaces, so column counts can be read in the source. Rounding is
 * checked against hand-built tables and against std::to_chars over thousands of floats. A field
 * too narrow for its value fills with asterisks, and a width of zero or less gives an empty
 * string.
 */
#include "toolkit/field_editor.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kv {
namespace {

// Expected fields are written with a middle dot for each blank column.
std::string blanks(std::string_view dotted) {
  std::string out;
  for (std::size_t i = 0; i < dotted.size(); ++i) {
    // The middle dot takes two bytes in UTF-8, so a match writes one blank and steps past its
    // second byte; any other byte is copied as it is.
    if (dotted.substr(i, 2) == "\xC2\xB7") {
      out += ' ';
      ++i;
    } else {
      out += dotted[i];
    }
  }
  return out;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Holds one value's expected text for each of the four width and digit pairs; each member name
// gives the width w and the digit count d.
struct GeneralCase {
  float value;
  const char* w14d6;
  const char* w15d3;
  const char* w15d1;
  const char* w12d6;
};

// The four width/digit pairs the result file uses, over values that cover
// zero, both forms, the optional leading zero, halfway ties and carries.
const GeneralCase kGeneralCases[] = {
    {0.0f, "···0.00000····", "·······0.00····", "·········0.····", "·0.00000····"},
    {1.0f, "···1.00000····", "·······1.00····", "·········1.····", "·1.00000····"},
    {0.5f, "··0.500000····", "······0.500····", "········0.5····", "0.500000····"},
    {-0.5f, "·-0.500000····", "·····-0.500····", "·······-0.5····", "-.500000····"},
    {0.25f, "··0.250000····", "······0.250····", "········0.2····", "0.250000····"},
    {2.5f, "···2.50000····", "·······2.50····", "·········2.····", "·2.50000····"},
    {-2.5f, "··-2.50000····", "······-2.50····", "········-2.····", "-2.50000····"},
    {0.985f, "··0.985000····", "······0.985····", "·········1.····", "0.985000····"},
    {12.0f, "···12.0000····", "·······12.0····", "········0.1E+02", "·12.0000····"},
    {0.05f, "··0.500000E-01", "······0.500E-01", "········0.5E-01", "0.500000E-01"},
    {0.001f, "··0.100000E-02", "······0.100E-02", "········0.1E-02", "0.100000E-02"},
    {-0.000123f, "·-0.123000E-03", "·····-0.123E-03", "·······-0.1E-03", "-.123000E-03"},
    {1234.0f, "···1234.00····", "······0.123E+04", "········0.1E+04", "·1234.00····"},
    {123456.7f, "···123457.····", "······0.123E+06", "········0.1E+06", "·123457.····"},
    {999999.5f, "··0.100000E+07", "······0.100E+07", "········0.1E+07", "0.100000E+07"},
    {1234567.0f, "··0.123457E+07", "······0.123E+07", "········0.1E+07", "0.123457E+07"},
    {-1234567.0f, "·-0.123457E+07", "·····-0.123E+07", "·······-0.1E+07", "-.123457E+07"},
    {1.0E7f, "··0.100000E+08", "······0.100E+08", "········0.1E+08", "0.100000E+08"},
};

// In the fixed form, four trailing blanks stand where an exponent would go, and d counts
// significant digits. With d=1, 12.0 is at least 10^1 and takes the exponent form 0.1E+02; with
// d=3 it stays fixed as 12.0. At width 12 a negative value leaves no room for the leading zero, so
// -0.5 is written -.500000.
TEST(GeneralReal, WritesEveryWidthAndDigitPairOfTheResultFile) {
  for (const GeneralCase& c : kGeneralCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(general_real(c.value, 14, 6), blanks(c.w14d6));
    EXPECT_EQ(general_real(c.value, 15, 3), blanks(c.w15d3));
    EXPECT_EQ(general_real(c.value, 15, 1), blanks(c.w15d1));
    EXPECT_EQ(general_real(c.value, 12, 6), blanks(c.w12d6));
  }
}

struct FieldCase {
  float value;
  int width;
  int digits;
  const char* expected;
};

// The form is chosen from the value after rounding to d digits. 9.9999995 rounds to 10.0000 and
// stays fixed, while 999999.5 gains a seventh digit and, in the table above, moves to the exponent
// form. When Infinity does not fit, it is shortened to Inf, right-justified.
TEST(GeneralReal, ChoosesTheFormAfterRoundingAndHandlesSpecialValues) {
  const FieldCase cases[] = {
      // Rounding up to 0.1 moves into the fixed-point form; six nines stay below it.
      {0.09999999f, 14, 6, "··0.100000····"},
      {0.0999999f, 14, 6, "··0.999999E-01"},
      {999999.4f, 14, 6, "···999999.····"},
      {9.9999995f, 14, 6, "···10.0000····"},
      {-0.0f, 14, 6, "···0.00000····"},
      {-0.0f, 15, 1, "·········0.····"},
      {kNaN, 14, 6, "···········NaN"},
      {-kNaN, 14, 6, "···········NaN"},
      {kInf, 14, 6, "······Infinity"},
      {-kInf, 14, 6, "·····-Infinity"},
      {kInf, 8, 6, "Infinity"},
      {kInf, 7, 6, "····Inf"},
      {-kInf, 9, 6, "-Infinity"},
      {-kInf, 8, 6, "····-Inf"},
      {kNaN, 2, 1, "**"},
      // Smallest and largest magnitudes keep a two-digit exponent.
      {std::numeric_limits<float>::denorm_min(), 14, 6, "··0.140130E-44"},
      {std::numeric_limits<float>::max(), 14, 6, "··0.340282E+39"},
      // Too narrow for the number even without its leading zero.
      {123456.7f, 10, 6, "**********"},
      {-0.5f, 11, 6, "***********"},
      {0.05f, 10, 6, "**********"},
      {0.0f, 3, 1, "***"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " w" + std::to_string(c.width));
    EXPECT_EQ(general_real(c.value, c.width, c.digits), blanks(c.expected));
  }
}

// Independent check of the rounding on the exact binary value: the exponent
// form must carry the same digits as the exact decimal expansion of the
// float (a float converts exactly to double, and to_chars with a precision is
// exact and rounds ties to even).
TEST(GeneralReal, RoundsLikeTheExactDecimalValueOverManyFloats) {
  // A fixed seed gives the same sample on every run. Masking the top bit clears the sign, so no
  // field needs a column for a minus.
  std::mt19937 random(12345);
  std::vector<float> values;
  for (int i = 0; i < 20000; ++i) {
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7FFFFFFFu));
  }
  // Eighths and 2^-k multiples hold many exact halfway cases.
  for (int k = 1; k <= 4000; ++k) values.push_back(static_cast<float>(k) / 8.0f);
  // 0.0009765625 is 2^-10, so each product k/1024 is exact in float and adds no rounding of its
  // own.
  for (int k = 1; k <= 2000; ++k) values.push_back(static_cast<float>(k) * 0.0009765625f);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float value = values[i];
    if (!std::isfinite(value) || value == 0.0f) continue;
    const int digits = 1 + static_cast<int>(i % 9);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, digits - 1);
    const std::string oracle(buffer, result.ptr);  // D.DDDe+XX
    std::string expected_digits;
    for (char c : oracle.substr(0, oracle.find('e'))) {
      if (c != '.') expected_digits += c;
    }
    // to_chars writes the mantissa as D.DDD, while the field writes 0.DDD, so the field's exponent
    // is one larger: 1.5e+02 becomes 0.15E+03.
    const int expected_exponent = std::stoi(oracle.substr(oracle.find('e') + 1)) + 1;
    // A width of digits plus 6 fits the leading 0, the point, the digits, and E with a sign and
    // two exponent digits. The digits therefore start at column 2, and the signed exponent starts
    // at digits plus 3.
    const std::string field = exponent_real(value, digits + 6, digits);  // 0.D...DE+XX
    SCOPED_TRACE(oracle + " -> " + field);
    ASSERT_EQ(field.substr(2, static_cast<std::size_t>(digits)), expected_digits);
    ASSERT_EQ(std::stoi(field.substr(static_cast<std::size_t>(digits) + 3)), expected_exponent);
  }
}

TEST(ExponentAndFixedReal, FollowTheFixedEdits) {
  struct Case {
    std::string (*edit)(float, int, int);
    float value;
    int width;
    int digits;
    const char* expected;
  };
  const Case cases[] = {
      {exponent_real, 1.0f, 12, 5, "·0.10000E+01"},
      {exponent_real, 0.0f, 12, 6, "0.000000E+00"},
      {exponent_real, -0.0f, 12, 6, "0.000000E+00"},
      {exponent_real, -0.000123f, 10, 3, "-0.123E-03"},
      {exponent_real, -1234567.0f, 12, 6, "-.123457E+07"},
      {exponent_real, -1234567.0f, 11, 6, "***********"},
      {exponent_real, 999999.5f, 12, 6, "0.100000E+07"},
      {exponent_real, -kInf, 4, 6, "-Inf"},
      {fixed_real, 2.5f, 5, 0, "···2."},  // exact ties go to the even digit
      {fixed_real, 3.5f, 5, 0, "···4."},
      {fixed_real, 0.125f, 6, 2, "··0.12"},
      {fixed_real, 0.375f, 6, 2, "··0.38"},
      {fixed_real, 0.995f, 6, 2, "··1.00"},  // slightly above 0.995: carries
      {fixed_real, 0.006f, 6, 2, "··0.01"},
      {fixed_real, 0.004f, 6, 2, "··0.00"},
      {fixed_real, 0.0007f, 6, 2, "··0.00"},  // far below the last place
      {fixed_real, 1.0E-30f, 6, 2, "··0.00"},
      {fixed_real, -0.001f, 6, 2, "··0.00"},  // rounds to zero: no sign
      {fixed_real, 0.3f, 2, 0, "0."},
      {fixed_real, 0.7f, 2, 0, "1."},
      {fixed_real, -0.5f, 4, 2, "-.50"},
      {fixed_real, -12.25f, 8, 3, "·-12.250"},
      {fixed_real, 1.0E10f, 5, 1, "*****"},
      {fixed_real, 16777216.0f, 12, 1, "··16777216.0"},
      {fixed_real, kNaN, 5, 1, "··NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " w" + std::to_string(c.width));
    EXPECT_EQ(c.edit(c.value, c.width, c.digits), blanks(c.expected));
  }
}

TEST(IntegerAndTextField, JustifyCutAndOverflow) {
  EXPECT_EQ(integer_field(29, 12), blanks("··········29"));
  EXPECT_EQ(integer_field(-5, 3), blanks("·-5"));
  EXPECT_EQ(integer_field(-5, 2), "-5");
  EXPECT_EQ(integer_field(12345, 4), "****");
  // The most negative 64-bit value has 19 digits plus its sign, so it fills a width of 20 exactly.
  EXPECT_EQ(integer_field(std::numeric_limits<std::int64_t>::min(), 20), "-9223372036854775808");

  const std::string class_name = "FOREST    ";  // ten characters, four trailing blanks
  // A text longer than its field keeps its leftmost characters. A shorter one is right-justified,
  // and its own trailing blanks count as characters, as the 14-column case shows.
  EXPECT_EQ(text_field(class_name, 6), "FOREST");
  EXPECT_EQ(text_field(class_name, 14), blanks("····FOREST····"));
  EXPECT_EQ(text_field("abcdef", 6), "abcdef");
  EXPECT_EQ(text_field("abcdefg", 6), "abcdef");
  EXPECT_EQ(text_field("ab", 4), blanks("··ab"));
  EXPECT_EQ(text_field("ab", 0), "");
  // A field without columns writes nothing.
  EXPECT_EQ(integer_field(5, 0), "");
  EXPECT_EQ(general_real(1.0f, 0, 6), "");
  EXPECT_EQ(fixed_real(1.0f, -3, 1), "");
  EXPECT_EQ(exponent_real(1.0f, std::numeric_limits<int>::min(), 6), "");
}

// Fixed notation covers magnitudes from 0.001 up to just below 1.0E7, with .0 added to whole
// numbers. Outside that range the exponent form has a sign and two exponent digits. Negative zero
// loses its sign.
TEST(FreeReal, ShortestDigitsThatReadBack) {
  const std::pair<float, const char*> cases[] = {
      {1.5f, "1.5"},           {-0.25f, "-0.25"},
      {0.1f, "0.1"},           {12.0f, "12.0"},
      {0.001f, "0.001"},       {0.0001f, "1.0E-04"},
      {123456.7f, "123456.7"}, {1234567.0f, "1234567.0"},
      {1.0E7f, "1.0E+07"},     {-3.25E12f, "-3.25E+12"},
      {0.0f, "0.0"},           {-0.0f, "0.0"},
      {kNaN, "NaN"},           {-kInf, "-Infinity"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.0E-45"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(free_real(value), expected);
}

TEST(LineBuilder, TabsLiteralsAndFieldsMeetInTheirColumns) {
  LineBuilder row;
  // text right-justifies FLZ in five columns, tab(3) adds three blanks, and literal writes x as it
  // is. The real then takes 14 columns and the integer 3, so the 7 lands in the last column.
  row.text("FLZ", 5).tab(3).literal("x").real(0.5f, 14, 6).integer(7, 3);
  EXPECT_EQ(row.str(), blanks("··FLZ···x··0.500000······7"));

  // A tab at the end of a line does not lengthen it; the blanks a field writes do.
  EXPECT_EQ(LineBuilder().text("a", 1).tab(5).str(), "a");
  EXPECT_EQ(LineBuilder().real(1.0f, 14, 6).str(), blanks("···1.00000····"));
  EXPECT_EQ(LineBuilder().text("ab ").text("c").str(), "ab c");
  EXPECT_EQ(LineBuilder().str(), "");
  EXPECT_EQ(LineBuilder().exponent(1.0f, 12, 5).fixed(2.5f, 6, 1).str(), blanks("·0.10000E+01···2.5"));
}

TEST(LineBuilder, RepeatGroupEndsWithTheLiteralAfterTheLastItem) {
  const std::vector<std::string> classes = {"ds_forest", "ds_crop   ", "ds_water"};
  LineBuilder line;
  // Each item is right-justified in 14 columns and followed by the comma. ds_forest has nine
  // characters, so together with the two tab blanks, seven blanks precede it.
  line.text(":ds", 3).literal(",").tab(2).repeat(classes, 14, ",");
  EXPECT_EQ(line.str(), blanks(":ds,·······ds_forest,····ds_crop···,······ds_water,"));

  // No items: the line ends where the group would have begun; the tab adds nothing.
  LineBuilder empty;
  empty.text(":ds", 3).literal(",").tab(2).repeat({}, 14, ",");
  EXPECT_EQ(empty.str(), ":ds,");
}

TEST(FreeLine, LeadingBlankTextsIntegersAndReals) {
  // An empty FreeLine has no leading blank; the line gains one once an item is added.
  EXPECT_EQ(FreeLine().str(), "");
  EXPECT_EQ((FreeLine() << "ab" << "cd").str(), " abcd");
  EXPECT_EQ((FreeLine() << "ab " << "cd").str(), " ab cd");
  // Integers take twelve right-justified columns with no blank of their own. A real is set off by
  // one blank from what precedes it, a text that follows a number starts with one blank, and two
  // texts are joined with nothing between them.
  EXPECT_EQ((FreeLine() << "iostat code =" << 29).str(), blanks("·iostat code =··········29"));
  EXPECT_EQ((FreeLine() << -7 << "in rdpar").str(), blanks("···········-7·in rdpar"));
  EXPECT_EQ((FreeLine() << 1 << 2).str(), blanks("············1···········2"));
  EXPECT_EQ((FreeLine() << "lat =" << 1.5f << "deg").str(), " lat = 1.5 deg");
  EXPECT_EQ((FreeLine() << -0.25f).str(), " -0.25");
  // FreeLine converts to std::string, and its named text and integer methods lay out values the
  // same way the stream operators do.
  std::string converted = FreeLine().text("x").integer(3);
  EXPECT_EQ(converted, blanks("·x···········3"));
}

}  // namespace
}  // namespace kv
