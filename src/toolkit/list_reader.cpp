#include "toolkit/list_reader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

namespace kv {

// The parts of a real number as written: [sign] digits [. digits]
// [(E|D) [sign] digits], with at least one digit before the exponent.
struct RealShape {
  bool negative = false;
  bool has_plus = false;
  bool d_exponent = false;         // exponent letter D or d (E for the conversion)
  std::size_t mantissa_begin = 0;  // first character after the sign
  std::size_t mantissa_end = 0;    // the exponent letter, or the end
  long long int_digits = 0;        // digits before the point
  long long fraction_digits = 0;   // digits after the point
  long long leading_zeros = 0;     // zeros before the first non-zero digit
  bool nonzero = false;            // some digit is not zero
  std::uint32_t digits_value = 0;  // all digits as one whole number ...
  bool digits_exact = true;        // ... while it stays within 2^24
  long long exponent = 0;          // the written exponent, held within +-10^9
};

namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A character that ends an unquoted value.
constexpr bool ends_value(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_folded(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != lower_word[i]) return false;
  }
  return true;
}

// A failure message shows at most this many characters of the value.
constexpr std::size_t kShownLength = 60;

constexpr std::uint32_t kExactFloatInteger = 1u << 24;

// Takes one mantissa digit into the shape.
inline void take_digit(RealShape& s, char c) {
  if (!s.nonzero) {
    if (c == '0') {
      ++s.leading_zeros;
      return;
    }
    s.nonzero = true;
  }
  if (s.digits_exact) {
    s.digits_value = s.digits_value * 10u + static_cast<std::uint32_t>(c - '0');
    if (s.digits_value > kExactFloatInteger) s.digits_exact = false;
  }
}

// Fills `s` from the text; false when the whole text is not a real number.
bool real_shape(std::string_view t, RealShape& s) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) {
    s.negative = t[i] == '-';
    s.has_plus = t[i] == '+';
    ++i;
  }
  s.mantissa_begin = i;
  for (; i < n && is_digit(t[i]); ++i) {
    ++s.int_digits;
    take_digit(s, t[i]);
  }
  if (i < n && t[i] == '.') {
    for (++i; i < n && is_digit(t[i]); ++i) {
      ++s.fraction_digits;
      take_digit(s, t[i]);
    }
  }
  if (s.int_digits + s.fraction_digits == 0) return false;
  s.mantissa_end = i;
  if (i == n) return true;
  if (lower(t[i]) != 'e' && lower(t[i]) != 'd') return false;
  s.d_exponent = lower(t[i]) == 'd';
  ++i;
  bool negative = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t digits_begin = i;
  long long e = 0;
  for (; i < n && is_digit(t[i]); ++i) {
    if (e < 1000000000LL) e = e * 10 + (t[i] - '0');
  }
  s.exponent = negative ? -e : e;
  return i > digits_begin && i == n;
}

// Powers of ten that a float holds exactly.
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The common short value: digits (a whole number of at most 2^24) times a
// power of ten within 10^+-10. Both factors are exact floats, so one multiply
// or divide in single precision rounds once, to the nearest float: the value
// from_chars gives, found much faster. False when the value is not of this
// kind (or floats are evaluated in a wider precision here).
[[gnu::always_inline]] inline bool short_value(std::uint64_t digits, long long power,
                                               bool negative, float& value) {
#if FLT_EVAL_METHOD == 0
  if (digits > kExactFloatInteger || power < -10 || power > 10) return false;
  const float whole = static_cast<float>(digits);
  const float v = power >= 0 ? whole * kExactPowersOfTen[power] : whole / kExactPowersOfTen[-power];
  value = negative ? -v : v;
  return true;
#else
  (void)digits;
  (void)power;
  (void)negative;
  (void)value;
  return false;
#endif
}

// For a number the conversion found out of range: true when its magnitude is
// at least 1 (so too large for a float), false when below 1 (too small).
bool magnitude_at_least_one(const RealShape& s) {
  if (!s.nonzero) return false;
  const long long first_digit_power = s.int_digits - s.leading_zeros - 1;
  return first_digit_power + s.exponent >= 0;
}

}  // namespace

