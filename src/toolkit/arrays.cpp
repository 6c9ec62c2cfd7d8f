#include "toolkit/arrays.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace kv {

void array_index_error(const char* what, std::int64_t index, std::int64_t extent) {
  runtime_error(std::string(what) + " index " + std::to_string(index) + " outside the bounds 1 to " +
                std::to_string(extent));
}

void make_resident(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const int populateWrite = MADV_POPULATE_WRITE;
#else
  const int populateWrite = 23;  // Linux 5.14 on
#endif
  if (bytes == 0) return;
  // The advice takes whole pages: from the page that holds the first byte.
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const auto first = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t start = first - first % static_cast<std::uintptr_t>(page);
  madvise(reinterpret_cast<void*>(start), bytes + (first - start), populateWrite);
}

namespace detail {

namespace {
// From this size on, storage is mapped rather than taken from the heap.
constexpr std::size_t kMapThreshold = std::size_t{16} * 1024;
// From this size on, mapped storage is advised to use huge pages.
constexpr std::size_t kHugePageAdvice = std::size_t{2} * 1024 * 1024;
}  // namespace

void* zeroed_storage(std::size_t bytes, bool& mapped) {
  mapped = false;
  if (bytes < kMapThreshold) return std::calloc(bytes, 1);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  // Blocks of several megabytes (grids of a large basin) are written whole as
  // a rule: huge pages spare most of the page faults of the first writes. The
  // advice changes no content; pages never written still cost nothing.
  if (bytes >= kHugePageAdvice) madvise(p, bytes, MADV_HUGEPAGE);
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
