// generate_optimizer_input: prepares an Ostrich calibration run. Started
// without arguments in the model's working directory; "-h", "--help" and
// "--version" only show the usage or the version.
#include <cstdio>
#include <memory>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "generator/command_line.h"
#include "generator/generate_optimizer_input.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/run_stop.h"

int main(int argc, char** argv) {
  kv::StdConsole console;
  kv::DiskFileSystem fs;
  try {
    // Skips argv[0], the program name; with argc 0 both ends are argv, so there are no arguments.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    // A false result means only the usage or version was shown, so the program returns 0 without
    // building a run state.
    if (!kv::read_command_line(arguments, console)) {
      console.flush();
      return 0;
    }
    auto state = std::make_unique<kv::RunState>(console, fs);
    kv::GENERATE_OPTIMIZER_INPUT(*state);
    console.flush();
    return 0;
  } catch (const kv::RunStop& stop) {
    console.flush();
    std::string message = stop.message();
    message.push_back('\n');
    console.write_error(message);
    return stop.exit_status();
  } catch (const std::bad_alloc&) {
    console.flush();
    console.write_error("run-time error: out of memory\n");
    return 2;
  } catch (const std::exception& e) {
    console.flush();
    console.write_error(std::string("run-time error: ") + e.what() + "\n");
    return 2;
  }
}
