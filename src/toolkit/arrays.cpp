#include "toolkit/arrays.h"

namespace kv {

void array_index_error(const char* what, std::int64_t index, std::int64_t extent) {
  runtime_error(std::string(what) + " index " + std::to_string(index) + " outside the bounds 1 to " +
                std::to_string(extent));
}

}  // namespace kv
