// Field editing for every line the program writes: text fields, right tabs,
// literal text, the general real field, free-format lines and repeat groups,
// plus the fixed edits that messages quote (A, Aw, Iw, Ew.d, Fw.d). The one
// formatter of numbers for output in the whole program.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv {

// Every field below is exactly `width` columns wide; a width of 0 or less gives
// an empty field. Real fields round on the exact binary value of the float,
// an exact halfway case to the even last digit. A number that does not fit,
// even without the optional "0" before the point, fills the field with "*".
// NaN is "NaN"; infinity is "Infinity" / "-Infinity", or "Inf" / "-Inf" when
// the field is narrower than 8 / 9 columns. Negative zero is written as zero.

// The general real field Gw.d: zero as fixed-point with d - 1 digits after the
// point; otherwise rounded to d significant digits 0.D1..Dd x 10^e (e after
// rounding), fixed-point with d - e digits after the point in the first w - 4
// columns and 4 blanks when 0 <= e <= d, else the exponent form 0.D1..DdE+XX.
// The "0" before the point is written only when there is room for it.
// Fewer than 1 digit gives asterisks.
std::string general_real(float value, int width, int digits);

// Ew.d: exponent form 0.DDDDE+XX (zero is 0.000E+00); fewer than 1 digit
// gives asterisks.
std::string exponent_real(float value, int width, int digits);
// Fw.d: fixed-point form with d digits after the point. A negative value that
// rounds to zero is written without a sign; with d = 0 the "0" of a value
// below one is always written ("0.").
std::string fixed_real(float value, int width, int digits);
// Iw: integer right-justified in w columns (asterisks when too narrow).
std::string integer_field(std::int64_t value, int width);
// An integer as plain text on a message line, without padding ("-3", "40000").
std::string plain_integer(std::int64_t value);
// Aw: a text in exactly w columns: right-justified when shorter, its leftmost
// w characters when longer.
std::string text_field(std::string_view value, int width);

// The readable free-format form of a real on message lines: the shortest
// digits that read back as the same float, fixed-point for magnitudes from
// 0.001 up to 10^7 with at least one digit each side of the point ("1.5",
// "-0.25", "12.0", "123456.7"), otherwise one digit before the point and an
// exponent of at least two digits ("1.0E+07", "1.0E-04"); "0.0" for zero of
// either sign; "NaN", "Infinity", "-Infinity".
std::string free_real(float value);

// A line under construction: current column, furthest column written. str()
// gives columns 1 to the furthest column written: blanks written by a field
// belong to the line, columns a right tab only passes over do not.
class LineBuilder {
 public:
  LineBuilder& text(std::string_view value, int width);  // Aw
  LineBuilder& text(std::string_view value);             // A: the whole value
  LineBuilder& tab(int columns);                          // right tab TRn
  LineBuilder& literal(std::string_view chars);           // 'text'
  LineBuilder& real(float value, int width, int digits);  // Gw.d
  LineBuilder& exponent(float value, int width, int digits);  // Ew.d
  LineBuilder& fixed(float value, int width, int digits);     // Fw.d
  LineBuilder& integer(std::int64_t value, int width);        // Iw
  // A repeat group of a text field of `width` followed by `literal`, once per
  // item; the literal after the last item is written and the line ends there.
  LineBuilder& repeat(std::span<const std::string> items, int width, std::string_view literal);

  // Columns 1 to the furthest column written.
  std::string str() const;

 private:
  void put(std::string_view chars);
  std::string row_;
  std::size_t column_ = 0;  // 0-based current column
  std::size_t end_ = 0;     // furthest column written
};

// A free-format line: one leading blank before the first item; a text follows
// the previous text directly and an integer item (right-justified in 12
// columns) directly; a text after an integer has one blank before it; no
// items gives an empty line. Reals use free_real, preceded by one blank (the
// line's leading blank when first); a text after a real has one blank before
// it, as after an integer. Long lines are not broken.
class FreeLine {
 public:
  FreeLine& text(std::string_view value);
  FreeLine& integer(std::int64_t value);
  FreeLine& real(float value);
  FreeLine& operator<<(std::string_view value) { return text(value); }
  FreeLine& operator<<(const char* value) { return text(value); }
  FreeLine& operator<<(const std::string& value) { return text(value); }
  FreeLine& operator<<(std::int32_t value) { return integer(value); }
  FreeLine& operator<<(std::int64_t value) { return integer(value); }
  FreeLine& operator<<(float value) { return real(value); }
  std::string str() const { return line_; }
  operator std::string() const { return line_; }

 private:
  enum class Last { None, Text, Number };
  std::string line_;
  Last last_ = Last::None;
};

}  // namespace kv
