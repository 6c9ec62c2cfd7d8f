#include "parameters/par_section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "parameters/keyword_lines.h"
#include "parameters/line_words.h"
#include "parameters/par_file_index.h"
#include "parameters/par_line_warning.h"
#include "parameters/par_messages.h"
#include "parameters/section_markers.h"
#include "parameters/section_reading.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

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

ItemsRead ValueTarget::read(ListReader& reader) const {
  ItemsRead items;
  // Notes what item `i` took; false once the read has ended.
  const auto took = [&](std::int64_t i) {
    switch (reader.last_item()) {
      case ListReader::Item::None:
        return false;
      case ListReader::Item::Null:
        items.nulls.push_back(i);
        break;
      case ListReader::Item::EmptyQuotes:
        items.blanked.push_back(i);
        break;
      case ListReader::Item::Plain:
      case ListReader::Item::Quoted:
        break;
    }
    items.taken = i;
    return true;
  };
  // Notes a value written as a word that reads as no finite number.
  const auto check_finite = [&](std::int64_t i, float value) {
    if (reader.last_item() == ListReader::Item::Plain && !std::isfinite(value))
      items.notFinite.push_back({i, std::string(reader.last_text())});
  };
  // Every element is read through the checked index, one item at a time, so
  // a count larger than an array can never write outside it.
  const auto each = [&](auto&& element) {
    for (std::int64_t i = 1; i <= count_; ++i) {
      auto& value = element(i);
      reader(value);
      if (!took(i)) break;
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>) check_finite(i, value);
    }
  };
  switch (kind_) {
    case Kind::Int:
      reader(*int_);
      took(1);
      break;
    case Kind::Real:
      reader(*real_);
      if (took(1)) check_finite(1, *real_);
      break;
    case Kind::IntEach:
      each([this](std::int64_t i) -> std::int32_t& { return (*ints_)(i); });
      break;
    case Kind::RealEach:
      each([this](std::int64_t i) -> float& { return (*reals_)(i); });
      break;
    case Kind::TextEach:
      each([this](std::int64_t i) -> std::string& { return (*texts_)(i); });
      break;
    case Kind::Row:
      each([this](std::int64_t i) -> float& { return (*table_)(fixed_, i); });
      break;
    case Kind::Column:
      each([this](std::int64_t i) -> float& { return (*table_)(i, fixed_); });
      break;
    case Kind::Limit: {
      const LimitSetInfo& set = limit_set(limit_);
      each([&](std::int64_t i) -> float& { return set.at(*store_, part_, i); });
      break;
    }
  }
  return items;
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

// A set of classes names at most this many runs, and then how many more.
constexpr std::size_t kShownRuns = 6;

// The classes `items` (ascending, each once, at least one) in runs of
// neighbours: "class 3", "classes 2 to 6", "classes 2 and 4 to 6", "river
// classes 1, 3 and 5", "classes 1, 3, 5, 7, 9, 11 and 20 more".
std::string class_set(const ValueTarget& target, const std::vector<std::int64_t>& items) {
  struct Run {
    std::int64_t first;
    std::int64_t last;
  };
  std::vector<Run> runs;
  for (std::int64_t item : items) {
    if (!runs.empty() && runs.back().last + 1 == item) {
      runs.back().last = item;
    } else {
      runs.push_back({item, item});
    }
  }
  const std::size_t shown = std::min(runs.size(), kShownRuns);
  std::int64_t more = 0;
  for (std::size_t r = shown; r < runs.size(); ++r) more += runs[r].last - runs[r].first + 1;
  std::string text = class_word(target) + (items.size() == 1 ? " " : "es ");
  for (std::size_t r = 0; r < shown; ++r) {
    if (r > 0) text += (r + 1 == shown && more == 0) ? " and " : ", ";
    text += plain_integer(runs[r].first);
    if (runs[r].last != runs[r].first) text += " to " + plain_integer(runs[r].last);
  }
  if (more > 0) text += " and " + plain_integer(more) + " more";
  return text;
}

// What the classes that a line did not give a value or a name are left
// with: "classes 2 and 4 to 6 keep their earlier values", and on a names line
// "class 6 gets no name" for the names that empty quotes blanked.
std::string left_classes(const ValueTarget& target, const ItemsRead& items) {
  if (!target.per_class()) return "it keeps its earlier value";
  std::vector<std::int64_t> kept = items.nulls;
  for (std::int64_t i = items.taken + 1; i <= target.count(); ++i) kept.push_back(i);
  std::string text;
  if (!kept.empty()) {
    text = class_set(target, kept) + (kept.size() == 1 ? " keeps its earlier value" : " keep their earlier values");
  }
  if (!items.blanked.empty()) {
    if (!text.empty()) text += "; ";
    text += class_set(target, items.blanked) + (items.blanked.size() == 1 ? " gets no name" : " get no name");
  }
  return text;
}

