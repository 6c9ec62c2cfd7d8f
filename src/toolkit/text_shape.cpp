#include "toolkit/text_shape.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

struct InvisibleText {
  std::string_view bytes;
  std::string_view name;
};

constexpr std::array<InvisibleText, 6> kInvisible = {{
    {"\xC2\xA0", "a no-break space"},
    {"\xE2\x80\x8B", "a zero-width space"},
    {"\xE2\x80\x8C", "a zero-width non-joiner"},
    {"\xE2\x80\x8D", "a zero-width joiner"},
    {"\xE2\x81\xA0", "a word joiner"},
    {"\xEF\xBB\xBF", "a byte-order mark"},
}};

constexpr bool blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// UTF-16 text: it begins with a UTF-16 byte-order mark (FF FE or FE FF), or
// NUL bytes stand in most of the even or most of the odd places of its first
// bytes, as they do in UTF-16 text of the Latin letters, figures and signs in
// either byte order. Too few bytes tell nothing.
bool utf16(std::string_view head) {
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return true;
  head = head.substr(0, kUtf16Sample);
  if (head.size() < kUtf16LeastSample) return false;
  std::size_t nuls[2] = {0, 0};
  for (std::size_t i = 0; i < head.size(); ++i)
    if (head[i] == '\0') ++nuls[i % 2];
  const std::size_t evenPlaces = (head.size() + 1) / 2;
  const std::size_t oddPlaces = head.size() / 2;
  return 2 * nuls[0] > evenPlaces || 2 * nuls[1] > oddPlaces;
}

}  // namespace

TextShape text_shape(std::string_view head, bool whole) {
  TextShape shape;
  if (head.empty()) {
    if (whole) shape.kind = TextShape::Kind::Empty;
    return shape;
  }
  if (utf16(head)) {
    const bool markOnly = whole && head.size() == 2;
    shape.kind = markOnly ? TextShape::Kind::Utf16Mark : TextShape::Kind::Utf16;
    return shape;
  }
  std::size_t lineFeeds = 0;
  std::size_t crAlone = 0;  // the first CR of a CR CR LF included
  std::size_t crCrLf = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '\n') {
      ++lineFeeds;
    } else if (head[i] == '\r') {
      // The byte after the last one of `head` is unknown unless the file
      // ends there, where a CR ends the last line.
      if (i + 1 == head.size()) continue;
      if (head[i + 1] != '\n') {
        ++crAlone;
        if (head[i + 1] == '\r' && i + 2 < head.size() && head[i + 2] == '\n') ++crCrLf;
      }
    }
  }
  // Each LF ends a line, and each CR alone that is not the first of a CR CR LF.
  const std::size_t lineEnds = lineFeeds + (crAlone - crCrLf);
  if (2 * crCrLf > lineEnds) {
    shape.kind = TextShape::Kind::CrCrLf;
  } else if (crAlone > lineFeeds) {
    shape.kind = TextShape::Kind::CrAlone;
    shape.oneLine = lineFeeds == 0;
  }
  return shape;
}

bool LoneCrs::hides_keyword_line() const {
  return std::any_of(hidden.begin(), hidden.end(), [](std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text[first] == ':';
  });
}

LoneCrs lone_crs(std::string_view line) {
  LoneCrs crs;
  for (std::size_t cr = line.find('\r'); cr != std::string_view::npos;) {
    const std::size_t next = line.find('\r', cr + 1);
    std::string_view text =
        line.substr(cr + 1, next == std::string_view::npos ? std::string_view::npos : next - cr - 1);
    while (!text.empty() && blank_or_tab(text.back())) text.remove_suffix(1);
    if (text.find_first_not_of(" \t") != std::string_view::npos) {
      if (!crs.any()) crs.offset = cr;
      crs.hidden.push_back(text);
    }
    cr = next;
  }
  return crs;
}

NulBytes nul_bytes(std::string_view line) {
  NulBytes nuls;
  nuls.offset = line.find('\0');
  if (!nuls.any()) return nuls;
  const std::string_view rest = line.substr(nuls.offset);
  nuls.count = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\0'));
  return nuls;
}

bool seen_as_keyword_line(std::string_view line) {
  const std::size_t first = line.find_first_not_of(std::string_view(" \t\0", 3));
  return first != std::string_view::npos && line[first] == ':';
}

std::string escaped_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

Invisible invisible_at(std::string_view text, std::size_t i) {
  const std::string_view rest = text.substr(std::min(i, text.size()));
  for (const InvisibleText& inv : kInvisible)
    if (rest.starts_with(inv.bytes)) return {inv.bytes.size(), inv.name};
  // The Latin-1 no-break space: the byte A0 where it does not end a UTF-8
  // character (as it does in "à", C3 A0).
  if (!rest.empty() && static_cast<unsigned char>(rest[0]) == 0xA0 &&
      (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80))
    return {1, "a Latin-1 no-break space"};
  return {};
}

WordStart word_start(std::string_view text, std::string_view separators) {
  WordStart start;
  std::size_t& i = start.offset;
  while (i < text.size()) {
    if (separators.find(text[i]) != std::string_view::npos) {
      ++i;
      continue;
    }
    const Invisible inv = invisible_at(text, i);
    if (inv.length == 0) break;
    if (start.invisible.empty()) start.invisible = inv.name;
    i += inv.length;
  }
  return start;
}

}  // namespace kv
