// Free-format reader on any text. The input's first line lists the items of
// one read statement, one character each: i an integer, r a real, t a text
// field of 10 characters, w one of 1, I three integers, R three reals, T three
// text fields of 4 characters, s passes over the rest of a repeat; the first
// character u makes it a unit read that continues over the following lines,
// otherwise the second line is read alone. The reader must stay within its
// record, keep the status rules, say that a failed item took nothing, point at
// the slash that ended a read, and turn a failure into a run-time error when no
// status is asked for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "toolkit/list_reader.h"

namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = lines_of(kv::fuzz::as_text(data, size));
  std::string_view layout = lines[0].size() > 24 ? std::string_view(lines[0]).substr(0, 24)
                                               : std::string_view(lines[0]);
  const bool unitRead = !layout.empty() && layout.front() == 'u';
  if (unitRead) layout.remove_prefix(1);
  const std::string record = lines.size() > 1 ? lines[1] : std::string();
  std::size_t nextLine = 2;
  kv::ListReader::NextRecord next = [&lines, &nextLine](std::string& out) {
    if (nextLine >= lines.size()) return false;
    out = lines[nextLine++];
    return true;
  };
  kv::ListReader read = unitRead ? kv::ListReader(record, next) : kv::ListReader(record);

  std::int32_t i = 0;
  float r = 0.0f;
  std::string t(10, ' ');
  std::string w(1, ' ');
  std::array<std::int32_t, 3> is{};
  std::array<float, 3> rs{};
  std::array<std::string, 3> ts{std::string(4, ' '), std::string(4, ' '), std::string(4, ' ')};
  for (const char c : layout) {
    switch (c) {
      case 'i': read(i); break;
      case 'r': read(r); break;
      case 't': read(t); break;
      case 'w': read(w); break;
      case 'I': read.values(std::span<std::int32_t>(is)); break;
      case 'R': read.values(std::span<float>(rs)); break;
      case 'T': read.values(std::span<std::string>(ts)); break;
      case 's': check(read.skip_repeats() >= 0); break;
      default: break;
    }
    if (!read.ok()) check(read.last_item() == kv::ListReader::Item::None);
  }
  if (read.ended_by_slash() && read.extra_records() == 0) {
    check(read.slash_offset() < record.size() && record[read.slash_offset()] == '/');
  }
  // Fixed-length fields keep their length whatever the input.
  check(t.size() == 10 && w.size() == 1);
  for (const std::string& field : ts) check(field.size() == 4);
  check(read.ok() == read.failure().empty());
  check(read.status() == 0 || read.status() == kv::ListReader::kEndOfInput ||
        read.status() == kv::ListReader::kBadValue);
  check(unitRead || read.extra_records() == 0);
  const int status = kv::fuzz::run_one([&] { kv::require(read, "fuzz.txt:1"); });
  check((status == 0) == read.ok());
  return 0;
}
