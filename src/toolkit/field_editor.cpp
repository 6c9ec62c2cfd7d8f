// Field editing: every number and field the program writes is formatted here.
//
// Reals are rounded on their exact binary value. A 32-bit float is m * 2^q with
// m < 2^24 and -149 <= q <= 104, so its exact decimal expansion has at most
// about 112 significant digits; it is computed with a small fixed-size big
// integer and then rounded half-to-even to the digits a field needs. Nothing
// here depends on the C library's rounding of printf.
#include "toolkit/field_editor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace kv {
namespace {

// A non-negative decimal 0.D1D2...Dn * 10^exponent. No leading zero digit and
// no trailing zero digit; an empty digit string is zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Unsigned big integer in base 10^9, least significant limb first, large
// enough for m * 5^149 (about 10^112) and for m * 2^104 (about 10^39).
class BigDecimalInt {
 public:
  explicit BigDecimalInt(std::uint32_t value) {
    limbs_[0] = value % kBase;
    limbs_[1] = value / kBase;
    used_ = limbs_[1] != 0 ? 2 : 1;
  }

  void multiply(std::uint32_t factor) {  // factor < 2^32, product per limb < 2^64
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0 && used_ < limbs_.size()) {
      limbs_[used_++] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }

  std::string digits() const {
    std::string out = std::to_string(limbs_[used_ - 1]);
    for (std::size_t i = used_ - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000u;
  std::array<std::uint32_t, 16> limbs_{};
  std::size_t used_ = 1;
};

// The exact decimal value of |value| for a finite float.
Decimal exact_decimal(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int power_of_two = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    power_of_two = static_cast<int>(biased) - 150;
  }
  Decimal out;
  if (mantissa == 0) return out;

  BigDecimalInt number(mantissa);
  int shift = 0;  // value = number * 10^-shift
  if (power_of_two >= 0) {
    for (int k = power_of_two; k > 0; k -= 20) number.multiply(1u << std::min(k, 20));
  } else {
    // m * 2^-k = m * 5^k / 10^k; multiply by 5 in steps of at most 5^13.
    shift = -power_of_two;
    for (int k = shift; k > 0; k -= 13) {
      std::uint32_t factor = 1;
      for (int i = std::min(k, 13); i > 0; --i) factor *= 5u;
      number.multiply(factor);
    }
  }
  out.digits = number.digits();
  out.exponent = static_cast<int>(out.digits.size()) - shift;
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// Rounds x to `kept` significant digits (kept >= 0), to nearest, an exact tie
// to the even last digit. The result has at most max(kept, 1) digits; a
// round-up through all nines moves to the next exponent.
Decimal round_digits(const Decimal& x, int kept) {
  if (kept < 0) return Decimal{};  // below half a unit of the kept place: zero
  const std::size_t n = static_cast<std::size_t>(kept);
  if (x.digits.size() <= n) return x;
  const char first_dropped = x.digits[n];
  const bool more_after = x.digits.size() > n + 1;  // trailing zeros are stripped
  const bool last_kept_odd = n > 0 && ((x.digits[n - 1] - '0') % 2 == 1);
  const bool up = first_dropped > '5' || (first_dropped == '5' && (more_after || last_kept_odd));

  Decimal out{x.digits.substr(0, n), x.exponent};
  if (up) {
    std::size_t i = n;
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    if (i == 0) {
      out.digits.insert(out.digits.begin(), '1');
      ++out.exponent;
    } else {
      ++out.digits[i - 1];
    }
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  if (out.digits.empty()) out.exponent = 0;
  return out;
}

// Digit at position `index` of x (0 = D1); zero outside the stored digits.
char digit_at(const Decimal& x, int index) {
  if (index < 0 || index >= static_cast<int>(x.digits.size())) return '0';
  return x.digits[static_cast<std::size_t>(index)];
}

std::string stars(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), '*'); }

// Right-justifies `chars` in `width` columns (asterisks when it does not fit).
std::string right_justify(const std::string& chars, int width) {
  if (width < 0 || chars.size() > static_cast<std::size_t>(width)) return stars(width);
  return std::string(static_cast<std::size_t>(width) - chars.size(), ' ') + chars;
}

// Places a number whose integer part may be empty in `columns` columns: the
// "0" before the point of such a number is written only when there is room.
// Nothing when even the number without that "0" does not fit.
std::optional<std::string> fit_number(bool negative, const std::string& integer_part,
                                      const std::string& rest, int columns) {
  std::string body = negative ? "-" : "";
  std::string with_zero = body;
  body += integer_part;
  with_zero += integer_part.empty() ? "0" : integer_part;
  body += rest;
  with_zero += rest;
  if (columns < 0 || body.size() > static_cast<std::size_t>(columns)) return std::nullopt;
  if (with_zero.size() <= static_cast<std::size_t>(columns)) return right_justify(with_zero, columns);
  return right_justify(body, columns);
}

// Fixed-point text of a rounded value with `fraction` digits after the point.
// A value whose integer part is empty and that has no fraction digit keeps
// its "0" (the point alone would show no digit at all).
std::optional<std::string> fixed_text(const Decimal& x, bool negative, int fraction, int columns) {
  std::string integer_part;
  for (int i = 0; i < x.exponent; ++i) integer_part += digit_at(x, i);
  std::string rest = ".";
  for (int i = 0; i < fraction; ++i) rest += digit_at(x, x.exponent + i);
  if (integer_part.empty() && fraction == 0) integer_part = "0";
  return fit_number(negative, integer_part, rest, columns);
}

// Exponent text "0.D1...DdE+XX" of a value already rounded to d digits.
std::string exponent_text(const Decimal& x, bool negative, int digits, int width) {
  std::string rest = ".";
  for (int i = 0; i < digits; ++i) rest += digit_at(x, i);
  const int e = x.digits.empty() ? 0 : x.exponent;
  rest += e < 0 ? "E-" : "E+";
  const int magnitude = std::abs(e);
  if (magnitude < 10) rest += '0';
  rest += std::to_string(magnitude);
  return fit_number(negative, "", rest, width).value_or(stars(width));
}

// NaN and the infinities, the same in every real field.
std::string non_finite(float value, int width) {
  if (std::isnan(value)) return right_justify("NaN", width);
  const std::string sign = value < 0.0f ? "-" : "";
  const int full = 8 + static_cast<int>(sign.size());
  return right_justify(sign + (width >= full ? "Infinity" : "Inf"), width);
}

// Writes the decimal digits of an integer (with "-" for a negative one).
std::string integer_text(std::int64_t value) {
  std::array<char, 24> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)ec;  // 24 characters always hold a 64-bit integer
  return std::string(buffer.data(), end);
}

}  // namespace

