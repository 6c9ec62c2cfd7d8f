#include "event/event_line_warnings.h"

#include <algorithm>

#include "rundata/file_shape_warnings.h"
#include "rundata/warning.h"
#include "toolkit/ef_parse_utilities.h"
#include "toolkit/field_editor.h"
#include "toolkit/fixed_text.h"
#include "toolkit/text_shape.h"

namespace kv {

namespace {

constexpr std::size_t kNameLength = EventParam::kFileNameLength;

// The file names the run opens: their slot, keyword and what they name.
struct OpenedName {
  int slot;
  std::string_view keyword;
  std::string_view file;
};
constexpr OpenedName kOpenedNames[] = {{1, ":basinfilename", "watershed"}, {2, ":parfilename", "parameter"}};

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

// The value of a file-name line as written: a group in double quotes with
// its quotes, else its first word (an unclosed quote included).
std::string written_value(std::string_view value) {
  value = without_blanks(value);
  if (value.starts_with('"')) {
    const std::size_t close = value.find('"', 1);
    if (close != std::string_view::npos) return std::string(value.substr(0, close + 1));
  }
  return std::string(value.substr(0, value.find(' ')));
}

// Why the name a line gives opens another name than the one written: "" when
// it opens the file meant. The model keeps of the value's word its part after
// the last blank or "/" (a blank stays in the word only between double
// quotes), and of the name read from that (quotes around it are no part of
// it) the first 60 characters.
std::string why_another_name(const StoredFileName& stored) {
  const std::string_view word = without_blanks(stored.word);
  const bool blank = word.find(' ') != std::string_view::npos;
  const bool folders = word.find('/') != std::string_view::npos && !only_this_folder(word);
  const bool cut = stored.name.size() > kNameLength;

  std::string why;
  if (blank)
    why = folders ? "a name keeps only its part after the last blank or \"/\", even in quotes"
                  : "a name keeps only its part after the last blank, even in quotes";
  else if (folders)
    why = "a name keeps only its part after the last \"/\"";
  if (cut) why += std::string(why.empty() ? "" : "; ") + "a name keeps its first 60 characters";
  if (folders && !blank && !cut) {
    std::string inside(word);
    std::replace(inside.begin(), inside.end(), '/', '\\');
    why += "; " + inside +
           (inside.size() <= kNameLength
                ? " names the file inside the folder"
                : " would name the file inside the folder, but is longer than the 60 characters a name keeps");
  }
  return why;
}

}  // namespace

void warn_keyword_taken_as_name(RunState& rs, std::string_view record, const std::string& where,
                                std::int32_t count) {
  const std::string_view line = without_blanks(record);
  if (!line.starts_with(':')) return;
  warn(rs, where + ": this line is taken as a chained event name after :noeventstofollow " + plain_integer(count) +
               " and not read as a keyword: " + std::string(line));
}

void warn_records_taken_as_name(RunState& rs, const std::vector<TakenRecord>& taken, std::int32_t count,
                                bool closed) {
  const auto first = std::find_if(taken.begin(), taken.end(),
                                  [](const TakenRecord& r) { return !without_blanks(r.text).empty(); });
  if (first == taken.end()) return;
  warn_keyword_taken_as_name(rs, first->text, first->where, count);
  if (first + 1 == taken.end()) return;

  // The item is a quoted text that runs on over the following records.
  const std::string quote = "the quote that opens it on line " + plain_integer(first->line) +
                            (closed ? " closes only on line " + plain_integer(taken.back().line)
                                    : " is not closed before the end of the file");
  for (auto r = first + 1; r != taken.end(); ++r) {
    const std::string_view line = without_blanks(r->text);
    if (!line.starts_with(':')) continue;
    warn(rs, r->where + ": this line is taken as part of a chained event name after :noeventstofollow " +
                 plain_integer(count) + ": " + quote + "; the line is not read as a keyword: " + std::string(line));
  }
}

void warn_event_line_bytes(RunState& rs, std::string_view record, const std::string& where) {
  LoneCrs crs = lone_crs(record);
  NulBytes nuls = nul_bytes(record);
  if (!crs.any() && !nuls.any()) return;
  // A NUL byte on a keyword line, as the user's editor shows it: a line that
  // it begins is not read as a keyword line at all.
  if (!seen_as_keyword_line(record)) nuls = NulBytes();
  bool spoils = crs.hides_keyword_line();
  // The keyword and its value's first word, as the reader splits them (tabs
  // read as blanks; a value that begins with a double quote runs to the next).
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0;
  while (begin < record.size() && blank(record[begin])) ++begin;
  if (!spoils && begin < record.size() && record[begin] == ':') {
    std::size_t keywordEnd = begin;
    while (keywordEnd < record.size() && !blank(record[keywordEnd])) ++keywordEnd;
    std::size_t value = keywordEnd;
    while (value < record.size() && blank(record[value])) ++value;
    std::size_t valueEnd = value;
    if (value < record.size() && record[value] == '"') {
      const std::size_t close = record.find('"', value + 1);
      valueEnd = close == std::string_view::npos ? record.size() : close + 1;
    } else {
      while (valueEnd < record.size() && !blank(record[valueEnd])) ++valueEnd;
    }
    std::string keyword(record.substr(begin, keywordEnd - begin));
    TOLOWERCASE(keyword);
    switch (event_value_stored(keyword)) {
      case EventValueStored::Word:
        break;
      case EventValueStored::FirstCharacter:
        valueEnd = std::min(valueEnd, value + 1);
        break;
      case EventValueStored::Nothing:
        valueEnd = value;
        break;
    }
    spoils = crs.offset < keywordEnd || (crs.offset >= value && crs.offset < valueEnd);
  }
  if (!spoils) crs = LoneCrs();
  if (crs.any() || nuls.any()) warn(rs, where + ": " + stray_bytes_clause(crs, nuls));
}

void warn_keyword_joined_by_comma(RunState& rs, std::string_view keyword, const std::string& where) {
  const std::size_t comma = keyword.find(',');
  if (comma == std::string_view::npos) return;
  std::string known(keyword.substr(0, comma));
  TOLOWERCASE(known);
  if (event_keyword_route(known) == EventKeywordRoute::Unknown && known != ":filetype" && known != ":fileversionno")
    return;
  const std::string written(keyword.substr(0, comma));
  std::string value(keyword.substr(comma + 1));
  warn(rs, where + ": " + std::string(keyword) + " is not read as the keyword " + written +
               ": a comma joins it to its value, and the event file separates a keyword from its value by a "
               "blank" + (value.empty() ? "" : " (" + written + " " + value + ")"));
}

void FileNamesInForce::set(const StoredFileName& stored, std::string_view keyword, std::string_view value,
                           const std::string& where, long line) {
  lines[stored.slot] = FileNameLine{where, line, std::string(keyword), written_value(value), stored};
}

void warn_file_names_in_force(RunState& rs, const FileNamesInForce& names, std::string_view eventFile) {
  std::vector<const FileNameLine*> inForce;
  for (const auto& [slot, line] : names.lines) inForce.push_back(&line);
  std::sort(inForce.begin(), inForce.end(),
            [](const FileNameLine* a, const FileNameLine* b) { return a->line < b->line; });
  for (const FileNameLine* line : inForce) {
    const std::string_view opened = trimmed(rs.event.INFLN(line->stored.slot));
    const std::string why = why_another_name(line->stored);
    if (why.empty()) continue;
    warn(rs, line->where + ": " + line->keyword + " " + line->written + " opens " + std::string(opened) + ": " + why);
  }
  // Without its line the name stays "dummy", and the stop that follows
  // names neither the keyword nor the event file.
  for (const auto& [slot, keyword, file] : kOpenedNames) {
    if (names.lines.count(slot) != 0) continue;
    warn(rs, std::string(eventFile) + " sets no " + std::string(keyword) + ", so the " + std::string(file) +
                 " file name stays dummy");
  }
}

}  // namespace kv
