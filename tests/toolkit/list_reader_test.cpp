#include "toolkit/list_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv {
namespace {

using Item = std::variant<std::int32_t, float, std::string>;

// What an item holds before the read: an item the read leaves alone keeps it.
constexpr std::int32_t kOldInt = -99;
constexpr float kOldReal = -99.0f;
const std::string kOldText = "old       ";  // a field of 10 characters

Item old_item(char kind) {
  if (kind == 'i') return kOldInt;
  if (kind == 'f') return kOldReal;
  return kOldText;
}

// Floats compare by their bits, so that -0.0 differs from 0.0; any NaN
// matches any NaN.
bool same_item(const Item& a, const Item& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    if (std::isnan(*x) || std::isnan(y)) return std::isnan(*x) && std::isnan(y);
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(y);
  }
  return a == b;
}

std::string show(const Item& item) {
  if (const auto* i = std::get_if<std::int32_t>(&item)) return "int " + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&item)) {
    return "real bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
  }
  return "text \"" + std::get<std::string>(item) + "\"";
}

// Reads the items of `kinds` (i integer, f real, s text of 10) one by one.
std::vector<Item> read_items(ListReader& read, const std::string& kinds) {
  std::vector<Item> items;
  for (char kind : kinds) items.push_back(old_item(kind));
  for (Item& item : items) std::visit([&](auto& v) { read(v); }, item);
  return items;
}

struct Case {
  const char* record;
  const char* kinds;
  std::vector<Item> expected;
  int status;
  const char* failure;
};

const float kAboveOne = std::nextafter(1.0f, 2.0f);
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string text(const char* s) {
  std::string field(10, ' ');
  for (std::size_t i = 0; s[i] != '\0' && i < 10; ++i) field[i] = s[i];
  return field;
}