std::string general_real(float value, int width, int digits) {
  if (width <= 0) return {};
  if (!std::isfinite(value)) return non_finite(value, width);
  if (digits < 1) return stars(width);
  const Decimal exact = exact_decimal(value);
  std::optional<std::string> number;
  if (exact.digits.empty()) {
    // Zero (either sign): fixed-point form with d - 1 digits after the point.
    number = fixed_text(exact, false, digits - 1, width - 4);
  } else {
    const bool negative = value < 0.0f;
    const Decimal rounded = round_digits(exact, digits);
    const int e = rounded.exponent;  // after rounding: 999999.5 to 6 digits has e = 7
    if (e < 0 || e > digits) return exponent_text(rounded, negative, digits, width);
    number = fixed_text(rounded, negative, digits - e, width - 4);
  }
  // The fixed-point form fills the first w - 4 columns and ends with 4 blanks.
  return number ? *number + "    " : stars(width);
}

std::string exponent_real(float value, int width, int digits) {
  if (width <= 0) return {};
  if (!std::isfinite(value)) return non_finite(value, width);
  if (digits < 1) return stars(width);
  const Decimal exact = exact_decimal(value);
  const bool negative = value < 0.0f && !exact.digits.empty();
  return exponent_text(round_digits(exact, digits), negative, digits, width);
}

std::string fixed_real(float value, int width, int digits) {
  if (width <= 0) return {};
  if (!std::isfinite(value)) return non_finite(value, width);
  if (digits < 0) return stars(width);
  const Decimal exact = exact_decimal(value);
  // Keep the digits down to 10^-digits. A float has fewer than 200 exact
  // digits, so a larger count rounds nothing and is capped to stay in range.
  const int kept = exact.exponent + std::min(digits, 200);
  const Decimal rounded = round_digits(exact, kept);
  // A value that rounds to zero is written without a sign, like zero itself.
  const bool negative = value < 0.0f && !rounded.digits.empty();
  return fixed_text(rounded, negative, digits, width).value_or(stars(width));
}

std::string integer_field(std::int64_t value, int width) {
  if (width <= 0) return {};
  return right_justify(integer_text(value), width);
}

