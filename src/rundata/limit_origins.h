// Where the lower and upper limits of the limit sets come from: the
// parameter file line that last stored each of them, with the keyword it was
// read as, whether the reader lowered it afterwards, and the last line of
// its keyword after that one (or, when no line stored it, any) that was read
// but gave it no value, with why. A limit that no line stored keeps its
// preset. The limits sections fill it as they read a limit line; the warning
// about a list row whose upper limit lies below its lower limit reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rundata/limit_ids.h"

namespace kv {

// A line of a limit's keyword that was read but gave the limit no value.
struct UnstoredLine {
  std::int32_t line = 0;     // the parameter file line; 0 when there is none
  std::string_view keyword;  // the keyword that line was read as (a literal of a keyword table)
  std::string why;           // "is not stored: its value 1 does not read", "gives 2 values for 3 river classes"
};

struct LimitOrigin {
  std::int32_t line = 0;     // the parameter file line; 0 when no line stored the limit
  std::string_view keyword;  // the keyword that line was read as (a literal of a keyword table)
  bool lowered = false;      // the reader lowered the limit after it was read
  UnstoredLine unstored;     // the last line after `line` that gave the limit no value, with
                             // its own copy of the reason: lines recorded later may move
                             // the records the reason was taken from
};

class LimitOrigins {
 public:
  // Line `line`, read as `keyword`, stored the limit `part` (Low or Hgh) of
  // limit set `id` for class `item` (1 for a global set); a limit lowered
  // before is now the line's value, and no line before it is named.
  void stored(LimitId id, LimitPart part, std::int64_t item, std::int32_t line, std::string_view keyword) {
    const std::size_t list = slot(id, part);
    Stored* s = entry(list, item);
    if (s != nullptr) *s = {line, keyword, false, unstored_[list].size()};
  }
  // Line `line`, read as `keyword`, gave that limit no value for the classes
  // `first` to `last`, for the reason `why`; it is named in place of any such
  // line before it. One record a run of classes, however many they are.
  void not_stored(LimitId id, LimitPart part, std::int64_t first, std::int64_t last, std::int32_t line,
                  std::string_view keyword, std::string why) {
    const std::size_t list = slot(id, part);
    if (list == kNone || first < 1 || last < first) return;
    unstored_[list].push_back({first, last, line, keyword, std::move(why)});
  }
  // The reader lowered that limit.
  void lowered(LimitId id, LimitPart part, std::int64_t item) {
    Stored* s = entry(slot(id, part), item);
    if (s != nullptr) s->lowered = true;
  }
  // Where that limit comes from (line 0: no line stored it).
  LimitOrigin of(LimitId id, LimitPart part, std::int64_t item) const {
    const std::size_t list = slot(id, part);
    if (list == kNone || item < 1) return {};
    Stored s;
    if (static_cast<std::size_t>(item) <= stored_[list].size()) s = stored_[list][static_cast<std::size_t>(item - 1)];
    LimitOrigin origin{s.line, s.keyword, s.lowered, {}};
    // Every line after the one in force gave this class no value, so the
    // last such line is among the records of the last line read.
    const std::vector<Unstored>& records = unstored_[list];
    for (std::size_t r = records.size(); r > s.unstoredFrom; --r) {
      const Unstored& u = records[r - 1];
      if (u.first <= item && item <= u.last) {
        origin.unstored = {u.line, u.keyword, u.why};
        break;
      }
    }
    return origin;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Stored {
    std::int32_t line = 0;
    std::string_view keyword;
    bool lowered = false;
    std::size_t unstoredFrom = 0;  // the records of lines that gave no value begin after this many
  };
  struct Unstored {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int32_t line = 0;
    std::string_view keyword;
    std::string why;
  };

  // The lists of one member of one limit set; kNone for a member other than
  // the two limits.
  static std::size_t slot(LimitId id, LimitPart part) {
    const int set = static_cast<int>(id);
    if (set < 0 || set >= kLimitSetCount || (part != LimitPart::Low && part != LimitPart::Hgh)) return kNone;
    return static_cast<std::size_t>(2 * set + (part == LimitPart::Hgh ? 1 : 0));
  }

  // The record of one limit in list `list`, made when first written; nullptr
  // for a member other than the two limits (kNone) or an item below 1.
  Stored* entry(std::size_t list, std::int64_t item) {
    if (list == kNone || item < 1) return nullptr;
    std::vector<Stored>& entries = stored_[list];
    if (static_cast<std::size_t>(item) > entries.size()) entries.resize(static_cast<std::size_t>(item));
    return &entries[static_cast<std::size_t>(item - 1)];
  }

  std::array<std::vector<Stored>, 2 * kLimitSetCount> stored_;
  std::array<std::vector<Unstored>, 2 * kLimitSetCount> unstored_;
};

}  // namespace kv