const std::vector<Case> kOneRecordCases = {
    // Separators: blanks, tabs, one comma with blanks around it.
    {"1 2   3", "iii", {1, 2, 3}, 0, ""},
    {"  1,2 , 3", "iii", {1, 2, 3}, 0, ""},
    {"\t1\t2,\t3\t", "iii", {1, 2, 3}, 0, ""},
    {"1 2 3 4 5", "ii", {1, 2}, 0, ""},
    // Null values leave their items unchanged.
    {"1,,3", "iii", {1, kOldInt, 3}, 0, ""},
    {"1, ,3", "iii", {1, kOldInt, 3}, 0, ""},
    {",2,3", "iii", {kOldInt, 2, 3}, 0, ""},
    {",,3", "iii", {kOldInt, kOldInt, 3}, 0, ""},
    {"1,2,,", "iii", {1, 2, kOldInt}, 0, ""},
    {"1.5, ,2.5 ,, 4", "fffff", {1.5f, kOldReal, 2.5f, kOldReal, 4.0f}, 0, ""},
    {",2.5", "ff", {kOldReal, 2.5f}, 0, ""},
    // A slash ends the read with success.
    {"1 / 3", "iii", {1, kOldInt, kOldInt}, 0, ""},
    {"1,2/3", "iii", {1, 2, kOldInt}, 0, ""},
    {"/", "ifs", {kOldInt, kOldReal, kOldText}, 0, ""},
    {"ab/cd ef", "ss", {text("ab"), kOldText}, 0, ""},
    {"1.5/", "ff", {1.5f, kOldReal}, 0, ""},
    // Repeats.
    {"3*7", "iii", {7, 7, 7}, 0, ""},
    {"4*1", "iii", {1, 1, 1}, 0, ""},
    {"2*1.5 4", "fff", {1.5f, 1.5f, 4.0f}, 0, ""},
    {"2*,5", "iii", {kOldInt, kOldInt, 5}, 0, ""},
    {"2* 5", "iii", {kOldInt, kOldInt, 5}, 0, ""},
    {"1 2*/ 5", "iiii", {1, kOldInt, kOldInt, kOldInt}, 0, ""},
    {"2*'a b' c", "sss", {text("a b"), text("a b"), text("c")}, 0, ""},
    {"2*5", "if", {5, 5.0f}, 0, ""},
    {"0*1", "i", {kOldInt}, 1, "bad repeat count \"0*1\" for item 1"},
    {"1 99999999999*1", "ii", {1, kOldInt}, 1, "bad repeat count \"99999999999*1\" for item 2"},
    // Texts: quoted, doubled quotes, cut and padded.
    {"'a, b/c' \"x y\"", "ss", {text("a, b/c"), text("x y")}, 0, ""},
    {"'it''s' \"say \"\"hi\"\"\"", "ss", {text("it's"), text("say \"hi\"")}, 0, ""},
    {"\"it''s\"", "s", {text("it''s")}, 0, ""},
    {"'' x", "ss", {text(""), text("x")}, 0, ""},
    {"abcdefghijklmn ab", "ss", {text("abcdefghij"), text("ab")}, 0, ""},
    {"ab'c a*b", "ss", {text("ab'c"), text("a*b")}, 0, ""},
    {"'abc'x", "s", {kOldText}, 1, "bad text \"'abc'x\" for item 1"},
    {"'abc", "s", {kOldText}, -1, "end of record at item 1"},
    // Integers.
    {"+5 -0 2147483647 -2147483648", "iiii", {5, 0, 2147483647, -2147483647 - 1}, 0, ""},
    {"1.5", "i", {kOldInt}, 1, "bad integer \"1.5\" for item 1"},
    {"7 12abc 9", "iii", {7, kOldInt, kOldInt}, 1, "bad integer \"12abc\" for item 2"},
    {"2147483648", "i", {kOldInt}, 1, "integer out of range \"2147483648\" for item 1"},
    {"-2147483649", "i", {kOldInt}, 1, "integer out of range \"-2147483649\" for item 1"},
    {"+", "i", {kOldInt}, 1, "bad integer \"+\" for item 1"},
    {"--1", "i", {kOldInt}, 1, "bad integer \"--1\" for item 1"},
    {"-+1", "i", {kOldInt}, 1, "bad integer \"-+1\" for item 1"},
    {"1e3", "i", {kOldInt}, 1, "bad integer \"1e3\" for item 1"},
    {"'12'", "i", {kOldInt}, 1, "bad integer \"'12'\" for item 1"},
    // A quote opening a number is malformed at once, shown as written on its
    // line: to its closing quote and what is joined to it, or to the end of
    // the line.
    {"'12", "i", {kOldInt}, 1, "bad integer \"'12\" for item 1"},
    {"7 '1''2' 9", "iii", {7, kOldInt, kOldInt}, 1, "bad integer \"'1''2'\" for item 2"},
    {"\"12\"x 9", "ii", {kOldInt, kOldInt}, 1, "bad integer \"\"12\"x\" for item 1"},
    {"2*'3", "ii", {kOldInt, kOldInt}, 1, "bad integer \"'3\" for item 1"},
    // Reals: points, exponents with E or D in either case.
    {"1 1. .5 -2.5e3", "ffff", {1.0f, 1.0f, 0.5f, -2500.0f}, 0, ""},
    {"1d2 1D-2 2.5E+1 +3 -.25d0", "fffff", {100.0f, 0.01f, 25.0f, 3.0f, -0.25f}, 0, ""},
    {"nan INF -Infinity +inf NaN", "fffff", {kNaN, kInf, -kInf, kInf, kNaN}, 0, ""},
    // Straight to the nearest float: through a double this would round twice
    // and give 1.0.
    {"1.0000000596046448", "f", {kAboveOne}, 0, ""},
    {"0.1 3.4028235e38", "ff", {0.1f, 3.4028235e38f}, 0, ""},
    {"1e-40 -1e-50 1e-50", "fff", {1e-40f, -0.0f, 0.0f}, 0, ""},
    {"1 1e39", "ff", {1.0f, kOldReal}, 1, "real number out of range \"1e39\" for item 2"},
    {"-1.5D99999999999", "f", {kOldReal}, 1,
     "real number out of range \"-1.5D99999999999\" for item 1"},
    {"1 2 1.2.3 4", "ffff", {1.0f, 2.0f, kOldReal, kOldReal}, 1,
     "bad real number \"1.2.3\" for item 3"},
    {"1e", "f", {kOldReal}, 1, "bad real number \"1e\" for item 1"},
    {"e5", "f", {kOldReal}, 1, "bad real number \"e5\" for item 1"},
    {".", "f", {kOldReal}, 1, "bad real number \".\" for item 1"},
    {"0x1p3", "f", {kOldReal}, 1, "bad real number \"0x1p3\" for item 1"},
    {"1.0-5", "f", {kOldReal}, 1, "bad real number \"1.0-5\" for item 1"},
    {"nanx", "f", {kOldReal}, 1, "bad real number \"nanx\" for item 1"},
    {"'1.5'", "f", {kOldReal}, 1, "bad real number \"'1.5'\" for item 1"},
    {"1.5 \"2.5 x  ", "ff", {1.5f, kOldReal}, 1, "bad real number \"\"2.5 x\" for item 2"},
    // A quoted text read as text and handed to a number by its repeat factor.
    {"2*'ab'", "sf", {text("ab"), kOldReal}, 1, "bad real number \"'ab'\" for item 2"},
    // Too few values.
    {"1 2", "iii", {1, 2, kOldInt}, -1, "end of record at item 3"},
    {"1,2,", "iii", {1, 2, kOldInt}, -1, "end of record at item 3"},
    {"   ", "f", {kOldReal}, -1, "end of record at item 1"},
    // A section line: keyword token, then values of mixed kinds.
    {":a1, 3 0.5 water, remark", "sifs", {text(":a1"), 3, 0.5f, text("water")}, 0, ""},
};

