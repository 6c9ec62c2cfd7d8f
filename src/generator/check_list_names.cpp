#include "generator/check_list_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "generator/parameter_layout.h"
#include "parameters/par_messages.h"
#include "rundata/warning.h"
#include "toolkit/field_editor.h"

namespace kv {

namespace {

constexpr std::string_view kHeading = "Ostrich will refuse these parameter names:";
constexpr std::string_view kAdvice = "Ostrich stops on them until the classes are renamed or the rows edited.";

// The distinct names in the order of their first occurrence, with the
// number of times each is given.
struct DistinctName {
  std::string_view name;
  std::size_t count;
};

// The words for the white space that ends a name.
std::string_view space_word(char c) {
  if (c == ' ') return "a blank";
  if (c == '\t') return "a tab";
  return "white space";
}

// "flz_Open W holds a blank: Ostrich reads flz_Open and then W", or "" when
// nothing but white space follows the name in its field.
std::string split_name_line(std::string_view field) {
  const std::string_view name = ostrich_name(field);
  std::size_t next = name.size();
  while (next < field.size() && ostrich_space(field[next])) ++next;
  if (next == field.size()) return "";
  return std::string(written_name(field)) + " holds " + std::string(space_word(field[name.size()])) +
         ": Ostrich reads " + std::string(name) + " and then " + std::string(ostrich_name(field.substr(next)));
}

}  // namespace

std::vector<std::string> refused_name_lines(std::span<const std::string> nameFields) {
  std::vector<std::string> lines;
  std::unordered_set<std::string_view> seenFields;
  for (const std::string& field : nameFields) {
    if (!seenFields.insert(field).second) continue;
    std::string line = split_name_line(field);
    if (!line.empty()) lines.push_back(std::move(line));
  }

  std::vector<DistinctName> distinct;
  std::unordered_map<std::string_view, std::size_t> position;  // name -> index into distinct
  position.reserve(nameFields.size());
  std::size_t longest = 0;
  for (const std::string& field : nameFields) {
    const std::string_view name = ostrich_name(field);
    const auto [it, added] = position.try_emplace(name, distinct.size());
    if (added) {
      distinct.push_back({name, 0});
      longest = std::max(longest, name.size());
    }
    ++distinct[it->second].count;
  }
  // Which lengths occur: a substring of another length can be no name.
  std::vector<bool> lengthUsed(longest + 1, false);
  for (const DistinctName& d : distinct) lengthUsed[d.name.size()] = true;

  for (const DistinctName& d : distinct)
    if (d.count > 1) lines.push_back(std::string(d.name) + " is written " + plain_integer(static_cast<std::int64_t>(d.count)) + " times");

  // Each name's shorter substrings looked up among the names: a list name has
  // at most 13 characters and so at most 90 of them, and the check stays
  // linear in the number of rows where comparing all pairs would not.
  std::vector<std::size_t> inside;
  for (const DistinctName& longer : distinct) {
    inside.clear();
    const std::string_view text = longer.name;
    for (std::size_t length = 1; length < text.size(); ++length) {
      if (!lengthUsed[length]) continue;
      for (std::size_t start = 0; start + length <= text.size(); ++start) {
        const auto hit = position.find(text.substr(start, length));
        if (hit != position.end()) inside.push_back(hit->second);
      }
    }
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    for (std::size_t k : inside)
      lines.push_back(std::string(distinct[k].name) + " is part of " + std::string(text));
  }
  return lines;
}

void CHECK_LIST_NAMES(RunState& rs) {
  const std::vector<std::string> refused = refused_name_lines(list_row_names(rs));
  if (refused.empty()) return;

  // Every line of the block is a warning line, on the console as in the log;
  // a name quoted from a class name shows its control bytes as escapes (a
  // tab as "\t"), as every warning does. An empty console line ends the
  // block, before the END box.
  warn(rs, kHeading);
  for (const std::string& line : refused) warn(rs, line);
  warn(rs, kAdvice);
  par_console(rs, "");
}

}  // namespace kv