ListReader::ListReader(std::string_view record) : record_(record) {}

ListReader::ListReader(std::string_view record, NextRecord next)
    : record_(record), next_(std::move(next)) {}

bool ListReader::advance_record() {
  if (!next_) return false;
  if (!next_(own_)) return false;
  ++extra_records_;
  record_ = own_;
  pos_ = 0;
  return true;
}

void ListReader::ran_out() {
  status_ = kEndOfInput;
  done_ = true;
  failure_kind_ = Failure::RanOut;
  failure_ = next_ ? "end of file at item " : "end of record at item ";
  failure_ += std::to_string(item_);
}

void ListReader::fail(const char* what, std::string_view text, Failure kind) {
  status_ = kBadValue;
  done_ = true;
  failure_kind_ = kind;
  if (text.size() > kShownLength) {
    failed_value_ = text.substr(0, kShownLength);
    failed_value_ += "...";
  } else {
    failed_value_ = text;
  }
  // The message quotes the value with its control bytes as escapes, so that
  // a CR, an escape sequence or a NUL in the file shows as written and
  // neither moves the terminal's cursor nor ends the message.
  failure_ = what;
  failure_ += " \"";
  failure_ += escaped_controls(failed_value_);
  failure_ += "\" for item ";
  failure_ += std::to_string(item_);
}

// Reads a quoted text that begins at pos_; a unit read continues it over
// further records (the end of a record adds nothing to the text).
ListReader::Next ListReader::scan_quoted(char quote) {
  const std::size_t opening = pos_;
  const int records_before = extra_records_;
  ++pos_;
  std::size_t segment = pos_;
  bool copied = false;
  quoted_text_.clear();
  for (;;) {
    const std::size_t close = record_.find(quote, pos_);
    if (close == std::string_view::npos) {
      quoted_text_.append(record_.substr(segment));
      copied = true;
      if (!advance_record()) {
        pos_ = record_.size();
        ran_out();
        if (extra_records_ == records_before) open_quote_offset_ = opening;
        return Next::Done;
      }
      segment = 0;
      continue;
    }
    if (close + 1 < record_.size() && record_[close + 1] == quote) {
      // A doubled quote stands for one: keep the first, skip the second.
      quoted_text_.append(record_.substr(segment, close + 1 - segment));
      copied = true;
      segment = pos_ = close + 2;
      continue;
    }
    if (copied) {
      quoted_text_.append(record_.substr(segment, close - segment));
      token_ = quoted_text_;
    } else {
      token_ = record_.substr(segment, close - segment);
    }
    quote_ = quote;
    pos_ = close + 1;
    if (pos_ < record_.size() && !ends_value(record_[pos_])) {
      std::size_t end = pos_;
      while (end < record_.size() && !ends_value(record_[end])) ++end;
      std::string shown(1, quote);
      shown += token_;
      shown += quote;
      shown += record_.substr(pos_, end - pos_);
      fail("bad text", shown);
      return Next::Done;
    }
    return Next::Value;
  }
}

// The quoted value that begins at pos_ as far as it is written on its line:
// to its closing quote (a doubled quote inside stands for one) and anything
// joined to that, or to the end of the line when it does not close there,
// without trailing blanks. Moves pos_ past it.
std::string_view ListReader::quoted_on_line(char quote) {
  const std::size_t start = pos_;
  std::size_t end = record_.size();
  std::size_t p = start + 1;
  for (;;) {
    const std::size_t close = record_.find(quote, p);
    if (close == std::string_view::npos) break;
    if (close + 1 < record_.size() && record_[close + 1] == quote) {
      p = close + 2;
      continue;
    }
    end = close + 1;
    while (end < record_.size() && !ends_value(record_[end])) ++end;
    break;
  }
  pos_ = end;
  while (end > start && is_blank(record_[end - 1])) --end;
  return record_.substr(start, end - start);
}

