// The parameter store: class names, per-class and global parameters and their
// limit sets, as the parameter file reader leaves them for the generator.
#pragma once

namespace kv {

struct ParameterStore {
  // Filled by the parameter file reader.
};

}  // namespace kv
