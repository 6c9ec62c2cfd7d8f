// The run state: all program-wide data of one run, with the names the model
// uses, plus the console and the I/O units through which every reader and
// writer talks to the outside. One object per run, passed by reference; a
// test creates its own on a MemoryConsole and a MemoryFileSystem.
#pragma once

#include "rundata/event_settings.h"
#include "rundata/generator_data.h"
#include "rundata/parameter_store.h"
#include "rundata/run_common.h"
#include "rundata/watershed_data.h"
#include "toolkit/console.h"
#include "toolkit/file_system.h"
#include "toolkit/text_units.h"

namespace kv {

struct RunState : RunCommon, EventSettings, WatershedData, ParameterStore, GeneratorData {
  RunState(Console& console_, FileSystem& fs_) : console(console_), fs(fs_), units(fs_) {}
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  Console& console;
  FileSystem& fs;
  Units units;
};

}  // namespace kv