ListReader::Next ListReader::next_token(const char* bad_number) {
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeat_null_ ? Next::Null : Next::Value;
  }
  const char* data = record_.data();
  std::size_t size = record_.size();
  for (;;) {
    while (pos_ < size && is_blank(data[pos_])) ++pos_;
    if (pos_ >= size) {
      if (!advance_record()) {
        ran_out();
        return Next::Done;
      }
      data = record_.data();
      size = record_.size();
      continue;
    }
    const char c = data[pos_];
    if (c == ',') {
      ++pos_;
      // The first comma after a value only separates; any further one ends a
      // null value.
      if (after_value_) {
        after_value_ = false;
        continue;
      }
      return Next::Null;
    }
    if (c == '/') {
      slash_offset_ = pos_;
      ++pos_;
      slash_ = true;
      done_ = true;
      return Next::Done;
    }
    break;
  }
  after_value_ = true;

  // A repeat factor: unsigned digits right before an asterisk.
  std::int32_t repeat = 0;
  std::size_t p = pos_;
  while (p < size && is_digit(data[p])) ++p;
  if (p > pos_ && p < size && data[p] == '*') {
    const auto [ptr, ec] = std::from_chars(data + pos_, data + p, repeat);
    if (ec != std::errc() || ptr != data + p || repeat == 0) {
      std::size_t end = p;
      while (end < size && !ends_value(data[end])) ++end;
      fail("bad repeat count", record_.substr(pos_, end - pos_));
      return Next::Done;
    }
    pos_ = p + 1;
    if (pos_ >= size || ends_value(data[pos_])) {
      repeat_null_ = true;
      repeat_left_ = repeat - 1;
      return Next::Null;
    }
  }

  const char c = data[pos_];
  if ((c == '\'' || c == '"') && bad_number != nullptr) {
    // A quote cannot open a number: the value is malformed at once. No
    // further record is read to look for its closing quote, which would
    // leave every later read of the unit on the wrong line.
    fail(bad_number, quoted_on_line(c));
    return Next::Done;
  }
  if (c == '\'' || c == '"') {
    const Next result = scan_quoted(c);
    if (result != Next::Value) return result;
  } else {
    const std::size_t start = pos_;
    while (pos_ < size && !ends_value(data[pos_])) ++pos_;
    token_ = record_.substr(start, pos_ - start);
    quote_ = 0;
  }
  if (repeat > 0) {
    repeat_null_ = false;
    repeat_left_ = repeat - 1;
  }
  return Next::Value;
}

std::string ListReader::shown_quoted() const {
  std::string shown(1, quote_);
  shown += token_;
  shown += quote_;
  return shown;
}

void ListReader::read_one(std::int32_t& value) {
  ++item_;
  last_item_ = Item::None;
  if (done_) return;
  const Next next = next_token("bad integer");
  if (next == Next::Null) last_item_ = Item::Null;
  if (next != Next::Value) return;
  if (quote_ != 0) {  // a quoted text handed out again by a repeat factor
    fail("bad integer", shown_quoted());
    return;
  }
  const char* b = token_.data();
  const char* e = b + token_.size();
  const char* digits = b;
  if (digits < e && (*digits == '+' || *digits == '-')) ++digits;
  if (digits == e || !is_digit(*digits)) {
    fail("bad integer", token_);
    return;
  }
  // from_chars takes a minus sign but no plus sign.
  const char* from = (*b == '-') ? b : digits;
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(from, e, v);
  if (ptr != e) {
    fail("bad integer", token_);
  } else if (ec == std::errc::result_out_of_range) {
    fail("integer out of range", token_, Failure::OutOfRange);
  } else if (ec != std::errc()) {
    fail("bad integer", token_);
  } else {
    value = v;
    last_item_ = Item::Plain;
  }
}

