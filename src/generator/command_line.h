// The program's command line. The program runs without arguments in the
// model's working directory; an argument only asks for the usage or the
// version, and a run is never started with one, so no input file is opened
// and no result or log file is written (a script that passes a folder, as in
// "generate_optimizer_input ../model", must not leave an empty result where
// it was started).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "toolkit/console.h"

namespace kv {

// The usage: what the program reads and writes, how it is started, its
// options, its exit statuses and where its warnings are listed; each line
// ends with a line end.
std::string usage_text();

// The version of this build, as the project's build gives it ("4.0.0").
std::string_view build_version();

// Reads the arguments after the program's name. None: true, the run goes on.
// "-h" or "--help": the usage on standard output; "--version": the program's
// name and version on standard output; false for both (the program ends with
// exit status 0). Anything else, or more than one argument, is a stop whose
// message names the argument and gives the usage (exit status 1).
bool read_command_line(std::span<const std::string_view> arguments, Console& console);

}  // namespace kv