TEST(ListReader, OneRecordTable) {
  for (const Case& c : kOneRecordCases) {
    SCOPED_TRACE(std::string("record \"") + c.record + "\" into " + c.kinds);
    ListReader read(c.record);
    const std::vector<Item> items = read_items(read, c.kinds);
    ASSERT_EQ(items.size(), c.expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_TRUE(same_item(items[i], c.expected[i]))
          << "item " << i + 1 << ": got " << show(items[i]) << ", expected " << show(c.expected[i]);
    }
    EXPECT_EQ(read.status(), c.status);
    EXPECT_EQ(read.ok(), c.status == 0);
    EXPECT_EQ(read.failure(), c.failure);
    EXPECT_EQ(read.extra_records(), 0);
  }
}

TEST(ListReader, SlashIsReportedAndTextKeepsItsFieldLength) {
  std::string narrow(3, ' ');
  std::string wide(5, 'x');
  ListReader read("abcdef gh /");
  read(narrow)(wide);
  EXPECT_EQ(narrow, "abc");
  EXPECT_EQ(wide, "gh   ");
  EXPECT_FALSE(read.ended_by_slash());
  float unchanged = 2.0f;
  read(unchanged);
  EXPECT_TRUE(read.ended_by_slash());
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(unchanged, 2.0f);
}

// What each item took: a null leaves its item as it was, so only this tells
// an empty cell from a value, for numbers and texts alike; quotes with
// nothing between blank a text.
TEST(ListReader, LastItemTellsANullAndEmptyQuotesFromAValue) {
  using I = ListReader::Item;
  struct Taken {
    const char* record;
    const char* kinds;  // i integer, f real, d double, s text
    std::vector<I> taken;
  };
  const Taken cases[] = {
      {"a,,'b c' , 2*d 2*,x'y' '' /", "sssssssssss",
       {I::Plain, I::Null, I::Quoted, I::Plain, I::Plain, I::Null, I::Null, I::Plain, I::EmptyQuotes, I::None,
        I::None}},
      {",1.5,,2*,3*4 , 2e1", "fffffffff",
       {I::Null, I::Plain, I::Null, I::Null, I::Null, I::Plain, I::Plain, I::Plain, I::Plain}},
      {"1 , ,2 nan 1*", "iiiii", {I::Plain, I::Null, I::Plain, I::None, I::None}},
      {"1d0,,\"\" 3", "dddd", {I::Plain, I::Null, I::None, I::None}},
      {"''  \"\" \"\"\"\" 2*'' 1 /", "ssssssf", {I::EmptyQuotes, I::EmptyQuotes, I::Quoted, I::EmptyQuotes,
                                                I::EmptyQuotes, I::Plain, I::None}},
      {"1.5 x", "fff", {I::Plain, I::None, I::None}},
      {"1 2", "fff", {I::Plain, I::Plain, I::None}},
  };
  for (const Taken& c : cases) {
    SCOPED_TRACE(c.record);
    ListReader read(c.record);
    std::int32_t i = 0;
    float f = 0;
    double d = 0;
    std::string s(4, ' ');
    for (std::size_t n = 0; c.kinds[n] != 0; ++n) {
      switch (c.kinds[n]) {
        case 'i': read(i); break;
        case 'f': read(f); break;
        case 'd': read(d); break;
        default: read(s); break;
      }
      EXPECT_EQ(read.last_item(), c.taken[n]) << "item " << n + 1;
    }
  }
}