// What a line gave for the items it took: "4 values", "1 name", "no values",
// with " and 2 empty cells" when some of them were empty.
std::string given(const ValueTarget& target, const ItemsRead& items) {
  const std::int64_t empty = static_cast<std::int64_t>(items.nulls.size() + items.blanked.size());
  const std::int64_t written = items.taken - empty;
  const std::string what = target.names() ? " name" : " value";
  std::string text = written == 0   ? "no" + what + "s"
                     : written == 1 ? "1" + what
                                    : plain_integer(written) + what + "s";
  if (empty > 0) text += " and " + plain_integer(empty) + (empty == 1 ? " empty cell" : " empty cells");
  return text;
}

// What was wrong with the failed value of a read.
std::string value_fault(const ValueTarget& target, const ListReader& reader) {
  const std::string& value = reader.failed_value();
  if (reader.failure_kind() == ListReader::Failure::OutOfRange) return "is out of range: " + value;
  if (target.names()) return "cannot be read: " + value;
  if (target.whole_numbers()) return "is not a whole number: " + value;
  return "is not a number: " + value;
}

// The warning for a keyword line whose read with status failed: the values
// ran out (on a names line, perhaps inside a quote that is not closed) or one
// was malformed.
std::string read_fault(const std::string& kw, const ValueTarget& target, const ListReader& reader,
                       const ItemsRead& items) {
  const bool ranOut = reader.failure_kind() == ListReader::Failure::RanOut;
  if (!target.per_class()) {
    if (ranOut) return kw + " has no value; it keeps its earlier value";
    return "the value of " + kw + " " + value_fault(target, reader) + "; it keeps its earlier value";
  }
  if (ranOut && target.names() && reader.open_quote_offset() != std::string_view::npos) {
    return kw + ": the quote that opens in column " +
           plain_integer(static_cast<std::int64_t>(reader.open_quote_offset()) + 1) + " is not closed, so no name " +
           (items.taken == 0 ? "of the line" : "from there on") + " is read; " + left_classes(target, items);
  }
  if (ranOut) {
    return kw + " has " + given(target, items) + " for " + plain_integer(target.count()) + class_noun(target) +
           "; " + left_classes(target, items);
  }
  return "value " + plain_integer(items.taken + 1) + " of " + kw + " " + value_fault(target, reader) + "; " +
         left_classes(target, items);
}

// The warning for a line that a slash ends before the values it needs:
// where it ends ("a slash", or "the slash in Shrub/Scrub" when it is part of
// a word), what it gave before, and on a names line that a name holding a
// slash must be quoted ("quote a name that holds a slash: 'Shrub/Scrub'").
std::string slash_fault(const std::string& kw, const ValueTarget& target, std::string_view line,
                        const ListReader& reader, const ItemsRead& items) {
  const std::size_t slash = std::min(reader.slash_offset(), line.size() - 1);
  std::size_t begin = slash;
  while (begin > 0 && !separates_cells(line[begin - 1])) --begin;
  std::size_t end = slash + 1;
  while (end < line.size() && !separates_cells(line[end])) ++end;
  const std::string_view word = line.substr(begin, end - begin);
  const std::string where = word == "/" ? "a slash" : "the slash in " + std::string(word);
  if (!target.per_class()) return kw + " ends at " + where + " before its value; it keeps its earlier value";
  std::string text = kw + " ends at " + where + " after " + given(target, items) + " for " +
                     plain_integer(target.count()) + class_noun(target) + "; " + left_classes(target, items);
  if (target.names() && word != "/" && begin > 0) {
    const char quote = word.find('\'') == std::string_view::npos ? '\'' : '"';
    text += "; quote a name that holds a slash: ";
    text += quote;
    text += word;
    text += quote;
  }
  return text;
}

// The warning for a line that read whole but left some of its items by an
// empty cell (a spreadsheet pads a short row with ",,,,").
std::string empty_cells(const std::string& kw, const ValueTarget& target, const ItemsRead& items) {
  if (!target.per_class()) return "the value of " + kw + " is an empty cell; it keeps its earlier value";
  return kw + " has " + given(target, items) + " for " + plain_integer(target.count()) + class_noun(target) + "; " +
         left_classes(target, items);
}

