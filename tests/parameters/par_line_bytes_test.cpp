#include "parameters/par_line_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/par_fixture.h"

namespace kv {
namespace {

using namespace std::string_literals;
using testing::ParRun;

struct Kept {
  std::int32_t line;
  std::string clause;
  bool namedAlone;
  bool operator==(const Kept&) const = default;
};

void PrintTo(const Kept& k, std::ostream* os) { *os << k.line << " " << k.clause << " " << k.namedAlone; }

// A NUL byte is kept on a keyword or marker line, and on a remark or blank
// line above the last of them; the first one on a line that no template line
// replaces carries the reason, unless no keyword or marker line stands below
// it. A template line replaces the line the model reads as its keyword, the
// later one where the keyword stands twice.
TEST(ParLineBytes, ANulByteIsKeptWhereATemplateOrTheModelLosesLinesByIt) {
  const std::string one = "is read as a character of this line; delete it";
  const std::string cut =
      ": Ostrich reads a template made from this file only up to it, so the template lines below it are found in no "
      "template file and the model reads a file cut there";
  const std::string start = ":GlobalParameters\n";
  const std::string end = ":EndGlobalParameters\n";
  const struct {
    const char* name;
    std::string text;
    std::vector<Kept> kept;
  } rows[] = {
      {"a remark above the markers", "# Tanager\0 basin\n"s + start + ":fmadjust 0.1\n" + end,
       {{1, "a NUL byte in column 10 " + one + cut, true}}},
      {"a blank line between keyword lines", start + ":fmadjust 0.1\n\0\n:fmalow 0.6\n"s + end,
       {{3, "a NUL byte in column 1 " + one + cut, true}}},
      {"two in a remark", "#\0\0\n"s + start + end,
       {{1,
         "a NUL byte in column 2 and 1 more are read as characters of this line; delete them: Ostrich reads a "
         "template made from this file only up to the first, so the template lines below it are found in no "
         "template file and the model reads a file cut there",
         true}}},
      {"a remark below the last marker", start + ":fmadjust 0.1\n" + end + "# end\0\n\n"s, {}},
      {"a CR alone hiding a remark below the last marker", start + end + "# a\r# b\0\n"s,
       {{3, "a CR alone in column 4 is not read as a line end: what follows it, # ..., is read as part of this line; "
            "put a line break in its place",
         false}}},
      // The line a template line replaces keeps no NUL: the next one that a
      // template keeps carries the reason.
      {"a line a template line replaces", start + ":fmadjust 0.1 \0\n#\0\n"s + end,
       {{2, "a NUL byte in column 15 " + one, true}, {3, "a NUL byte in column 2 " + one + cut, true}}},
      {"the earlier of two lines of a keyword", start + ":fmadjust 0.1 \0\n:fmadjust 0.1\n"s + end,
       {{2, "a NUL byte in column 15 " + one + cut, true}}},
      {"a keyword line of no template line", start + ":iopt 0 \0\n"s + end,
       {{2, "a NUL byte in column 9 " + one + cut, true}}},
      {"a keyword line below its section", start + end + ":fmadjust 0.1 \0\n:RoutingParameters\n"s,
       {{3, "a NUL byte in column 15 " + one + cut, true}}},
      {"a section read from line 1", ":fmadjust 0.1 \0\n"s + end, {{1, "a NUL byte in column 15 " + one, true}}},
      // The last marker line cut at its NUL loses nothing below it.
      {"the last marker line", start + ":EndGlobalParameters\0\n# end\0\n"s,
       {{2, "a NUL byte in column 21 " + one, true}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ParRun run;
    run.load(r.text);
    std::vector<Kept> kept;
    for (const ParameterStore::LineBytes& b : run.st.parLineBytes) kept.push_back({b.line, b.clause, b.namedAlone});
    EXPECT_EQ(kept, r.kept);
  }
}

}  // namespace
}  // namespace kv