// Where the slash that ended a read stands, and the rest of a repeat passed
// over at once however large its count.
TEST(ListReader, SlashOffsetAndSkippedRepeats) {
  ListReader read("1 Shrub/Scrub x");
  float f = 0;
  std::string s(10, ' ');
  read(f)(s)(s);
  EXPECT_TRUE(read.ended_by_slash());
  EXPECT_EQ(read.slash_offset(), 7u);
  EXPECT_EQ(s, "Shrub     ");

  ListReader repeats("1 2000000000*5 3* 7");
  repeats(f);
  EXPECT_EQ(repeats.skip_repeats(), 0);
  repeats(f);
  EXPECT_EQ(f, 5.0f);
  EXPECT_EQ(repeats.skip_repeats(), 1999999999);
  repeats(f);
  EXPECT_EQ(repeats.last_item(), ListReader::Item::Null);
  EXPECT_EQ(repeats.skip_repeats(), 2);
  repeats(f);
  EXPECT_EQ(f, 7.0f);
  repeats(f);
  EXPECT_EQ(repeats.status(), ListReader::kEndOfInput);
  EXPECT_EQ(repeats.failure(), "end of record at item 2000000006");
}

// A text whose quote is not closed runs to the end of the values: the read
// runs out and says where the quote opened; one closed later in a further
// record of a unit read opened in an earlier record, so it has no place in
// the current one.
TEST(ListReader, OpenQuoteOffsetAndTheTextOfTheLastValue) {
  std::string s(10, ' ');
  ListReader open("a 'b c");
  open(s)(s);
  EXPECT_EQ(open.status(), ListReader::kEndOfInput);
  EXPECT_EQ(open.open_quote_offset(), 2u);

  ListReader closed("'a' b");
  closed(s)(s)(s);
  EXPECT_EQ(closed.status(), ListReader::kEndOfInput);
  EXPECT_EQ(closed.open_quote_offset(), std::string_view::npos);

  std::string records[] = {"c'", "d"};
  std::size_t next = 0;
  ListReader unit("'a b", [&](std::string& r) {
    if (next == 2) return false;
    r = records[next++];
    return true;
  });
  unit(s)(s)(s);
  EXPECT_EQ(s, "d         ");
  EXPECT_EQ(unit.open_quote_offset(), std::string_view::npos);

  float f = 0;
  ListReader words("1.5 -Inf 'x y'");
  words(f);
  EXPECT_EQ(words.last_text(), "1.5");
  words(f);
  EXPECT_EQ(words.last_text(), "-Inf");
  words(s);
  EXPECT_EQ(words.last_text(), "x y");
}

TEST(ListReader, LongValueIsShortenedInTheFailure) {
  const std::string record = std::string(70, '9') + "x";
  std::int32_t value = 0;
  ListReader read(record);
  read(value);
  EXPECT_EQ(read.failure(), "bad integer \"" + std::string(60, '9') + "...\" for item 1");
}

