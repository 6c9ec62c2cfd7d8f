/*
 * Checks read_command_line on each argument list. Only an empty list returns true and starts a
 * run. "-h" and "--help" print the usage, and "--version" prints the program name with
 * build_version. Any other single argument, and any pair of arguments, throws RunStop with exit
 * status 1. A second test checks that the version holds only digits and dots, and that the usage
 * names the files, exit statuses and docs the program relies on.
 */
#include "generator/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv {
namespace {

// Every argument line: whether the run goes on, what standard output shows
// and the stop message (exit status 1) when the arguments are refused.
TEST(CommandLine, OnlyNoArgumentStartsARun) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool run;
    std::string output;
    std::string stop;  // empty: no stop
  };
  const std::string usage = usage_text();
  // Each refusal message ends with the usage text minus its final character.
  const std::string refused = "; it runs without arguments in the model's working directory\n\n" +
                              usage.substr(0, usage.size() - 1);
  const std::vector<Case> cases = {
      {{}, true, "", ""},
      {{"-h"}, false, usage, ""},
      {{"--help"}, false, usage, ""},
      {{"--version"}, false, "generate_optimizer_input " + std::string(build_version()) + "\n", ""},
      {{"../model"}, false, "", "generate_optimizer_input does not know the argument \"../model\"" + refused},
      {{"-help"}, false, "", "generate_optimizer_input does not know the argument \"-help\"" + refused},
      {{"--HELP"}, false, "", "generate_optimizer_input does not know the argument \"--HELP\"" + refused},
      {{""}, false, "", "generate_optimizer_input does not know the argument \"\"" + refused},
      {{"a\tb\x1b[2J\x7f"}, false, "",
       "generate_optimizer_input does not know the argument \"a\\tb\\x1b[2J\\x7f\"" + refused},
      {{"--help", "--version"}, false, "",
       "generate_optimizer_input takes at most one argument, and was given 2" + refused},
  };
  for (const Case& c : cases) {
    // Labels the case with its first argument, or with "no argument" when the list is empty, so
    // that front() is never called on an empty list.
    SCOPED_TRACE(c.arguments.empty() ? "no argument" : std::string(c.arguments.front()));
    MemoryConsole console;
    std::string stop;
    bool run = false;
    // When the call throws, run stays false and stop takes the message. When it returns, stop
    // stays empty, which matches the empty `stop` of the accepted cases.
    try {
      run = read_command_line(c.arguments, console);
    } catch (const RunStop& s) {
      EXPECT_EQ(s.exit_status(), 1);
      stop = s.message();
    }
    EXPECT_EQ(run, c.run);
    EXPECT_EQ(console.output, c.output);
    // Nothing reaches the error stream, even on a refusal; the message travels only in the
    // RunStop.
    EXPECT_EQ(console.errors, "");
    EXPECT_EQ(stop, c.stop);
  }
}

TEST(CommandLine, TheVersionIsTheProjectsAndTheUsageNamesWhatTheProgramNeeds) {
  // Checked separately because an empty string would also pass the next line's npos test.
  EXPECT_FALSE(build_version().empty());
  EXPECT_EQ(build_version().find_first_not_of("0123456789."), std::string_view::npos);
  const std::string usage = usage_text();
  for (const char* text : {"without arguments in the\nmodel's working directory", "event\\event.evt",
                           "Ostrich_input_info.txt", "fort.98", "  0  normal end", "  1  stop with a message",
                           "  2  run-time error", "docs/warnings.md"})
    EXPECT_NE(usage.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace kv
