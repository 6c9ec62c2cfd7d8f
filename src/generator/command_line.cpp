/*
 * Decides from the program's arguments whether a run starts at all: with none it goes on, with a
 * single help or version option it writes the usage or the version line to the console and returns
 * false, and with anything else it stops with a message that names the argument and ends with the
 * usage.
 */
#include "generator/command_line.h"

#include "toolkit/run_stop.h"
#include "toolkit/text_shape.h"

#ifndef KV_BUILD_VERSION
#error "KV_BUILD_VERSION is set by the build from the project's version"
#endif

namespace kv {

namespace {

// Starts both the version line and every stop message, as in "generate_optimizer_input 4.0.0".
constexpr std::string_view kProgramName = "generate_optimizer_input";

// Ends with a line end, which the stop message removes before adding the usage.
constexpr std::string_view kUsage =
    "Usage: generate_optimizer_input [-h | --help | --version]\n"
    "\n"
    "Prepares a calibration run of Ostrich. Start it without arguments in the\n"
    "model's working directory, the directory that holds event/event.evt. It\n"
    "reads the event file event\\event.evt, the watershed file (ENSIM r2c) and\n"
    "the parameter file that the event file names, and writes\n"
    "Ostrich_input_info.txt: the Ostrich parameter list, notes, template lines\n"
    "and the limit report. Errors, warnings and notices are copied to fort.98\n"
    "(a few notices to fort.63). Where a value needs attention the program\n"
    "pauses until Enter is pressed.\n"
    "\n"
    "Options (no run is started, no file is read or written):\n"
    "  -h, --help   show this text\n"
    "  --version    show the version of the program\n"
    "\n"
    "Exit status:\n"
    "  0  normal end\n"
    "  1  stop with a message: a missing or malformed input file, values that\n"
    "     cannot be used, or an argument other than the options above\n"
    "  2  run-time error, with a message naming the file and line: a malformed\n"
    "     number, a file that ends too early or cannot be read, a failed write,\n"
    "     a pause at the end of standard input, or a result that could not be\n"
    "     written to Ostrich_input_info.txt (it is then in fort.51)\n"
    "\n"
    "Warnings are lines that begin \"Warning:\"; each is listed, with what it\n"
    "means, in docs/warnings.md of the program's source.\n";

}  // namespace

std::string usage_text() { return std::string(kUsage); }

// The build must define KV_BUILD_VERSION, or the #error above ends the compile.
std::string_view build_version() { return KV_BUILD_VERSION; }

bool read_command_line(std::span<const std::string_view> arguments, Console& console) {
  // No arguments is the normal run.
  if (arguments.empty()) return true;
  const std::string_view first = arguments.front();
  // An option counts only alone: "-h --version" is two arguments and stops.
  if (arguments.size() == 1 && (first == "-h" || first == "--help")) {
    console.write(kUsage);
    return false;
  }
  if (arguments.size() == 1 && first == "--version") {
    console.line(std::string(kProgramName) + " " + std::string(build_version()));
    return false;
  }
  std::string why;
  if (arguments.size() > 1) {
    // For example "a b" gives "takes at most one argument, and was given 2".
    why = "takes at most one argument, and was given " + std::to_string(arguments.size());
  } else {
    // Control bytes in the argument are shown as escapes, so they cannot change the terminal.
    why = "does not know the argument \"" + escaped_controls(first) + "\"";
  }
  std::string usage(kUsage);
  usage.pop_back();  // the stop message gets its own line end
  stop_run(std::string(kProgramName) + " " + why + "; it runs without arguments in the model's working "
           "directory\n\n" + usage);
}

}  // namespace kv
