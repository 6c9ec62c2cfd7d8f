// The keyword lines of the event file that stored a value, by keyword, as the
// file is read. A later line of a keyword replaces what an earlier one stored,
// as the model reads the file; when it stores another value the later line
// is named, with the earlier one, because only an echo of the value (if any)
// would otherwise show which of the two the run uses.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rundata/run_state.h"

namespace kv {

class EventKeywordsSet {
 public:
  // Line `line` (`where`, "file:line") stored `value` for `keyword` (folded
  // to lower case): warns when the line that stored the keyword last stored
  // another value. Two keywords that fill one field are two keywords here.
  void note(RunState& rs, std::string_view keyword, const std::string& value, const std::string& where, long line);

  // Where the line that last stored `keyword` stands ("file:line"); empty
  // when no line stored it.
  std::string where(std::string_view keyword) const;

 private:
  struct Setting {
    long line = 0;
    std::string value;
    std::string where;
  };
  std::map<std::string, Setting, std::less<>> settings_;
};

}  // namespace kv
