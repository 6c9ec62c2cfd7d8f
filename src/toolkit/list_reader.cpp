#include "toolkit/list_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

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

// The shape of a real number as written: where its digits and exponent lie.
struct RealShape {
  bool negative = false;
  bool has_plus = false;
  bool d_exponent = false;  // exponent letter D or d (E for the conversion)
  std::size_t mantissa_begin = 0;
  std::size_t mantissa_end = 0;
  std::size_t exponent_begin = 0;  // first character after the letter
};

// Checks the form [sign] digits [. digits] [(E|D) [sign] digits] with at least
// one digit in the mantissa. Returns false when the text has another form.
bool real_shape(std::string_view t, RealShape& s) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) {
    s.negative = t[i] == '-';
    s.has_plus = t[i] == '+';
    ++i;
  }
  s.mantissa_begin = i;
  std::size_t digits = 0;
  while (i < n && is_digit(t[i])) ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && is_digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  s.mantissa_end = i;
  s.exponent_begin = n;
  if (i == n) return true;
  const char letter = lower(t[i]);
  if (letter != 'e' && letter != 'd') return false;
  s.d_exponent = letter == 'd';
  ++i;
  s.exponent_begin = i;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t exponent_digits = 0;
  while (i < n && is_digit(t[i])) ++i, ++exponent_digits;
  return exponent_digits > 0 && i == n;
}

// For a number the conversion found out of range: true when its magnitude is
// at least 1 (so too large for a 32-bit real), false when below 1 (too small).
bool magnitude_at_least_one(std::string_view t, const RealShape& s) {
  long long decimal_exponent = 0;  // the written exponent
  bool found = false;
  long long place = 0;  // power of ten of the first non-zero digit
  std::size_t point = s.mantissa_end;
  for (std::size_t i = s.mantissa_begin; i < s.mantissa_end; ++i) {
    if (t[i] == '.') {
      point = i;
      break;
    }
  }
  for (std::size_t i = s.mantissa_begin; i < s.mantissa_end && !found; ++i) {
    if (t[i] == '.') continue;
    if (t[i] != '0') {
      found = true;
      // Digits before the point count down to 10^0, those after it from 10^-1.
      if (i < point) {
        place = static_cast<long long>(point - i - 1);
      } else {
        place = -static_cast<long long>(i - point);
      }
    }
  }
  if (!found) return false;
  if (s.exponent_begin < t.size()) {
    std::size_t i = s.exponent_begin;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    long long e = 0;
    for (; i < t.size(); ++i) {
      if (e < 1000000000LL) e = e * 10 + (t[i] - '0');
    }
    decimal_exponent = negative ? -e : e;
  }
  return place + decimal_exponent >= 0;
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
  failure_ = next_ ? "end of file at item " : "end of record at item ";
  failure_ += std::to_string(item_);
}

void ListReader::fail(const char* what, std::string_view text) {
  status_ = kBadValue;
  done_ = true;
  failure_ = what;
  failure_ += " \"";
  if (text.size() > kShownLength) {
    failure_ += text.substr(0, kShownLength);
    failure_ += "...";
  } else {
    failure_ += text;
  }
  failure_ += "\" for item ";
  failure_ += std::to_string(item_);
}

// Reads a quoted text that begins at pos_; a unit read continues it over
// further records (the end of a record adds nothing to the text).
ListReader::Next ListReader::scan_quoted(char quote) {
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

ListReader::Next ListReader::next_token() {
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
  if (done_ || next_token() != Next::Value) return;
  if (quote_ != 0) {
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
    fail("integer out of range", token_);
  } else if (ec != std::errc()) {
    fail("bad integer", token_);
  } else {
    value = v;
  }
}

template <typename Real>
void ListReader::read_real(Real& value) {
  ++item_;
  if (done_ || next_token() != Next::Value) return;
  if (quote_ != 0) {
    fail("bad real number", shown_quoted());
    return;
  }
  const std::string_view t = token_;
  RealShape shape;
  if (!real_shape(t, shape)) {
    // NaN, Inf and Infinity in any case, with an optional sign.
    const std::string_view word = t.substr(shape.mantissa_begin);
    Real special = 0;
    if (equals_folded(word, "nan")) {
      special = std::numeric_limits<Real>::quiet_NaN();
    } else if (equals_folded(word, "inf") || equals_folded(word, "infinity")) {
      special = std::numeric_limits<Real>::infinity();
    } else {
      fail("bad real number", t);
      return;
    }
    value = shape.negative ? -special : special;
    return;
  }
  // Convert straight to the nearest value of the item's type. from_chars takes
  // neither a plus sign nor a D exponent, so such a value goes through a copy.
  const char* b = t.data() + (shape.has_plus ? 1 : 0);
  const char* e = t.data() + t.size();
  char buffer[128];
  if (shape.d_exponent) {
    const std::size_t n = static_cast<std::size_t>(e - b);
    if (n > sizeof buffer) {
      fail("bad real number", t);  // far longer than any real is written
      return;
    }
    std::size_t letter = shape.mantissa_end - (shape.has_plus ? 1 : 0);
    for (std::size_t i = 0; i < n; ++i) buffer[i] = b[i];
    buffer[letter] = 'e';
    b = buffer;
    e = buffer + n;
  }
  Real v = 0;
  const auto [ptr, ec] = std::from_chars(b, e, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude_at_least_one(t, shape)) {
      fail("real number out of range", t);
      return;
    }
    v = shape.negative ? -Real(0) : Real(0);  // too small for the type: signed zero
  } else if (ec != std::errc() || ptr != e) {
    fail("bad real number", t);
    return;
  }
  value = v;
}

void ListReader::read_one(float& value) { read_real(value); }

void ListReader::read_one(double& value) { read_real(value); }

void ListReader::read_one(std::string& field) {
  ++item_;
  if (done_ || next_token() != Next::Value) return;
  assign(field, token_);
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
  for (auto& item : items) {
    if (done_) break;
    read_one(item);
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
