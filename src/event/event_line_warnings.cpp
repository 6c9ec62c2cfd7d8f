#include "event/event_line_warnings.h"

#include <algorithm>

#include "rundata/warning.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"

namespace kv {

namespace {

// The text without the blanks and tabs around it.
std::string_view without_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// True when the folders before the name's last part name the working
// directory itself ("./x.r2c"), so that the part kept is the same file.
bool only_this_folder(std::string_view path) {
  if (path.starts_with('/')) return false;
  std::string_view rest = path;
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const std::size_t last = rest.rfind('/');
  if (last == std::string_view::npos) return true;
  rest = rest.substr(0, last);
  while (!rest.empty()) {
    const std::size_t cut = rest.find('/');
    const std::string_view part = rest.substr(0, cut);
    if (!part.empty() && part != ".") return false;
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return true;
}

}  // namespace

void warn_keyword_taken_as_name(RunState& rs, std::string_view record, const std::string& where,
                                std::int32_t count) {
  const std::string_view line = without_blanks(record);
  if (!line.starts_with(':')) return;
  warn(rs, where + ": this line is taken as a chained event name after :noeventstofollow " + plain_integer(count) +
           " and not read as a keyword: " + std::string(line));
}

void warn_dropped_folders(RunState& rs, std::string_view keyword, const DroppedFolders& dropped,
                          const std::string& where) {
  if (dropped.slot == 0 || only_this_folder(dropped.written)) return;
  std::string inside = dropped.written;
  std::replace(inside.begin(), inside.end(), '/', '\\');
  warn(rs, where + ": " + std::string(keyword) + " " + dropped.written + " opens " +
           std::string(trimmed(rs.event.INFLN(dropped.slot))) +
           ": a name keeps only its part after the last \"/\"; " + inside + " names the file inside the folder");
}

}  // namespace kv