std::string plain_integer(std::int64_t value) { return integer_text(value); }

std::string text_field(std::string_view value, int width) {
  if (width <= 0) return {};
  const std::size_t w = static_cast<std::size_t>(width);
  if (value.size() >= w) return std::string(value.substr(0, w));
  return std::string(w - value.size(), ' ') + std::string(value);
}

std::string free_real(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
  if (value == 0.0f) return "0.0";
  // Shortest digits that read back as the same float, then laid out by hand.
  std::array<char, 48> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
  (void)ec;  // 48 characters always hold a float in scientific form
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e_pos = text.find('e');
  std::string mantissa;  // significant digits, no point
  for (char c : text.substr(0, e_pos)) {
    if (c >= '0' && c <= '9') mantissa += c;
  }
  int power = 0;  // value = D1.D2D3... * 10^power
  const std::string_view exponent = text.substr(e_pos + 1);
  (void)std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                  exponent.data() + exponent.size(), power);
  const std::string sign = value < 0.0f ? "-" : "";

  if (power >= -3 && power < 7) {
    // Fixed-point with at least one digit on each side of the point.
    const Decimal shortest{mantissa, power + 1};
    const int fraction = std::max(1, static_cast<int>(mantissa.size()) - shortest.exponent);
    std::string out = sign;
    if (shortest.exponent <= 0) out += '0';
    for (int i = 0; i < shortest.exponent; ++i) out += digit_at(shortest, i);
    out += '.';
    for (int i = 0; i < fraction; ++i) out += digit_at(shortest, shortest.exponent + i);
    return out;
  }
  std::string out = sign + mantissa.substr(0, 1) + ".";
  out += mantissa.size() > 1 ? mantissa.substr(1) : "0";
  out += power < 0 ? "E-" : "E+";
  if (std::abs(power) < 10) out += '0';
  out += std::to_string(std::abs(power));
  return out;
}

// ---------------------------------------------------------------------------

void LineBuilder::put(std::string_view chars) {
  if (row_.size() < column_ + chars.size()) row_.resize(column_ + chars.size(), ' ');
  std::copy(chars.begin(), chars.end(), row_.begin() + static_cast<std::ptrdiff_t>(column_));
  column_ += chars.size();
  end_ = std::max(end_, column_);
}

LineBuilder& LineBuilder::text(std::string_view value, int width) {
  put(text_field(value, width));
  return *this;
}

LineBuilder& LineBuilder::text(std::string_view value) {
  put(value);
  return *this;
}

LineBuilder& LineBuilder::tab(int columns) {
  if (columns > 0) column_ += static_cast<std::size_t>(columns);
  return *this;
}

LineBuilder& LineBuilder::literal(std::string_view chars) {
  put(chars);
  return *this;
}

LineBuilder& LineBuilder::real(float value, int width, int digits) {
  put(general_real(value, width, digits));
  return *this;
}

LineBuilder& LineBuilder::exponent(float value, int width, int digits) {
  put(exponent_real(value, width, digits));
  return *this;
}

LineBuilder& LineBuilder::fixed(float value, int width, int digits) {
  put(fixed_real(value, width, digits));
  return *this;
}

LineBuilder& LineBuilder::integer(std::int64_t value, int width) {
  put(integer_field(value, width));
  return *this;
}

LineBuilder& LineBuilder::repeat(std::span<const std::string> items, int width,
                                 std::string_view literal_chars) {
  for (const std::string& item : items) {
    text(item, width);
    literal(literal_chars);
  }
  return *this;
}

std::string LineBuilder::str() const { return row_.substr(0, end_); }

// ---------------------------------------------------------------------------

FreeLine& FreeLine::text(std::string_view value) {
  if (last_ == Last::None) line_ = " ";
  if (last_ == Last::Number) line_ += ' ';
  line_ += value;
  last_ = Last::Text;
  return *this;
}

FreeLine& FreeLine::integer(std::int64_t value) {
  if (last_ == Last::None) line_ = " ";
  const std::string digits = integer_text(value);
  if (digits.size() < 12) line_.append(12 - digits.size(), ' ');
  line_ += digits;
  last_ = Last::Number;
  return *this;
}

FreeLine& FreeLine::real(float value) {
  line_ += ' ';  // the leading blank of the line, or the blank before the real
  line_ += free_real(value);
  last_ = Last::Number;
  return *this;
}

}  // namespace kv
