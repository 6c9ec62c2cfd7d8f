// A run state on an in-memory console and file system, prepared as the run
// driver leaves it before the event file reader: file-name list created,
// slot 99 naming the event file, event number 1, result file on unit 51.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "event/read_evt.h"
#include "rundata/log_unit.h"
#include "rundata/run_state.h"
#include "toolkit/fixed_text.h"
#include "toolkit/run_stop.h"

namespace kv {

struct EventRun {
  static constexpr const char* kEventFile = "event/event.evt";
  // The lines that name the watershed and the parameter file, as every event
  // file of a run has them (without them the reader warns that the names
  // stay "dummy").
  static constexpr const char* kFileNameLines = ":basinfilename basin\\x.r2c\n:parfilename basin\\p.csv\n";

  MemoryConsole console;
  MemoryFileSystem fs;
  RunState rs{console, fs};

  std::string dateText = std::string(14, ' ');
  float rainConv = -9.0f;
  float precipScale = -9.0f;
  std::array<float, 16> SMC5{};
  std::int32_t rainHours = -9;
  std::int32_t flowHours = -9;

  EventRun() {
    EXPECT_TRUE(rs.create_file_names());
    assign(rs.FLN(99), "event\\event.evt");
    rs.eventNumber = 1;
    EXPECT_EQ(rs.units.open_readwrite(kResultUnit, "Ostrich_input_info.txt"), 0);
  }

  // Writes the event file (lines joined with line ends) and reads it.
  void read(const std::string& text) {
    fs.files[kEventFile] = text;
    READ_EVT(rs, dateText, rainConv, precipScale, SMC5, rainHours, flowHours);
  }

  // Reads the file and returns the stop it ends with (a failure if none).
  RunStop read_to_stop(const std::string& text) {
    try {
      read(text);
    } catch (const RunStop& stop) {
      return stop;
    }
    ADD_FAILURE() << "the event file was read without a stop";
    return RunStop(StopKind::Stop, "");
  }

  std::string file(const std::string& name) { return fs.files.count(name) ? fs.files[name] : std::string(); }
};

}  // namespace kv
