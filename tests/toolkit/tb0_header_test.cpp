/*
 * Tests the table-header keyword parsers by driving one header line at a time through parse_line.
 * parse_line splits the line, folds the keyword to lower case and calls a PARSE…PARAM function
 * with a console and the location kWhere. The expected results are 1 when the keyword was stored,
 * 0 when no part of the header owns it, and -1 when the line is the keyword's but its value is
 * missing or wrong. The tests check the defaults set by the initialisers and that each flow
 * keyword lands in its own part of FlowParam. They also check that every table kind forwards the
 * shared keywords, and that bad numbers throw RunStop run-time errors prefixed with kWhere.
 */
#include "toolkit/tb0_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "toolkit/ef_parse_utilities.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {
namespace {

// This location goes into every HeaderLineContext, and the expected error messages in the last
// test begin with it, so those strings change with it.
constexpr std::string_view kWhere = "flows.tb0:4";

using Parser = std::function<int(std::string_view, std::int32_t, std::string&,
                                 const HeaderLineContext&)>;

// Handles one header line as a table reader would: split it into keyword and
// rest, fold the keyword (unless told not to), hand both to the parser.
int parse_line(std::string_view line, MemoryConsole& console, const Parser& parser,
               bool fold = true) {
  // KEYWORD is blank-filled to 128 characters and the rest to 4096, so the keyword's length must
  // come from trimmed_length rather than size().
  std::string KEYWORD(128, ' ');
  std::string subString(4096, ' ');
  SPLITLINE(line, KEYWORD, subString);
  if (fold) TOLOWERCASE(KEYWORD);
  // For example, ":deltat 6" leaves ":deltat" and 121 blanks in KEYWORD, giving a keyLen of 7.
  const auto keyLen = static_cast<std::int32_t>(trimmed_length(KEYWORD));
  return parser(KEYWORD, keyLen, subString, HeaderLineContext{console, kWhere});
}

// The lambda holds header by reference, so the Parser must not outlive the FlowParam it was built
// for.
Parser flow_parser(FlowParam& header) {
  return [&header](std::string_view k, std::int32_t n, std::string& s,
                   const HeaderLineContext& c) { return PARSEFLOWPARAM(header, k, n, s, c); };
}

TEST(TB0Header, InitialisersGiveTableDefaultsAndLeaveTheTableName) {
  FlowParam flow;
  INITFLOWPARAM(flow);
  EXPECT_EQ(flow.tb0.unitConversion, 0.0f);
  EXPECT_EQ(flow.tb0.deltaT, 0);
  EXPECT_EQ(flow.routingDeltaT, 0);
  EXPECT_EQ(flow.fillFlag, "n ");
  EXPECT_EQ(flow.tb0.ensim.fileType, "Unknown ");
  EXPECT_EQ(flow.tb0.ensim.name, fixed("Unknown", 64));
  EXPECT_EQ(flow.tb0.ensim.attCount, 0);
  EXPECT_EQ(flow.tb0.coordSys.projection, fixed("Cartesian", 12));
  // Before any ":name" line, the table name is 30 NUL characters rather than blanks.
  EXPECT_EQ(flow.tb0.name, std::string(30, '\0'));

  // Initialising again restores the defaults but not the table name.
  MemoryConsole console;
  // Each line sets one value that INITFLOWPARAM resets, plus the name, so the second
  // initialisation shows which of them it restores.
  for (const char* line : {":name Bow", ":deltat 6", ":fillflag y", ":routingdeltat 2"})
    ASSERT_EQ(parse_line(line, console, flow_parser(flow)), 1) << line;
  INITFLOWPARAM(flow);
  EXPECT_EQ(flow.tb0.deltaT, 0);
  EXPECT_EQ(flow.routingDeltaT, 0);
  EXPECT_EQ(flow.fillFlag, "n ");
  EXPECT_EQ(flow.tb0.name, fixed("Bow", 30));

  ResvParam resv;
  // Non-default values are set first so the checks show INITRESVPARAM overwriting them, not just a
  // fresh object's state.
  resv.tb0.unitConversion = 2.0f;
  resv.tb0.deltaT = 3;
  INITRESVPARAM(resv);
  EXPECT_EQ(resv.tb0.unitConversion, 0.0f);
  EXPECT_EQ(resv.tb0.deltaT, 0);
  EXPECT_EQ(resv.tb0.ensim.version, fixed("Unknown", 16));
}

using Value = std::variant<std::int32_t, float, std::string>;

struct HeaderCase {
  std::string line;
  int result;
  // field reads one member as a Value, which lets integer, real and text fields share one table of
  // cases.
  std::function<Value(const FlowParam&)> field;
  Value expected;
  std::string console;
};

Value deltaT(const FlowParam& h) { return h.tb0.deltaT; }
Value name(const FlowParam& h) { return h.tb0.name; }

TEST(TB0Header, FlowChainStoresEachKeywordInItsPart) {
  // The wrong file type is echoed padded to 128 characters, the width of the word the parser read.
  const std::string found = "Expected: TB0 Found: " + fixed("r2c", 128) + "\n";
  // Keywords match exactly, so ":deltat_report" gives 0. A 40-character name keeps its first 30
  // characters, and "yes" fits the two-character fillFlag as "ye".
  const HeaderCase cases[] = {
      {":DeltaT 6", 1, deltaT, 6, ""},
      {":deltat", -1, deltaT, 0, ""},
      {":deltat_report 24", 0, deltaT, 0, ""},
      {":unitconversion 0.0283", 1, [](const FlowParam& h) { return Value(h.tb0.unitConversion); },
       0.0283f, ""},
      // The double-quoted name is one word, but the text read ends at its blank.
      {":name \"Bow River\"", 1, name, fixed("Bow", 30), ""},
      {":name " + std::string(40, 'b'), 1, name, std::string(30, 'b'), ""},
      {":name \"Bow River\"", 1, [](const FlowParam& h) { return Value(h.tb0.ensim.name); },
       fixed("Unknown", 64), ""},
      {":fillflag yes", 1, [](const FlowParam& h) { return Value(h.fillFlag); }, "ye", ""},
      {":routingdeltat 1", 1, [](const FlowParam& h) { return Value(h.routingDeltaT); }, 1, ""},
      // Common and coordinate-system keywords reach their parts.
      {":projection UTM", 1, [](const FlowParam& h) { return Value(h.tb0.coordSys.projection); },
       fixed("UTM", 12), ""},
      {":zone 11", 1, [](const FlowParam& h) { return Value(h.tb0.coordSys.zone); }, 11, ""},
      {":application EnSim", 1, [](const FlowParam& h) { return Value(h.tb0.ensim.application); },
       fixed("EnSim", 32), ""},
      {":filetype tb0 ASCII", 1, [](const FlowParam& h) { return Value(h.tb0.ensim.fileType); },
       fixed("tb0", 8), ""},
      {":filetype r2c ascii", -1, [](const FlowParam& h) { return Value(h.tb0.ensim.fileType); },
       fixed("r2c", 8), "ERROR in file: \n" + found},
      // Grid keywords belong to no part of a table header.
      {":xcount 3", 0, deltaT, 0, ""},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.line);
    FlowParam header;
    // Each case starts from a freshly initialised header and an empty console, so no stored value
    // or message carries over.
    INITFLOWPARAM(header);
    MemoryConsole console;
    EXPECT_EQ(parse_line(c.line, console, flow_parser(header)), c.result);
    EXPECT_EQ(c.field(header), c.expected);
    EXPECT_EQ(console.output, c.console);
  }
}

