#include "toolkit/ef_parse_utilities.h"

#include "toolkit/fixed_text.h"

namespace kv {

namespace {

// Lengths of the work copies: characters beyond them are never seen.
constexpr std::size_t kWorkLine = 98304;
constexpr std::size_t kWorkPath = 4096;

// The work copy of a line: cut to the work length. Padding it to the full
// length would change nothing, since trailing blanks never count.
std::string work_copy(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

// Position (1-based) of the first blank within positions 1..n, 0 when none.
std::size_t first_blank(const std::string& s, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (s[k] == ' ') return k + 1;
  return 0;
}

}  // namespace

int SPLITLINE(std::string_view line, std::string& word, std::string& rest) {
  std::string local = work_copy(line, kWorkLine);
  DETAB(local);
  left_adjust(local);
  const std::size_t n = trimmed_length(local);
  if (n == 0) return 0;
  const std::size_t i = first_blank(local, n);  // taken before any quote is handled

  if (local[0] == '"') {
    std::size_t j = 1;
    for (std::size_t k = 2; k <= n; ++k) {
      if (local[k - 1] == '"') {
        j = k;
        break;
      }
    }
    local[0] = ' ';
    if (j > 1) {
      local[j - 1] = ' ';
      assign(word, std::string_view(local).substr(1, j - 2));
      if (j == n) {
        assign(rest, "");
        return 1;
      }
      assign(rest, std::string_view(local).substr(j, n - j));
      left_adjust(rest);
      return 2;
    }
    // No closing quote: split the line, its first position now a blank.
  }

  if (i == 0) {
    assign(word, std::string_view(local).substr(0, n));
    assign(rest, "");
    return 1;
  }
  assign(word, std::string_view(local).substr(0, i));
  assign(rest, std::string_view(local).substr(i, n - i));
  left_adjust(rest);
  return 2;
}

int EXTRACTFILENAMEROOT(std::string_view path, std::string& root) {
  std::string local = work_copy(path, kWorkPath);
  DESLASH(local);
  left_adjust(local);
  const std::size_t n = trimmed_length(local);
  if (n == 0) return 0;
  std::size_t i = 0;
  for (std::size_t k = n; k >= 1; --k) {
    if (local[k - 1] == ' ') {
      i = k;
      break;
    }
  }
  if (i == 0) {
    assign(root, std::string_view(local).substr(0, n));
  } else {
    // The root is assigned together with the blank in front of it.
    assign(root, std::string_view(local).substr(i - 1, n - i + 1));
    left_adjust(root);
  }
  return 1;
}

int COUNTWORDS(std::string_view line) {
  std::string local = work_copy(line, kWorkLine);
  DETAB(local);
  left_adjust(local);
  std::string_view rest(local);
  rest = rest.substr(0, trimmed_length(rest));
  if (rest.empty()) return 0;
  int count = 0;
  for (;;) {
    ++count;
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) break;
  }
  return count;
}

bool DETAB(std::string& LINE) {
  bool changed = false;
  const std::size_t n = trimmed_length(LINE);
  for (std::size_t k = 0; k < n; ++k) {
    if (LINE[k] == '\t') {
      LINE[k] = ' ';
      changed = true;
    }
  }
  return changed;
}

bool DESLASH(std::string& LINE) {
  bool changed = false;
  const std::size_t n = trimmed_length(LINE);
  for (std::size_t k = 0; k < n; ++k) {
    if (LINE[k] == '/' || LINE[k] == '\x1c') {
      LINE[k] = ' ';
      changed = true;
    }
  }
  return changed;
}

bool TOLOWERCASE(std::string& LINE) {
  bool changed = false;
  const std::size_t n = trimmed_length(LINE);
  for (std::size_t k = 0; k < n; ++k) {
    if (LINE[k] >= 'A' && LINE[k] <= 'Z') {
      LINE[k] = static_cast<char>(LINE[k] + 32);
      changed = true;
    }
  }
  return changed;
}

bool ISNUMBER(std::string_view STR) {
  const std::size_t n = trimmed_length(STR);
  for (std::size_t k = 0; k < n; ++k) {
    const char c = STR[k];
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+')) return false;
  }
  return true;
}

}  // namespace kv
