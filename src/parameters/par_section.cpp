#include "parameters/par_section.h"

#include <string>

#include "parameters/par_messages.h"
#include "toolkit/run_stop.h"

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

ValueTarget ValueTarget::each(Array1<float>& values, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::RealEach;
  t.reals_ = &values;
  t.count_ = count;
  return t;
}

ValueTarget ValueTarget::each(Array1<std::int32_t>& values, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::IntEach;
  t.ints_ = &values;
  t.count_ = count;
  return t;
}

ValueTarget ValueTarget::each(Array1<std::string>& fields, std::int64_t count) {
  ValueTarget t;
  t.kind_ = Kind::TextEach;
  t.texts_ = &fields;
  t.count_ = count;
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
  return t;
}

void ValueTarget::read(ListReader& reader) const {
  // Every element is read through the checked index, one item at a time, so
  // a count larger than an array can never write outside it.
  switch (kind_) {
    case Kind::Int:
      reader(*int_);
      break;
    case Kind::Real:
      reader(*real_);
      break;
    case Kind::IntEach:
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader((*ints_)(i));
      break;
    case Kind::RealEach:
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader((*reals_)(i));
      break;
    case Kind::TextEach:
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader((*texts_)(i));
      break;
    case Kind::Row:
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader((*table_)(fixed_, i));
      break;
    case Kind::Column:
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader((*table_)(i, fixed_));
      break;
    case Kind::Limit: {
      const LimitSetInfo& set = limit_set(limit_);
      for (std::int64_t i = 1; i <= count_ && reader.ok(); ++i) reader(set.at(*store_, part_, i));
      break;
    }
  }
}

bool begins_with_keyword(std::string_view line, std::string_view keyword) {
  return line.size() >= keyword.size() && line.compare(0, keyword.size(), keyword) == 0;
}

void read_section(RunState& st, ParMarker start, ParMarker end, std::span<const SectionKeyword> keywords) {
  const std::int32_t first = st.ParSectionLines[start] + 1;
  const std::int32_t last = st.ParSectionLines[end] - 1;
  for (std::int32_t k = first; k <= last; ++k) {
    const std::string& line = st.LINE(k);
    for (const SectionKeyword& row : keywords) {
      if (!begins_with_keyword(line, row.keyword)) continue;
      ListReader reader(line);
      reader(st.JUNK);
      row.target.read(reader);
      if (row.withStatus) {
        st.ioStatus = reader.status();
      } else {
        require(reader, st.parFileName + ":" + std::to_string(k));
      }
      if (row.after) row.after();
      break;
    }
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