// Every table kind reaches the tb0 keywords; only the flow kind knows
// ":routingdeltat".
TEST(TB0Header, EveryTableKindForwardsToTheTableParser) {
  struct Kind {
    const char* name;
    // parse binds one header, so the same Kind can parse several lines into that header.
    std::function<int(const std::string&, MemoryConsole&)> parse;
    std::function<std::int32_t()> deltaT;
  };
  // The headers live outside the lambdas that capture them by reference, so they must outlast
  // kinds.
  TB0Param tb0;
  FlowParam flow;
  Temp2Param temp2;
  CourseParam course;
  RagParam rag;
  ResvParam resv;
  LvlParam lvl;
  DivParam div;
  ResvInParam resvIn;
  auto kind = [](const char* label, auto& header, auto parser, auto init) {
    init(header);
    return Kind{label,
                [&header, parser](const std::string& line, MemoryConsole& console) {
                  return parse_line(line, console,
                                    [&](std::string_view k, std::int32_t n, std::string& s,
                                        const HeaderLineContext& c) {
                                      return parser(header, k, n, s, c);
                                    });
                },
                [&header] {
                  // A header with a tb0 part keeps deltaT there; a header without one is read
                  // directly.
                  if constexpr (requires { header.tb0; }) {
                    return header.tb0.deltaT;
                  } else {
                    return header.deltaT;
                  }
                }};
  };
  const Kind kinds[] = {
      kind("tb0", tb0, PARSETB0PARAM, INITTB0PARAM),
      kind("flow", flow, PARSEFLOWPARAM, INITFLOWPARAM),
      kind("temp2", temp2, PARSETEMP2PARAM, INITTEMP2PARAM),
      kind("course", course, PARSECOURSEPARAM, INITCOURSEPARAM),
      kind("rag", rag, PARSERAGPARAM, INITRAGPARAM),
      kind("resv", resv, PARSERESVPARAM, INITRESVPARAM),
      kind("lvl", lvl, PARSELVLPARAM, INITLVLPARAM),
      kind("div", div, PARSEDIVPARAM, INITDIVPARAM),
      kind("resvin", resvIn, PARSERESVINPARAM, INITRESVINPARAM),
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    MemoryConsole console;
    EXPECT_EQ(k.parse(":deltat 6", console), 1);
    EXPECT_EQ(k.deltaT(), 6);
    // ":routingdeltat" belongs to FlowParam alone, so every other kind returns 0 for it.
    EXPECT_EQ(k.parse(":routingdeltat 5", console), std::string(k.name) == "flow" ? 1 : 0);
  }
  // This confirms that the flow kind stored the value in its own header, not in a copy.
  EXPECT_EQ(flow.routingDeltaT, 5);
}

TEST(TB0Header, KeywordComparisonIsExactAndBadNumbersAreRunTimeErrors) {
  FlowParam header;
  INITFLOWPARAM(header);
  MemoryConsole console;
  // The caller folds; a keyword still in capitals is nobody's.
  EXPECT_EQ(parse_line(":DeltaT 6", console, flow_parser(header), /*fold=*/false), 0);
  EXPECT_EQ(header.tb0.deltaT, 0);

  const std::pair<const char*, const char*> errors[] = {
      {":deltat six", "flows.tb0:4: bad integer \"six\" for item 1"},
      {":routingdeltat 1.5", "flows.tb0:4: bad integer \"1.5\" for item 1"},
      {":unitconversion x", "flows.tb0:4: bad real number \"x\" for item 1"},
  };
  for (const auto& [line, message] : errors) {
    SCOPED_TRACE(line);
    try {
      parse_line(line, console, flow_parser(header));
      // Reached only if the parser returned instead of throwing.
      ADD_FAILURE() << "no error";
    } catch (const RunStop& e) {
      EXPECT_EQ(e.kind(), StopKind::RuntimeError);
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

}  // namespace
}  // namespace kv
