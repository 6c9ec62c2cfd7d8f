#include "toolkit/text_shape.h"

#include <algorithm>

namespace kv {

namespace {

constexpr bool blank_or_tab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TextShape text_shape(std::string_view head, bool whole) {
  TextShape shape;
  if (head.empty()) {
    if (whole) shape.kind = TextShape::Kind::Empty;
    return shape;
  }
  if (head.find('\0') != std::string_view::npos) {
    shape.kind = TextShape::Kind::NulBytes;
    return shape;
  }
  std::size_t lineFeeds = 0;
  std::size_t crAlone = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '\n') {
      ++lineFeeds;
    } else if (head[i] == '\r') {
      // The byte after the last one of `head` is unknown unless the file
      // ends there, where a CR ends the last line.
      if (i + 1 == head.size()) continue;
      if (head[i + 1] != '\n') ++crAlone;
    }
  }
  if (crAlone > lineFeeds) {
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

}  // namespace kv