// Converts the real number token_ of the given shape into `value`, or fails
// (and returns false).
template <typename Real>
bool ListReader::convert_real(const RealShape& shape, Real& value) {
  if constexpr (std::is_same_v<Real, float>) {
    if (shape.digits_exact &&
        short_value(shape.digits_value, shape.exponent - shape.fraction_digits, shape.negative,
                    value)) {
      return true;
    }
  }
  // Otherwise convert straight to the nearest value of the item's type.
  // from_chars takes neither a plus sign nor a D exponent, so such a value
  // goes through a copy.
  const std::string_view t = token_;
  const char* b = t.data() + (shape.has_plus ? 1 : 0);
  const char* e = t.data() + t.size();
  char buffer[64];
  if (shape.d_exponent) {
    const std::size_t n = static_cast<std::size_t>(e - b);
    char* copy = buffer;
    if (n > sizeof buffer) {
      long_real_.assign(b, n);  // a value written with very many digits
      copy = long_real_.data();
    } else {
      for (std::size_t i = 0; i < n; ++i) buffer[i] = b[i];
    }
    copy[shape.mantissa_end - (shape.has_plus ? 1 : 0)] = 'e';
    b = copy;
    e = copy + n;
  }
  Real v = 0;
  const auto [ptr, ec] = std::from_chars(b, e, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude_at_least_one(shape)) {
      fail("real number out of range", t, Failure::OutOfRange);
      return false;
    }
    v = shape.negative ? -Real(0) : Real(0);  // too small for the type: signed zero
  } else if (ec != std::errc() || ptr != e) {
    fail("bad real number", t);
    return false;
  }
  value = v;
  return true;
}

namespace {

// Takes the run of digits at `c` into `digits` (digits * 10 + d, wrapping
// beyond 19 digits, which the caller refuses by the count) and returns how
// many there were.
[[gnu::always_inline]] inline std::ptrdiff_t take_digits(const char*& c, const char* end,
                                                         std::uint64_t& digits) {
  const char* const first = c;
  while (c < end && is_digit(*c)) digits = digits * 10u + static_cast<unsigned>(*c++ - '0');
  return c - first;
}

// A short plain real number at `c` (after blanks, and after the comma that
// follows a value when `after_value`): at most 2^24 as a whole number of
// digits, a power of ten within 10^+-10, converted by `short_value`. Returns
// the end of the number and sets `token` to its first character, or returns
// null for anything else, which the general path then reads or rejects: a
// null, slash, quote, repeat factor, the end of the record, a long or far-out
// number, or a value that is not a plain real.
[[gnu::always_inline]] inline const char* scan_plain_real(const char* c, const char* end, bool after_value,
                                                          const char*& token, float& value) {
  while (c < end && is_blank(*c)) ++c;
  if (c < end && *c == ',' && after_value) {  // the comma after a value
    ++c;
    while (c < end && is_blank(*c)) ++c;
  }
  token = c;
  bool negative = false;
  if (c < end && (*c == '-' || *c == '+')) negative = *c++ == '-';
  std::uint64_t digits = 0;  // 19 digits at most fit; more take the general path
  std::ptrdiff_t count = take_digits(c, end, digits);
  std::ptrdiff_t fraction = 0;
  if (c < end && *c == '.') {
    ++c;
    fraction = take_digits(c, end, digits);
    count += fraction;
  }
  if (count == 0 || count > 19) return nullptr;
  long long power = -fraction;
  if (c < end && (lower(*c) == 'e' || lower(*c) == 'd')) {
    ++c;
    bool negative_exponent = false;
    if (c < end && (*c == '-' || *c == '+')) negative_exponent = *c++ == '-';
    const char* const exponent_digits = c;
    int exponent = 0;
    while (c < end && is_digit(*c) && exponent < 100) exponent = exponent * 10 + (*c++ - '0');
    if (c == exponent_digits) return nullptr;
    power += negative_exponent ? -exponent : exponent;
  }
  if (c < end && !ends_value(*c)) return nullptr;
  if (!short_value(digits, power, negative, value)) return nullptr;
  return c;
}

}  // namespace