// Reals of many shapes, read both separated by blanks and by commas, must give
// exactly the float that from_chars gives for the same number written with E.
TEST(ListReader, RealsMatchTheNearestFloatOfEveryShape) {
  std::mt19937 random(12345);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<std::string> written;
  std::vector<float> nearest;
  for (int n = 0; n < 20000; ++n) {
    std::string digits;
    const int whole_digits = pick(0, 9);
    const int fraction_digits = pick(whole_digits == 0 ? 1 : 0, 9);
    for (int i = 0; i < whole_digits + fraction_digits; ++i) digits += static_cast<char>('0' + pick(0, 9));
    const std::string mantissa = digits.substr(0, whole_digits) + "." + digits.substr(whole_digits);
    const std::string sign = pick(0, 2) == 0 ? "-" : (pick(0, 3) == 0 ? "+" : "");
    std::string exponent;
    if (pick(0, 1) == 1) exponent = std::to_string(pick(-28, 28));
    const char letters[] = {'e', 'E', 'd', 'D'};
    const char letter = letters[pick(0, 3)];
    written.push_back(sign + mantissa + (exponent.empty() ? "" : letter + exponent));
    const std::string plain = (sign == "-" ? "-" : "") + mantissa + (exponent.empty() ? "" : "e" + exponent);
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    ASSERT_TRUE(ec == std::errc() && ptr == plain.data() + plain.size()) << plain;
    nearest.push_back(v);
  }
  // Long digit runs, and whole numbers of digits around 2^24.
  for (const char* edge : {"12345678", "123456789", "1234567.8", "12345678.9", "0.12345678", "0.000000001234",
                           "16777216", "16777217", "1677721.7", "16777.217e2", "99999999.99999999",
                           "1234567890123456789", "00000000000000000001", "-0.00000000", "8.", ".00000008"}) {
    written.push_back(edge);
    float v = 0.0f;
    const char* end = edge + std::strlen(edge);
    std::from_chars(edge, end, v);
    nearest.push_back(v);
  }
  for (const char* separator : {"  ", " , "}) {
    std::string record;
    for (const std::string& w : written) record += w + separator;
    std::vector<float> got(written.size(), -1.0f);
    ListReader read(record);
    read.values(got);
    ASSERT_TRUE(read.ok()) << read.failure();
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(nearest[i]))
          << written[i] << " separated by \"" << separator << "\"";
    }
  }
  // Each value alone in its record: the end of the record cuts every run short.
  for (std::size_t i = 0; i < written.size(); ++i) {
    float got = -1.0f;
    ListReader read(written[i]);
    read(got);
    ASSERT_TRUE(read.ok()) << read.failure();
    ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(nearest[i])) << written[i] << " alone";
  }
}

// A 64-bit item gets the nearest double, and its own range decides what is
// out of range.
TEST(ListReader, DoubleItemsReadAtFullPrecision) {
  double a = 0, b = 0, c = 0, d = 0;
  ListReader read("0.1 1.5D300 -1e-400 1e39");
  read(a)(b)(c)(d);
  EXPECT_TRUE(read.ok()) << read.failure();
  EXPECT_EQ(a, 0.1);
  EXPECT_EQ(b, 1.5e300);
  EXPECT_EQ(c, 0.0);
  EXPECT_TRUE(std::signbit(c));
  EXPECT_EQ(d, 1e39);  // beyond a float, within a double

  double e = 7.0;
  ListReader bad("1e400");
  bad(e);
  EXPECT_EQ(bad.failure(), "real number out of range \"1e400\" for item 1");
  EXPECT_EQ(e, 7.0);
}

// Records of a unit, handed out one by one; counts how many were asked for.
// The reader views the first record, so a Records must outlive its reader.
class Records {
 public:
  explicit Records(const std::vector<std::string>& lines)
      : first_(lines.front()), rest_(lines.begin() + 1, lines.end()) {}
  ListReader reader() {
    return ListReader(first_, [this](std::string& record) {
      ++asked;
      if (rest_.empty()) return false;
      record = rest_.front();
      rest_.pop_front();
      return true;
    });
  }
  int asked = 0;

 private:
  std::string first_;
  std::deque<std::string> rest_;
};

