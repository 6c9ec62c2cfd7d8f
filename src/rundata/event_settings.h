// Run-wide event settings: the event record and the program-wide copies of its
// switches and values that the event file reader leaves for the rest of the run.
#pragma once

namespace kv {

struct EventSettings {
  // Filled by the event file reader.
};

}  // namespace kv
