// Free-format (list-directed) reading: the one reader of numbers and words for
// the whole program.
//
// Items are separated by blanks (or tabs) or by one comma with optional blanks
// around it; the end of a record separates like a blank. Two commas with only
// blanks between give a null value that leaves its item unchanged (so does a
// comma at the start of the read). A slash ends the read with success and
// leaves the remaining items unchanged. `r*v` repeats a value r times, `r*`
// gives r nulls. Texts quoted with ' or " (a doubled quote inside stands for
// one) may hold blanks, commas and slashes; an unquoted text ends at a blank,
// comma or slash and is cut or padded to its field. Integers are an optional
// sign and digits within 32 bits; reals an optional sign, digits with or
// without a point, an optional exponent with E or D, or NaN, Inf, Infinity in
// any case, converted straight to the nearest 32-bit value (64-bit for a
// double item). A real beyond its type's range is malformed; one too small
// for it reads as a signed zero.
//
// A quoted text of a unit read may go on in the next record (the end of the
// record adds nothing to it); blank records are passed over. A quote where a
// number is wanted is a malformed value at once, shown as far as it is written
// on its line; it never takes a further record.
//
// One ListReader is one read statement: construct it on the record, then read
// the items in order. The first record is viewed, not copied: it must outlive
// the reader. Like a read statement, the reader leaves the rest of its last
// record unread; `extra_records` tells how many records it took from `next`.
// The status is 0 on success, -1 when the values ran out, 1 on a malformed
// value (failure() says which); the items before the failing one keep their
// new values, the failing one and all after it are left unchanged; once a
// read has ended (slash or failure) further items are left unchanged.
// A read without a status turns a failure into a run-time error: see
// `require`.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kv {

struct RealShape;  // the parts of a written real number, see list_reader.cpp

class ListReader {
 public:
  // Supplies the next record of a unit read; false at the end of the file.
  using NextRecord = std::function<bool(std::string& record)>;

  static constexpr int kEndOfInput = -1;
  static constexpr int kBadValue = 1;

  // An internal read of one record: running out of values gives status -1.
  explicit ListReader(std::string_view record);
  // A read from a unit that continues over further records supplied by `next`
  // when the current one runs out.
  ListReader(std::string_view record, NextRecord next);

  ListReader& operator()(std::int32_t& value);
  ListReader& operator()(float& value);
  // A 64-bit real, converted straight to the nearest double.
  ListReader& operator()(double& value);
  // A fixed-length text field (its size is kept: the text is cut or padded).
  ListReader& operator()(std::string& field);

  ListReader& values(std::span<std::int32_t> items);
  ListReader& values(std::span<float> items);
  ListReader& values(std::span<std::string> fields);

  // 0, negative (values ran out) or positive (malformed value).
  int status() const { return status_; }
  bool ok() const { return status_ == 0; }
  // True once a slash has ended the read.
  bool ended_by_slash() const { return slash_; }
  // Number of further records taken from `next` (0 for a one-record read).
  int extra_records() const { return extra_records_; }
  // The record the read stands on (the last one it took) and the part of it
  // after the last item taken, which the read leaves unread.
  std::string_view record() const { return record_; }
  std::string_view unread() const {
    return pos_ < record_.size() ? record_.substr(pos_) : std::string_view();
  }
  // Values that a repeat factor (r*v) still holds when the read ends: written,
  // but not taken by any item.
  int repeats_left() const { return repeat_null_ ? 0 : repeat_left_; }
  // Words describing a failure ("bad real number \"1.2.3\" for item 4",
  // "end of record at item 3"), empty on success; the value is quoted with
  // its control bytes as escapes ("\r", "\x1b").
  const std::string& failure() const { return failure_; }

  // What ended a failed read: the values ran out, a value was malformed, or a
  // number lay beyond its type's range.
  enum class Failure { None, RanOut, Malformed, OutOfRange };
  Failure failure_kind() const { return failure_kind_; }
  // The failing value as written (at most 60 characters and "...", control
  // bytes as they are), empty when the values ran out.
  const std::string& failed_value() const { return failed_value_; }

  // Where the slash that ended the read stands in the current record (the
  // last one read); meaningful once ended_by_slash() is true.
  std::size_t slash_offset() const { return slash_offset_; }

  // Where the quote stands, in the current record, that opens a text the
  // values ran out inside (it is not closed before their end); npos when the
  // read did not end so, or the quote opened in an earlier record.
  std::size_t open_quote_offset() const { return open_quote_offset_; }

  // The last value the reader took, as written (a quoted text without its
  // quotes); it lives as long as the reader and its record.
  std::string_view last_text() const { return token_; }

  // What the last item took: nothing (the read had ended, or this item met a
  // slash, the end of the values or a malformed value), a null (two commas
  // with nothing between, a comma at the start, or one of the r nulls of
  // `r*`), which leaves the item unchanged, a value written plain (every
  // number), a quoted text, or - for a text - quotes with nothing between
  // ('' or ""), which blank the field. A quote where a number is wanted is a
  // malformed value, so nothing.
  enum class Item { None, Null, Plain, Quoted, EmptyQuotes };
  Item last_item() const { return last_item_; }

  // Passes over the values still to come from the last repeat factor (the
  // rest of an r*v or r*), as if they had been read, and returns how many
  // there were (0 once the read has ended); the next item then reads what
  // follows the repeat.
  std::int32_t skip_repeats();

 private:
  // What the next item receives.
  enum class Next { Value, Null, Done };
  // `bad_number` is the failure word when the item is a number, null when it
  // is a text.
  Next next_token(const char* bad_number);
  bool advance_record();
  Next scan_quoted(char quote);
  std::string_view quoted_on_line(char quote);
  void fail(const char* what, std::string_view text, Failure kind = Failure::Malformed);
  void ran_out();
  std::string shown_quoted() const;

  std::size_t plain_reals(std::span<float> items);
  template <typename Real>
  bool convert_real(const RealShape& shape, Real& value);
  void read_one(std::int32_t& value);
  void read_one(float& value);
  void read_one(double& value);
  template <typename Real>
  void read_real(Real& value);
  void read_one(std::string& field);

  std::string_view record_;
  std::size_t pos_ = 0;
  NextRecord next_;
  std::string own_;          // storage of records taken from `next`
  std::string quoted_text_;  // a quoted text with its doubled quotes undone
  std::string long_real_;    // a long real with its D exponent made an E
  int status_ = 0;
  bool slash_ = false;
  bool done_ = false;
  std::int64_t item_ = 0;
  int repeat_left_ = 0;      // values still to hand out of an r*v or r*
  bool repeat_null_ = false;
  std::string_view token_;   // the current value (or the repeated one)
  char quote_ = 0;           // the quote of the current value, 0 if unquoted
  bool after_value_ = false; // a value has been read since the last comma
  int extra_records_ = 0;
  std::string failure_;
  Failure failure_kind_ = Failure::None;
  std::string failed_value_;
  std::size_t slash_offset_ = 0;
  std::size_t open_quote_offset_ = std::string_view::npos;
  Item last_item_ = Item::None;
};

// Turns a failed read into a run-time error whose message begins with
// `where` (typically "file:line", as Units::where gives it, the name's control
// bytes escaped): "<where>: <failure>".
void require(const ListReader& read, const std::string& where);

}  // namespace kv