struct UnitCase {
  std::vector<std::string> records;
  const char* kinds;
  std::vector<Item> expected;
  int status;
  const char* failure;
  int extra_records;
};

const std::vector<UnitCase> kUnitCases = {
    // A row that runs over several lines; blank records are passed over.
    {{"1 2", "", "   ", "3 4 extra"}, "iiii", {1, 2, 3, 4}, 0, "", 3},
    // A comma that ends a record separates; one that starts the next after
    // a comma gives a null.
    {{"1", ",2"}, "ii", {1, 2}, 0, "", 1},
    {{"1,", ",3"}, "iii", {1, kOldInt, 3}, 0, "", 1},
    {{"1.5,", ",2.5"}, "fff", {1.5f, kOldReal, 2.5f}, 0, "", 1},
    {{"1.5", ",2.5"}, "ff", {1.5f, 2.5f}, 0, "", 1},
    {{"2*", "5"}, "iii", {kOldInt, kOldInt, 5}, 0, "", 1},
    // A quoted text goes on in the next record.
    {{"'ab", "cd' 1"}, "si", {text("abcd"), 1}, 0, "", 1},
    {{"'ab", ""}, "s", {kOldText}, -1, "end of file at item 1", 1},
    {{"1.5 2.5"}, "fff", {1.5f, 2.5f, kOldReal}, -1, "end of file at item 3", 0},
    {{"1 /", "2"}, "ii", {1, kOldInt}, 0, "", 0},
    {{"1", "x 3"}, "iii", {1, kOldInt, kOldInt}, 1, "bad integer \"x\" for item 2", 1},
    // A quote where a number is wanted does not look for its closing quote in
    // later records: the read ends on the bad value's line, and the next read
    // of the unit starts on the line after it.
    {{"4 5 '6", "7' 8 9"}, "iii", {4, 5, kOldInt}, 1, "bad integer \"'6\" for item 3", 0},
    {{"1", "2 \"3 4", "5\" 6"}, "fff", {1.0f, 2.0f, kOldReal}, 1, "bad real number \"\"3 4\" for item 3", 1},
    {{"'ab", "cd' '7", "8'"}, "si", {text("abcd"), kOldInt}, 1, "bad integer \"'7\" for item 2", 1},
};

TEST(ListReader, UnitReadTable) {
  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE("first record \"" + c.records.front() + "\" into " + c.kinds);
    Records records(c.records);
    ListReader read = records.reader();
    const std::vector<Item> items = read_items(read, c.kinds);
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_TRUE(same_item(items[i], c.expected[i]))
          << "item " << i + 1 << ": got " << show(items[i]) << ", expected " << show(c.expected[i]);
    }
    EXPECT_EQ(read.status(), c.status);
    EXPECT_EQ(read.failure(), c.failure);
    EXPECT_EQ(read.extra_records(), c.extra_records);
  }
}