// What a line holds beyond the values or names it needs: how many it holds
// in all (":retn has 7 values for 6 classes") and what is not read ("value 7
// is not read"); both empty when it holds no more.
struct Surplus {
  std::string count;
  std::string unread;
};

// How many names are shown of those a line holds beyond its classes.
constexpr std::size_t kShownNames = 3;

// The names a names line holds beyond its classes: an unquoted name with a
// blank in it takes two classes and shifts the rest. After the names the
// line needs, an empty cell (a spreadsheet pads short rows with ",,,," or,
// quoting every cell, with "") ends them, with whatever note follows it, and
// so does an unquoted value that begins with "#" or "!", a remark that runs
// to the end of the line; any other quoted value is a name whatever it holds.
Surplus surplus_names(const std::string& kw, const ValueTarget& target, ListReader& reader) {
  std::vector<std::string> more;
  for (std::string name = blank_field(ParameterStore::kJunkLength);;) {
    reader(name);
    const ListReader::Item taken = reader.last_item();
    if (taken == ListReader::Item::None || taken == ListReader::Item::Null ||
        taken == ListReader::Item::EmptyQuotes)
      break;
    if (taken == ListReader::Item::Plain && (name[0] == '#' || name[0] == '!')) break;
    const std::int64_t repeated = reader.skip_repeats();
    for (std::int64_t i = 0; i <= repeated; ++i) more.emplace_back(trimmed(name));
  }
  if (more.empty()) return {};
  std::string unread;
  const std::size_t shown = more.size() > kShownNames + 1 ? kShownNames : more.size();
  for (std::size_t i = 0; i < shown; ++i)
    unread += (i == 0 ? "" : (i + 1 == shown && shown == more.size()) ? " and " : ", ") + more[i];
  if (shown < more.size()) unread += " and " + plain_integer(static_cast<std::int64_t>(more.size() - shown)) + " more";
  unread += more.size() == 1 ? " is not read" : " are not read";
  unread += "; quote a name that holds a blank";
  const auto all = target.count() + static_cast<std::int64_t>(more.size());
  return {kw + " has " + plain_integer(all) + " names for " + plain_integer(target.count()) + class_noun(target),
          unread};
}

// The numbers a line holds beyond those it needs, which are not read (a row
// copied from a basin with more classes, or a column left when its class was
// taken off). The first item after them that is no number starts a remark
// (unit text such as mm/day, a "#" note); empty cells are padding.
Surplus surplus_values(const std::string& kw, const ValueTarget& target, ListReader& reader) {
  std::int64_t more = 0;
  for (float number = 0.0f;;) {
    reader(number);
    const ListReader::Item taken = reader.last_item();
    if (taken == ListReader::Item::None) break;
    const std::int64_t repeated = reader.skip_repeats();
    if (taken != ListReader::Item::Null) more += 1 + repeated;
  }
  if (more == 0) return {};
  const std::int64_t needed = target.count();
  std::string unread = more == 1 ? "value " + plain_integer(needed + 1) + " is not read"
                                 : "values " + plain_integer(needed + 1) + " to " + plain_integer(needed + more) +
                                       " are not read";
  const std::string has = kw + " has " + plain_integer(needed + more) + " values";
  if (!target.per_class()) return {has + " where it takes 1", unread};
  return {has + " for " + plain_integer(needed) + class_noun(target), unread};
}

