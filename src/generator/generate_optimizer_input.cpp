#include "generator/generate_optimizer_input.h"

namespace kv {

void GENERATE_OPTIMIZER_INPUT(RunState& rs) {
  // The readers and writers are called here as they are built.
  (void)rs;
}

}  // namespace kv
