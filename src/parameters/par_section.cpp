#include "parameters/par_section.h"

#include <string>

#include "parameters/keyword_lines.h"
#include "parameters/par_messages.h"
#include "parameters/section_markers.h"
#include "toolkit/field_editor.h"
#include "toolkit/run_stop.h"
#include "toolkit/warning.h"

namespace kv {

ValueTarget ValueTarget::one(std::int32_t& value) {
  ValueTarget t;
  t.kind_ = Kind::Int;
  t.int_ = &value;
  return t;
}

ValueTarget ValueTarget::one(float& value) {
  ValueTarget t;
  t.kind_ = Kind::Real;
  t.real_ = &value;
  return t;
}

ValueTarget ValueTarget::each(Array1<float>& values, std::int64_t count, ClassKind classes) {
  ValueTarget t;
  t.kind_ = Kind::RealEach;
  t.reals_ = &values;
  t.count_ = count;
  t.classes_ = classes;
  return t;
}

ValueTarget ValueTarget::each(Array1<std::int32_t>& values, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::IntEach;
  t.ints_ = &values;
  t.count_ = count;
  return t;
}

ValueTarget ValueTarget::each(Array1<std::string>& fields, std::int64_t count, ClassKind classes) {
  ValueTarget t;
  t.kind_ = Kind::TextEach;
  t.texts_ = &fields;
  t.count_ = count;
  t.classes_ = classes;
  return t;
}

ValueTarget ValueTarget::row(Array2<float>& table, std::int64_t row, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::Row;
  t.table_ = &table;
  t.fixed_ = row;
  t.count_ = count;
  return t;
}

ValueTarget ValueTarget::column(Array2<float>& table, std::int64_t column, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::Column;
  t.table_ = &table;
  t.fixed_ = column;
  t.count_ = count;
  return t;
}

ValueTarget ValueTarget::limit(ParameterStore& store, LimitId id, LimitPart part, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::Limit;
  t.store_ = &store;
  t.limit_ = id;
  t.part_ = part;
  t.count_ = count;
  t.classes_ = limit_set(id).shape == LimitShape::RiverClass ? ClassKind::River : ClassKind::Land;
  t.global_ = limit_set(id).shape == LimitShape::Global;
  return t;
}

bool ValueTarget::same_values_as(const ValueTarget& other) const {
  return kind_ == other.kind_ && int_ == other.int_ && real_ == other.real_ && ints_ == other.ints_ &&
         reals_ == other.reals_ && texts_ == other.texts_ && table_ == other.table_ && store_ == other.store_ &&
         limit_ == other.limit_ && part_ == other.part_ && fixed_ == other.fixed_ && count_ == other.count_;
}

std::int64_t ValueTarget::read(ListReader& reader) const {
  // Every element is read through the checked index, one item at a time, so
  // a count larger than an array can never write outside it.
  const auto each = [&](auto&& element) -> std::int64_t {
    for (std::int64_t i = 1; i <= count_; ++i) {
      reader(element(i));
      if (!reader.ok()) return i - 1;
    }
    return count();
  };
  switch (kind_) {
    case Kind::Int:
      reader(*int_);
      break;
    case Kind::Real:
      reader(*real_);
      break;
    case Kind::IntEach:
      return each([this](std::int64_t i) -> std::int32_t& { return (*ints_)(i); });
    case Kind::RealEach:
      return each([this](std::int64_t i) -> float& { return (*reals_)(i); });
    case Kind::TextEach:
      return each([this](std::int64_t i) -> std::string& { return (*texts_)(i); });
    case Kind::Row:
      return each([this](std::int64_t i) -> float& { return (*table_)(fixed_, i); });
    case Kind::Column:
      return each([this](std::int64_t i) -> float& { return (*table_)(i, fixed_); });
    case Kind::Limit: {
      const LimitSetInfo& set = limit_set(limit_);
      return each([&](std::int64_t i) -> float& { return set.at(*store_, part_, i); });
    }
  }
  return reader.ok() ? 1 : 0;
}

namespace {

// "class" or "river class".
std::string class_word(const ValueTarget& target) {
  return target.classes() == ClassKind::River ? "river class" : "class";
}

// " classes", " river classes" (" class" for one).
std::string class_noun(const ValueTarget& target) {
  return " " + class_word(target) + (target.count() == 1 ? "" : "es");
}

// "class 3 keeps ...", "classes 2 to 6 keep ...", "river classes 1 to 2 keep ...".
std::string classes_from(const ValueTarget& target, std::int64_t first) {
  const std::int64_t last = target.count();
  const std::string noun = class_word(target);
  if (first == last) return noun + " " + plain_integer(last) + " keeps its earlier value";
  return noun + "es " + plain_integer(first) + " to " + plain_integer(last) + " keep their earlier values";
}

// What was wrong with the failed value of a read.
std::string value_fault(const ValueTarget& target, const ListReader& reader) {
  const std::string& value = reader.failed_value();
  if (reader.failure_kind() == ListReader::Failure::OutOfRange) return "is out of range: " + value;
  if (target.names()) return "cannot be read: " + value;
  if (target.whole_numbers()) return "is not a whole number: " + value;
  return "is not a number: " + value;
}

// The warning for a keyword line whose read with status failed after
// `filled` values, or "" when the line read whole.
std::string read_fault(std::string_view keyword, const ValueTarget& target, const ListReader& reader,
                       std::int64_t filled) {
  if (reader.ok()) return "";
  const std::string kw(keyword.ends_with(',') ? keyword.substr(0, keyword.size() - 1) : keyword);
  const bool ranOut = reader.failure_kind() == ListReader::Failure::RanOut;
  if (!target.per_class()) {
    if (ranOut) return kw + " has no value; it keeps its earlier value";
    return "the value of " + kw + " " + value_fault(target, reader) + "; it keeps its earlier value";
  }
  const std::int64_t failing = filled + 1;
  if (ranOut) {
    const std::string what = target.names() ? " name" : " value";
    const std::string given = filled == 0   ? "no" + what + "s"
                              : filled == 1 ? "1" + what
                                            : plain_integer(filled) + what + "s";
    return kw + " has " + given + " for " + plain_integer(target.count()) + class_noun(target) + "; " +
           classes_from(target, failing);
  }
  return "value " + plain_integer(failing) + " of " + kw + " " + value_fault(target, reader) + "; " +
         classes_from(target, failing);
}

// The warning for a names line that holds more names than classes: an
// unquoted name with a blank in it takes two classes and shifts the rest.
// After the names the line needs, an empty value (a spreadsheet pads short
// rows with ",,,,") is no name, and an unquoted value that begins with "#"
// starts a remark, which runs to the end of the line; a quoted value is a
// name whatever it holds.
std::string surplus_names(std::string_view keyword, const ValueTarget& target, ListReader& reader) {
  if (!target.names() || !reader.ok() || reader.ended_by_slash()) return "";
  std::int64_t more = 0;
  // A one-character field: each further value's first character is all the
  // test needs.
  for (std::string first(1, ' '); reader(first).ok() && !reader.ended_by_slash();) {
    const ListReader::Text taken = reader.last_text();
    if (taken == ListReader::Text::None) continue;
    if (taken == ListReader::Text::Plain && first[0] == '#') break;
    ++more;
  }
  if (more == 0) return "";
  return std::string(keyword) + " has " + plain_integer(target.count() + more) + " names for " +
         plain_integer(target.count()) + class_noun(target) + "; quote a name that holds a blank";
}

// The warning for a line that matches no keyword but begins with a keyword
// that needs its comma (":ak2,") written without it (":ak2 0.05"): such a
// line would otherwise be passed over without a word.
std::string missing_comma(std::string_view line, std::span<const SectionKeyword> keywords) {
  for (const SectionKeyword& row : keywords) {
    if (!row.keyword.ends_with(',')) continue;
    const std::string_view stem = row.keyword.substr(0, row.keyword.size() - 1);
    if (!begins_with_keyword(line, stem)) continue;
    if (line.size() > stem.size() && line[stem.size()] != ' ' && line[stem.size()] != '\t') continue;
    return std::string(stem) + " needs its comma (" + std::string(row.keyword) + "); the line is not read";
  }
  return "";
}

void warn_line(RunState& st, std::int32_t lineNumber, const std::string& what) {
  if (what.empty()) return;
  warn(st.console, st.units, st.parFileName + ":" + plain_integer(lineNumber) + ": " + what);
}

}  // namespace

bool begins_with_keyword(std::string_view line, std::string_view keyword) {
  return line.size() >= keyword.size() && line.compare(0, keyword.size(), keyword) == 0;
}

void read_section(RunState& st, ParMarker start, ParMarker end, std::span<const SectionKeyword> keywords) {
  const std::int32_t first = st.ParSectionLines[start] + 1;
  const std::int32_t last = st.ParSectionLines[end] - 1;
  check_section_markers(st, start, end, keywords);
  KeywordLineCheck keywordLines(st, start, keywords);
  for (std::int32_t k = first; k <= last; ++k) {
    const std::string& line = st.LINE(k);
    keywordLines.line(k);
    bool matched = false;
    for (const SectionKeyword& row : keywords) {
      if (!begins_with_keyword(line, row.keyword)) continue;
      matched = true;
      ListReader reader(line);
      reader(st.JUNK);
      const std::int64_t filled = row.target.read(reader);
      if (row.withStatus) {
        st.ioStatus = reader.status();
        warn_line(st, k, read_fault(row.keyword, row.target, reader, filled));
        warn_line(st, k, surplus_names(row.keyword, row.target, reader));
      } else {
        require(reader, st.parFileName + ":" + plain_integer(k));
      }
      if (row.after) row.after();
      break;
    }
    if (!matched) warn_line(st, k, missing_comma(line, keywords));
  }
}

void section_end_test(RunState& st, const SectionFailure& failure) {
  if (st.ioStatus == 0) return;
  for (std::string_view text : failure.console) par_console(st, text);
  for (std::string_view text : failure.log) par_log(st, text);
  if (!failure.pausePrompt.empty()) st.console.pause(failure.pausePrompt);
  stop_run(std::string(failure.stopText));
}

}  // namespace kv