// The values of a line that read as no finite number: "value 1 of :fpet is
// not a finite number: nan".
std::string not_finite(const std::string& kw, const ValueTarget& target, const ItemsRead& items) {
  const std::vector<ItemsRead::Written>& bad = items.notFinite;
  if (!target.per_class()) return "the value of " + kw + " is not a finite number: " + bad.front().text;
  if (bad.size() == 1)
    return "value " + plain_integer(bad.front().item) + " of " + kw + " is not a finite number: " + bad.front().text;
  std::string numbers;
  std::string texts;
  for (std::size_t i = 0; i < bad.size(); ++i) {
    const std::string_view joint = i == 0 ? "" : i + 1 == bad.size() ? " and " : ", ";
    numbers += std::string(joint) + plain_integer(bad[i].item);
    texts += std::string(joint) + bad[i].text;
  }
  return "values " + numbers + " of " + kw + " are not finite numbers: " + texts;
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A sign and digits, as an exponent writes them after its letter; the sign
// is asked for when `signed_` is true.
bool exponent_digits(std::string_view text, bool signed_) {
  const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  if (signed_ && !sign) return false;
  return all_digits(sign ? text.substr(1) : text);
}

// The exponent that `item` adds to the number before it when a hand has
// split them: an exponent typed apart ("E-03", "e+4", "E5"; with D only a
// sign and two or more digits, "D-03", as "d-1" and "d50" are units), or a
// power of ten ("x10^-3", "*10**-3"); "" when it adds none.
std::string_view split_exponent(std::string_view item) {
  if (item.size() >= 2 && (item[0] == 'E' || item[0] == 'e') && exponent_digits(item.substr(1), false))
    return item.substr(1);
  if (item.size() >= 4 && (item[0] == 'D' || item[0] == 'd') && exponent_digits(item.substr(1), true))
    return item.substr(1);
  if (item.size() >= 4 && (item[0] == 'x' || item[0] == 'X' || item[0] == '*') && item.substr(1, 2) == "10") {
    const std::string_view power = item.substr(3);
    if (power.starts_with("^") && exponent_digits(power.substr(1), false)) return power.substr(1);
    if (power.starts_with("**") && exponent_digits(power.substr(2), false)) return power.substr(2);
  }
  return "";
}

// The item right after a line's last value, when it continues that number as
// a hand splits one: the reader takes the number without it, so the value is
// a power of ten or more off ("the value of :tlapse is read as 6.5, without
// the E-03 after it; write an exponent against its number: 6.5E-03"), or a
// slash written against it ends the values ("6.5/1000"). Units and words
// after the values are no part of the number, and a whole number takes no
// exponent: "" for them.
std::string continued_number(const std::string& kw, const ValueTarget& target, const ListReader& reader,
                             const ItemsRead& items) {
  if (target.names() || target.whole_numbers() || items.taken == 0 || reader.last_item() != ListReader::Item::Plain ||
      reader.repeats_left() > 0)
    return "";
  const std::string value(reader.last_text());
  const std::string subject =
      (target.per_class() ? "value " + plain_integer(items.taken) + " of " : std::string("the value of ")) + kw +
      " is read as " + value;
  const std::string_view rest = reader.unread();
  if (rest.size() > 1 && rest[0] == '/' && rest[1] >= '0' && rest[1] <= '9') {
    std::size_t end = 1;
    while (end < rest.size() && !separates_cells(rest[end])) ++end;
    return subject + ": the slash in " + value + std::string(rest.substr(0, end)) +
           " ends the values; write the value as one number";
  }
  std::size_t begin = 0;
  while (begin < rest.size() && separates_cells(rest[begin])) ++begin;
  std::size_t end = begin;
  while (end < rest.size() && !separates_cells(rest[end]) && rest[end] != '/') ++end;
  const std::string_view item = rest.substr(begin, end - begin);
  const std::string_view exponent = split_exponent(item);
  if (exponent.empty()) return "";
  const bool power = item[0] == 'x' || item[0] == 'X' || item[0] == '*';
  return subject + ", without the " + std::string(item) + " after it; " +
         (power ? "write a power of ten as an exponent: " : "write an exponent against its number: ") + value +
         (power ? "E" : std::string(1, item[0])) + std::string(exponent);
}

// Everything a keyword line loses of its own values, each in one clause, in
// the order the line is read; none when it reads whole. `reader` has read the
// line's values into `target`, which gave `items`; what follows them on the
// line is read here to look for surplus values or names. A line whose read
// fails or ends at a slash is named for that, and not for what follows.
std::vector<std::string> line_faults(std::string_view keyword, const ValueTarget& target, std::string_view line,
                                     ListReader& reader, const ItemsRead& items) {
  std::vector<std::string> faults;
  const std::string kw(keyword_name(keyword));
  if (!reader.ok()) {
    faults.push_back(read_fault(kw, target, reader, items));
  } else if (reader.ended_by_slash()) {
    faults.push_back(slash_fault(kw, target, line, reader, items));
  } else {
    faults.push_back(continued_number(kw, target, reader, items));
    const Surplus more = target.names() ? surplus_names(kw, target, reader) : surplus_values(kw, target, reader);
    if (!items.nulls.empty() || !items.blanked.empty()) {
      faults.push_back(empty_cells(kw, target, items) + (more.unread.empty() ? "" : "; " + more.unread));
    } else if (!more.unread.empty()) {
      faults.push_back(more.count + (target.names() ? ": " : "; ") + more.unread);
    }
  }
  if (!items.notFinite.empty()) faults.push_back(not_finite(kw, target, items));
  return faults;
}

// The clauses of one line's warning, in order, joined.
std::string joined_clauses(const std::vector<std::string>& clauses) {
  std::string text;
  for (const std::string& clause : clauses) {
    if (clause.empty()) continue;
    if (!text.empty()) text += "; ";
    text += clause;
  }
  return text;
}

// Why a limit line gave the limits after the items it took no value, as the
// warning about swapped limits names the line: "is not stored: its value 1
// does not read", "gives 2 values for 3 river classes", "ends at a slash
// after 1 value for 3 river classes"; for a global limit "is not stored: its
// value does not read", "has no value", "ends at a slash before its value".
std::string unread_limits(const ValueTarget& target, const ListReader& reader, const ItemsRead& items) {
  const bool global = !target.per_class();
  if (!reader.ok() && reader.failure_kind() != ListReader::Failure::RanOut)
    return global ? "is not stored: its value does not read"
                  : "is not stored: its value " + plain_integer(items.taken + 1) + " does not read";
  if (reader.ended_by_slash()) {
    return global ? "ends at a slash before its value"
                  : "ends at a slash after " + given(target, items) + " for " + plain_integer(target.count()) +
                        class_noun(target);
  }
  return global ? "has no value" : "gives " + given(target, items) + " for " + plain_integer(target.count()) +
                                         class_noun(target);
}

}  // namespace

