// The event file reader on any event file: the input is "event\event.evt" of
// a working directory held in memory, read as the run driver has the reader
// read it (file-name list created, event number 1, result file on unit 51). A
// console without input makes every pause end as a run-time error.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "event/read_evt.h"
#include "fuzz_support.h"
#include "rundata/run_state.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/fixed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::MemoryConsole console;
  kv::MemoryFileSystem fs;
  fs.files["event/event.evt"] = std::string(kv::fuzz::as_text(data, size));
  auto rs = std::make_unique<kv::RunState>(console, fs);
  if (!rs->create_file_names()) __builtin_trap();
  kv::assign(rs->FLN(99), "event\\event.evt");
  rs->eventNumber = 1;
  if (rs->units.open_readwrite(51, "Ostrich_input_info.txt") != 0) __builtin_trap();

  std::string dateText(14, ' ');
  float rainConv = 0.0f;
  float precipScale = 0.0f;
  std::array<float, 16> SMC5{};
  std::int32_t rainHours = 0;
  std::int32_t flowHours = 0;
  const int status = kv::fuzz::run_one(
      [&] { kv::READ_EVT(*rs, dateText, rainConv, precipScale, SMC5, rainHours, flowHours); });
  // The reader leaves the file-name list at its size and the event file's slot
  // as it was.
  if (rs->FLN.extent() != kv::RunCommon::kFileNameSlots) __builtin_trap();
  for (std::int64_t slot = 1; slot <= rs->FLN.extent(); ++slot)
    if (rs->FLN(slot).size() != kv::RunCommon::kFileNameLength) __builtin_trap();
  if (status == 0 && kv::trimmed(rs->FLN(99)) != "event\\event.evt") __builtin_trap();
  return 0;
}