// Reads plain reals from the rest of the current record into the items in
// order for as long as they come, and returns how many it read; the first
// value that is not of that kind is left unconsumed for the general path.
std::size_t ListReader::plain_reals(std::span<float> items) {
  const char* const begin = record_.data();
  const char* const end = begin + record_.size();
  const char* c = begin + pos_;
  const char* token = c;
  bool after_value = after_value_;
  std::size_t n = 0;
  for (; n < items.size(); ++n) {
    const char* const next = scan_plain_real(c, end, after_value, token, items[n]);
    if (next == nullptr) break;
    c = next;
    after_value = true;
  }
  if (n > 0) {
    token_ = std::string_view(token, static_cast<std::size_t>(c - token));
    quote_ = 0;
    last_item_ = Item::Plain;
    pos_ = static_cast<std::size_t>(c - begin);
    after_value_ = true;
  }
  return n;
}

template <typename Real>
void ListReader::read_real(Real& value) {
  ++item_;
  if constexpr (std::is_same_v<Real, float>) {
    if (!done_ && repeat_left_ == 0 && plain_reals(std::span<float>(&value, 1)) == 1) return;
  }
  last_item_ = Item::None;
  if (done_) return;
  const Next next = next_token("bad real number");
  if (next == Next::Null) last_item_ = Item::Null;
  if (next != Next::Value) return;
  if (quote_ != 0) {  // a quoted text handed out again by a repeat factor
    fail("bad real number", shown_quoted());
    return;
  }
  RealShape shape;
  if (real_shape(token_, shape)) {
    if (convert_real(shape, value)) last_item_ = Item::Plain;
    return;
  }
  // NaN, Inf and Infinity in any case, with an optional sign.
  const std::string_view word = token_.substr(shape.mantissa_begin);
  Real special = 0;
  if (equals_folded(word, "nan")) {
    special = std::numeric_limits<Real>::quiet_NaN();
  } else if (equals_folded(word, "inf") || equals_folded(word, "infinity")) {
    special = std::numeric_limits<Real>::infinity();
  } else {
    fail("bad real number", token_);
    return;
  }
  value = shape.negative ? -special : special;
  last_item_ = Item::Plain;
}

void ListReader::read_one(float& value) { read_real(value); }

void ListReader::read_one(double& value) { read_real(value); }

void ListReader::read_one(std::string& field) {
  ++item_;
  last_item_ = Item::None;
  if (done_) return;
  const Next next = next_token(nullptr);
  if (next == Next::Null) last_item_ = Item::Null;
  if (next != Next::Value) return;
  assign(field, token_);
  last_item_ = quote_ == 0 ? Item::Plain : token_.empty() ? Item::EmptyQuotes : Item::Quoted;
}

std::int32_t ListReader::skip_repeats() {
  if (done_) return 0;
  const std::int32_t skipped = repeat_left_;
  item_ += skipped;
  repeat_left_ = 0;
  return skipped;
}

ListReader& ListReader::operator()(std::int32_t& value) {
  read_one(value);
  return *this;
}

ListReader& ListReader::operator()(float& value) {
  read_one(value);
  return *this;
}

ListReader& ListReader::operator()(double& value) {
  read_one(value);
  return *this;
}

ListReader& ListReader::operator()(std::string& field) {
  read_one(field);
  return *this;
}

ListReader& ListReader::values(std::span<std::int32_t> items) {
  for (auto& item : items) {
    if (done_) break;
    read_one(item);
  }
  return *this;
}

ListReader& ListReader::values(std::span<float> items) {
  // Runs of plain reals in bulk, anything else one item at a time.
  std::size_t i = 0;
  while (i < items.size() && !done_) {
    if (repeat_left_ == 0) {
      const std::size_t n = plain_reals(items.subspan(i));
      item_ += static_cast<int>(n);
      i += n;
      if (i == items.size()) break;
    }
    read_one(items[i++]);
  }
  return *this;
}

ListReader& ListReader::values(std::span<std::string> fields) {
  for (auto& field : fields) {
    if (done_) break;
    read_one(field);
  }
  return *this;
}

void require(const ListReader& read, const std::string& where) {
  if (read.ok()) return;
  runtime_error(where.empty() ? read.failure() : where + ": " + read.failure());
}

}  // namespace kv