void ValueTarget::note_limits(std::int32_t line, std::string_view keyword, const ListReader& reader,
                              const ItemsRead& items) const {
  if (kind_ != Kind::Limit) return;
  LimitOrigins& origins = store_->limitOrigins;
  const std::int64_t taken = std::min(items.taken, count());
  // The empty cells come in ascending order; each run of neighbours is one record.
  std::size_t n = 0;
  for (std::int64_t i = 1; i <= taken; ++i) {
    if (n == items.nulls.size() || items.nulls[n] != i) {
      origins.stored(limit_, part_, i, line, keyword);
      continue;
    }
    std::int64_t last = i;
    while (++n < items.nulls.size() && items.nulls[n] == last + 1 && items.nulls[n] <= taken) ++last;
    std::string why = "has an empty cell for its value";
    if (per_class() && last == i) why = "has an empty cell for " + class_word(*this) + " " + plain_integer(i);
    if (per_class() && last > i)
      why = "has empty cells for " + class_word(*this) + "es " + plain_integer(i) + " to " + plain_integer(last);
    origins.not_stored(limit_, part_, i, last, line, keyword, std::move(why));
    i = last;
  }
  if (taken < count())
    origins.not_stored(limit_, part_, taken + 1, count(), line, keyword, unread_limits(*this, reader, items));
}

bool begins_with_keyword(std::string_view line, std::string_view keyword) {
  return line.size() >= keyword.size() && line.compare(0, keyword.size(), keyword) == 0;
}

const SectionKeyword* keyword_of(std::string_view line, std::span<const SectionKeyword> keywords) {
  for (const SectionKeyword& row : keywords)
    if (begins_with_keyword(line, row.keyword)) return &row;
  return nullptr;
}

bool read_section(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords) {
  SectionReading reading(st, start, keywords);
  check_section_markers(reading);
  if (!reading.lines().read) return false;
  KeywordLineCheck keywordLines(reading);
  for (std::int32_t k = reading.lines().first; k <= reading.lines().last; ++k) {
    const std::string& line = st.LINE(k);
    const SectionKeyword* row = keyword_of(line, keywords);
    if (row == nullptr) {
      warn_par_line(st, k, keywordLines.unread_line(k));
      continue;
    }
    ListReader reader(line);
    reader(st.JUNK);
    const ItemsRead items = row->target.read(reader);
    row->target.note_limits(k, row->keyword, reader, items);
    if (row->withStatus) {
      st.ioStatus = reader.status();
    } else {
      // A value that a CR alone or a NUL byte spoils ends the run here: the
      // byte is named first.
      if (!reader.ok()) warn_stray_bytes_of_line(st, k);
      require(reader, escaped_controls(st.parFileName) + ":" + plain_integer(k));
    }
    const ReadLineNotes notes = keywordLines.read_line(k, *row);
    if (!notes.quiet) {
      std::vector<std::string> clauses = {notes.lead};
      for (std::string& fault : line_faults(row->keyword, row->target, line, reader, items))
        clauses.push_back(std::move(fault));
      clauses.push_back(notes.replaced);
      warn_par_line(st, k, joined_clauses(clauses));
    }
    if (row->after) row->after();
  }
  return true;
}

void section_end_test(RunState& st, const SectionFailure& failure) {
  if (st.ioStatus == 0) return;
  for (std::string_view text : failure.console) par_console(st, text);
  for (std::string_view text : failure.log) par_log(st, text);
  if (!failure.pausePrompt.empty()) st.console.pause(failure.pausePrompt);
  stop_run(std::string(failure.stopText));
}

}  // namespace kv
