// The one way every section of the parameter file is read from the line
// table LINE: visit the lines strictly between the section's two markers,
// take the first keyword of the section's table that the line begins with
// (from column 1, case-sensitive, over the keyword's own length), read the
// line in free format - the keyword token into JUNK, then the keyword's
// values - and test the shared ioStatus once after the last line.
//
// A read with status stores its outcome in ioStatus (0 included) and the
// section goes on; a read without status that fails ends the run with a
// run-time input error naming the file and line. No section resets ioStatus,
// so a section without a read with status tests what earlier reads left.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rundata/run_state.h"
#include "toolkit/arrays.h"
#include "toolkit/list_reader.h"

namespace kv {

// Whose values a per-class line holds: one per land-cover class or one per
// river class (for the words of a warning).
enum class ClassKind { Land, River };

// What the values of one keyword line gave their items, counted from 1.
struct ItemsRead {
  // Items that took a value or a null before the read ended (a failure, a
  // slash or the end of the values leaves the rest as they were).
  std::int64_t taken = 0;
  // Items left as they were by an empty cell: a null (",," or "r*").
  std::vector<std::int64_t> nulls;
  // Names blanked by quotes with nothing between ("" or '').
  std::vector<std::int64_t> blanked;
  // Values that read as no finite number (nan, inf), with their text.
  struct Written {
    std::int64_t item;
    std::string text;
  };
  std::vector<Written> notFinite;
};

// Where the values of one keyword line go.
class ValueTarget {
 public:
  static ValueTarget one(std::int32_t& value);
  static ValueTarget one(float& value);
  // Elements 1 to `count` (nothing when count < 1).
  static ValueTarget each(Array1<float>& values, std::int64_t count, ClassKind classes = ClassKind::Land);
  static ValueTarget each(Array1<std::int32_t>& values, std::int64_t count);
  static ValueTarget each(Array1<std::string>& fields, std::int64_t count, ClassKind classes = ClassKind::Land);
  // table(row, 1..count): one row of a (row, class) table.
  static ValueTarget row(Array2<float>& table, std::int64_t row, std::int64_t count);
  // table(1..count, column): one column of a (class, column) table.
  static ValueTarget column(Array2<float>& table, std::int64_t column, std::int64_t count);
  // Elements 1 to `count` of a limit set's member.
  static ValueTarget limit(ParameterStore& store, LimitId id, LimitPart part, std::int64_t count);

  // Reads the values in order from `reader`; after a failure or a slash the
  // remaining items are left as they were.
  ItemsRead read(ListReader& reader) const;

  // Notes in the parameter store's record of where the limits come from
  // that line `line`, read as `keyword` by `reader`, stored the limits it
  // gave `items`, and why it gave the others none (a value that does not
  // read, too few values, a slash, an empty cell); nothing for a target that
  // holds no lower or upper limit.
  void note_limits(std::int32_t line, std::string_view keyword, const ListReader& reader,
                   const ItemsRead& items) const;

  // One value, or one per class.
  bool per_class() const { return kind_ != Kind::Int && kind_ != Kind::Real && !global_; }
  // The number of values the line must give.
  std::int64_t count() const { return per_class() ? (count_ > 0 ? count_ : 0) : 1; }
  bool whole_numbers() const { return kind_ == Kind::Int || kind_ == Kind::IntEach; }
  bool names() const { return kind_ == Kind::TextEach; }
  ClassKind classes() const { return classes_; }
  // True when `other` fills the same values (a second keyword of one array).
  bool same_values_as(const ValueTarget& other) const;

 private:
  enum class Kind { Int, Real, IntEach, RealEach, TextEach, Row, Column, Limit };
  Kind kind_ = Kind::Int;
  std::int32_t* int_ = nullptr;
  float* real_ = nullptr;
  Array1<std::int32_t>* ints_ = nullptr;
  Array1<float>* reals_ = nullptr;
  Array1<std::string>* texts_ = nullptr;
  Array2<float>* table_ = nullptr;
  ParameterStore* store_ = nullptr;
  LimitId limit_ = LimitId::a5;
  LimitPart part_ = LimitPart::Value;
  std::int64_t fixed_ = 0;
  std::int64_t count_ = 0;
  ClassKind classes_ = ClassKind::Land;
  bool global_ = false;  // a global limit set: one value
};

// One row of a section's keyword table.
struct SectionKeyword {
  std::string_view keyword;  // compared over its own length
  ValueTarget target;
  bool withStatus = true;
  // Runs right after the line has been read, whatever the read's outcome.
  std::function<void()> after = {};
};

// Reads the lines the section of the start marker `start` reads
// (section_lines, par_file_index.h), after the check of its markers
// (section_markers.h). A line that does not read as written gets one warning
// on the console and in the log naming the file and line, and every loss on
// it: a read with status that fails (a value that is no number, too few
// values, a quote on a names line that is not closed), a slash that ends the
// line before the values it needs, an empty cell (",," or "r*", and on a
// names line "") where it needs a value or a name, a value that is no finite
// number (nan, inf), the item after its last value where that continues the
// number ("6.5 E-03", "6.5/1000", "6.5 x10^-3"), more values than it needs
// (numbers after them; the first item that is no number starts a remark, and
// empty cells are padding), a names line with more names than classes (an
// empty cell, and a "#" or "!" remark, after the names it needs end them),
// and what the keyword line checks (keyword_lines.h) find. What is stored,
// and the section's end test, are not changed by it. False when the section
// is not read at all (section_lines' `read`): its markers are checked only.
bool read_section(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords);

// True when the first `keyword.size()` characters of `line` are `keyword`.
bool begins_with_keyword(std::string_view line, std::string_view keyword);

// The keyword of a section's table that a line begins with (the first that
// matches), or nullptr: the keyword the section reads the line as.
const SectionKeyword* keyword_of(std::string_view line, std::span<const SectionKeyword> keywords);

// The messages and stop of a failed end test: console lines, then log lines,
// then an optional pause, then the stop. "" is an empty line.
struct SectionFailure {
  std::initializer_list<std::string_view> console;
  std::initializer_list<std::string_view> log;
  std::string_view pausePrompt;  // empty: no pause
  std::string_view stopText;
};

// The end test: when ioStatus is not 0, writes `failure`'s lines and stops.
void section_end_test(RunState& st, const SectionFailure& failure);

}  // namespace kv
