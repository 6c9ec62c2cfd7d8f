// The whole run on a working directory held in memory whose three input files
// come from the input: the event file "event\event.evt", then, after a line
// "%%%%", the watershed file "basin\bsn_shd.r2c", then, after another
// "%%%%", the parameter file "basin\bsn_par.csv" (the event file names the
// other two). A console without input makes every pause end as a run-time
// error. A run that ends normally has written its result and removed its
// scratch file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "generator/generate_optimizer_input.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"

namespace {

// Grids of the fuzzer stay small (see the r2c header target).
constexpr std::int64_t kFuzzMaxGridCells = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = kv::fuzz::split_files(kv::fuzz::as_text(data, size), 3);
  kv::MemoryConsole console;
  kv::MemoryFileSystem fs;
  fs.files["event/event.evt"] = parts[0];
  if (parts.size() > 1) fs.files["basin/bsn_shd.r2c"] = parts[1];
  if (parts.size() > 2) fs.files["basin/bsn_par.csv"] = parts[2];
  auto rs = std::make_unique<kv::RunState>(console, fs);
  rs->maxGridCells = kFuzzMaxGridCells;
  const int status = kv::fuzz::run_one([&] { kv::GENERATE_OPTIMIZER_INPUT(*rs); });
  if (status == 0) {
    const auto result = fs.files.find("Ostrich_input_info.txt");
    if (result == fs.files.end() || result->second.empty()) __builtin_trap();
    if (fs.files.count("temp.txt") != 0) __builtin_trap();
  }
  return 0;
}