TEST(ListReader, UnitReadAsksForNoRecordBeyondTheValuesNeeded) {
  Records records({"1 2 3", "4"});
  ListReader read = records.reader();
  std::array<std::int32_t, 3> row{};
  read.values(row);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(row, (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(records.asked, 0);
}

// The bulk read of reals (the grid rows' path) and a 64-bit real refuse a
// quoted value on its own line too, without asking for a further record.
TEST(ListReader, AQuoteWhereANumberIsWantedAsksForNoFurtherRecord) {
  Records row({"1 2 '3", "4' 5"});
  ListReader rowRead = row.reader();
  std::array<float, 4> reals{-1.0f, -1.0f, -1.0f, -1.0f};
  rowRead.values(reals);
  EXPECT_EQ(reals, (std::array<float, 4>{1.0f, 2.0f, -1.0f, -1.0f}));
  EXPECT_EQ(rowRead.failure(), "bad real number \"'3\" for item 3");
  EXPECT_EQ(row.asked, 0);

  Records pair({"0.5 \"1.5", "2.5\""});
  ListReader pairRead = pair.reader();
  double a = 7.0, b = 7.0;
  pairRead(a)(b);
  EXPECT_EQ(a, 0.5);
  EXPECT_EQ(b, 7.0);
  EXPECT_EQ(pairRead.status(), 1);
  EXPECT_EQ(pairRead.failure(), "bad real number \"\"1.5\" for item 2");
  EXPECT_EQ(pair.asked, 0);
}

TEST(ListReader, SpanReadsStopAtTheFailingValue) {
  std::array<float, 5> reals{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
  ListReader bad("0.5,2*1d1 x 7");
  bad.values(reals);
  EXPECT_EQ(reals, (std::array<float, 5>{0.5f, 10.0f, 10.0f, -1.0f, -1.0f}));
  EXPECT_EQ(bad.failure(), "bad real number \"x\" for item 4");

  std::array<std::int32_t, 3> ints{0, 0, 0};
  ListReader shorter("4 5");
  shorter.values(ints);
  EXPECT_EQ(ints, (std::array<std::int32_t, 3>{4, 5, 0}));
  EXPECT_EQ(shorter.status(), -1);

  std::array<std::string, 3> names{text(""), text(""), text("keep")};
  ListReader named("forest 'bare soil' /");
  named.values(names);
  EXPECT_TRUE(named.ok());
  EXPECT_EQ(names[0], text("forest"));
  EXPECT_EQ(names[1], text("bare soil"));
  EXPECT_EQ(names[2], text("keep"));
}

TEST(ListReader, RequireTurnsAFailureIntoARunTimeError) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  ListReader good("1 2");
  good(a)(b);
  EXPECT_NO_THROW(require(good, "basin.r2c:7"));

  ListReader bad("1 x");
  bad(a)(b);
  try {
    require(bad, "basin.r2c:7");
    FAIL() << "no error";
  } catch (const RunStop& e) {
    EXPECT_EQ(e.exit_status(), 2);
    EXPECT_STREQ(e.what(), "basin.r2c:7: bad integer \"x\" for item 2");
  }
}

// The value a failure quotes is shown with its control bytes as escapes, so
// that the run-time error moves no cursor and no NUL ends it; the failed value
// itself stays as written, for the warnings that quote it.
TEST(ListReader, AFailureQuotesTheValueWithItsControlBytesEscaped) {
  struct ControlCase {
    std::string record;
    const char* kinds;
    std::string failedValue;
    const char* failure;
  };
  const std::vector<ControlCase> cases = {
      {"2021\r", "i", "2021\r", "bad integer \"2021\\r\" for item 1"},
      {"20\x1b[31m21", "i", "20\x1b[31m21", "bad integer \"20\\x1b[31m21\" for item 1"},
      {std::string("20\0" "21", 5), "i", std::string("20\0" "21", 5), "bad integer \"20\\x0021\" for item 1"},
      {"1 '0.9\t85'", "ff", "'0.9\t85'", "bad real number \"'0.9\\t85'\" for item 2"},
      {"1e40\x7f", "f", "1e40\x7f", "bad real number \"1e40\\x7f\" for item 1"},
      {"99999999999\r", "i", "99999999999\r", "bad integer \"99999999999\\r\" for item 1"},
      {"1e40", "f", "1e40", "real number out of range \"1e40\" for item 1"},
      // Bytes from 80 up are text, written as they are.
      {"2021\xc2\xb0", "i", "2021\xc2\xb0", "bad integer \"2021\xc2\xb0\" for item 1"},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.failure);
    ListReader read(c.record);
    read_items(read, c.kinds);
    EXPECT_EQ(read.failure(), c.failure);
    EXPECT_EQ(read.failed_value(), c.failedValue);
    try {
      require(read, "event\\event.evt:4");
      FAIL() << "no error";
    } catch (const RunStop& e) {
      EXPECT_EQ(e.message(), std::string("event\\event.evt:4: ") + c.failure);
    }
  }
  // The value is cut to its first 60 characters before it is escaped.
  const std::string longRecord = std::string(59, '9') + "\r\r";
  ListReader longValue(longRecord);
  std::int32_t item = 0;
  longValue(item);
  EXPECT_EQ(longValue.failure(), "bad integer \"" + std::string(59, '9') + "\\r...\" for item 1");
}

}  // namespace
}  // namespace kv
