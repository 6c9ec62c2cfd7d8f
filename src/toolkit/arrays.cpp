#include "toolkit/arrays.h"

#include <sys/mman.h>

namespace kv {

void array_index_error(const char* what, std::int64_t index, std::int64_t extent) {
  runtime_error(std::string(what) + " index " + std::to_string(index) + " outside the bounds 1 to " +
                std::to_string(extent));
}

namespace detail {

namespace {
// From this size on, storage is mapped rather than taken from the heap.
constexpr std::size_t kMapThreshold = std::size_t{16} * 1024;
}  // namespace

void* zeroed_storage(std::size_t bytes, bool& mapped) {
  mapped = false;
  if (bytes < kMapThreshold) return std::calloc(bytes, 1);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  mapped = true;
  return p;
}

void release_storage(void* p, std::size_t bytes, bool mapped) {
  if (mapped)
    munmap(p, bytes);
  else
    std::free(p);
}

}  // namespace detail

}  // namespace kv
