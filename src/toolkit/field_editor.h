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

// The general real field Gw.d of a 32-bit value: fixed-point or exponent form
// chosen by magnitude, d significant digits rounded half-to-even on the exact
// binary value, exactly w columns.
std::string general_real(float value, int width, int digits);

// Ew.d: exponent form 0.DDDDE+XX in exactly w columns (asterisks when too narrow).
std::string exponent_real(float value, int width, int digits);
// Fw.d: fixed-point form with d digits after the point in exactly w columns.
std::string fixed_real(float value, int width, int digits);
// Iw: integer right-justified in w columns (asterisks when too narrow).
std::string integer_field(std::int64_t value, int width);
// Aw: a text in exactly w columns: right-justified when shorter, its leftmost
// w characters when longer.
std::string text_field(std::string_view value, int width);

// The readable free-format form of a real on message lines, e.g. "1.5",
// "-0.25", "1.0E+07", "NaN".
std::string free_real(float value);

// A line under construction: current column, furthest column written.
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
// items gives an empty line. Reals use free_real, preceded by one blank.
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
