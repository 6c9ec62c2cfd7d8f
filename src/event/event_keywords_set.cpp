/*
 * Keeps, per keyword, the last line that stored it in a map whose transparent comparator lets a
 * string_view find entries without a copy; note warns only on a changed value.
 */
#include "event/event_keywords_set.h"

#include "rundata/warning.h"
#include "toolkit/field_editor.h"

namespace kv {

void EventKeywordsSet::note(RunState& rs, std::string_view keyword, const std::string& value,
                            const std::string& where, long line) {
  const auto earlier = settings_.find(keyword);
  if (earlier == settings_.end()) {
    settings_.emplace(std::string(keyword), Setting{line, value, where});
    return;
  }
  if (earlier->second.value != value)
    warn(rs, where + ": " + std::string(keyword) + " is also on line " + plain_integer(earlier->second.line) +
                 ", with another value; this line's value is used");
  // Replaced even when the value matches, so where() names the latest line.
  earlier->second = Setting{line, value, where};
}

std::string EventKeywordsSet::where(std::string_view keyword) const {
  const auto setting = settings_.find(keyword);
  return setting == settings_.end() ? std::string() : setting->second.where;
}

}  // namespace kv
