// Program-wide arrays indexed from 1, as the model's data is. Storage of plain
// numbers comes zero-filled from the system (mapped pages, calloc for small
// arrays), so a large array costs
// neither time nor resident memory until something writes it. Every index is
// checked: an index outside the bounds is a run-time error, never undefined
// behaviour. Hot loops may work on data() directly once they have checked
// their own bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/run_stop.h"

namespace kv {

[[noreturn]] void array_index_error(const char* what, std::int64_t index, std::int64_t extent);

// Makes the pages under [p, p + bytes) resident in one call rather than one
// fault at a time as they are first written. Advice only: the contents stay
// as they are, and a system without it leaves the pages to their faults. For
// storage that is about to be written whole, a stretch at a time.
void make_resident(void* p, std::size_t bytes);

namespace detail {
// Zero-filled storage of `bytes` bytes, null when it cannot be had. Large
// blocks are mapped straight from the system, so that their pages cost
// nothing until written whatever state the heap is in (calloc may clear
// recycled heap memory); small ones come from calloc.
void* zeroed_storage(std::size_t bytes, bool& mapped);
void release_storage(void* p, std::size_t bytes, bool mapped);
struct StorageDeleter {
  std::size_t bytes = 0;
  bool mapped = false;
  void operator()(void* p) const { release_storage(p, bytes, mapped); }
};
}  // namespace detail

// A one-dimensional array with bounds 1..extent.
template <typename T>
class Array1 {
 public:
  Array1() = default;

  bool allocated() const { return allocated_; }
  std::int64_t extent() const { return extent_; }
  std::size_t size() const { return static_cast<std::size_t>(extent_); }

  // Creates the array with `count` elements (0 when negative), all zero
  // (blank-free empty values for non-numbers). Returns false when the storage
  // cannot be had; the array then stays unallocated.
  bool allocate(std::int64_t count) {
    const std::int64_t n = count < 0 ? 0 : count;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (static_cast<std::uint64_t>(n) > SIZE_MAX / sizeof(T)) return false;
      const std::size_t bytes = (n == 0 ? 1 : static_cast<std::size_t>(n)) * sizeof(T);
      bool mapped = false;
      void* p = detail::zeroed_storage(bytes, mapped);
      if (p == nullptr) return false;
      raw_ = std::unique_ptr<void, detail::StorageDeleter>(p, detail::StorageDeleter{bytes, mapped});
      data_ = static_cast<T*>(p);
    } else {
      try {
        vec_.assign(static_cast<std::size_t>(n), T{});
      } catch (const std::bad_alloc&) {
        return false;
      } catch (const std::length_error&) {
        return false;
      }
      data_ = vec_.data();
    }
    extent_ = n;
    allocated_ = true;
    return true;
  }

  // Creates the array and sets every element to `value`.
  bool allocate(std::int64_t count, const T& value) {
    if (!allocate(count)) return false;
    for (std::int64_t i = 0; i < extent_; ++i) data_[i] = value;
    return true;
  }

  T& operator()(std::int64_t i) {
    if (i < 1 || i > extent_) array_index_error("array", i, extent_);
    return data_[i - 1];
  }
  const T& operator()(std::int64_t i) const {
    if (i < 1 || i > extent_) array_index_error("array", i, extent_);
    return data_[i - 1];
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + extent_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + extent_; }

 private:
  std::unique_ptr<void, detail::StorageDeleter> raw_;
  std::vector<T> vec_;
  T* data_ = nullptr;
  std::int64_t extent_ = 0;
  bool allocated_ = false;
};

// A two-dimensional array with bounds (1..rows, 1..cols), stored column by
// column (the first index runs fastest).
template <typename T>
class Array2 {
 public:
  bool allocated() const { return flat_.allocated(); }
  std::int64_t rows() const { return rows_; }
  std::int64_t cols() const { return cols_; }

  bool allocate(std::int64_t rows, std::int64_t cols) {
    const std::int64_t r = rows < 0 ? 0 : rows;
    const std::int64_t c = cols < 0 ? 0 : cols;
    if (c != 0 && r > INT64_MAX / c) return false;
    if (!flat_.allocate(r * c)) return false;
    rows_ = r;
    cols_ = c;
    return true;
  }

  T& operator()(std::int64_t i, std::int64_t j) {
    check(i, j);
    return flat_.data()[(j - 1) * rows_ + (i - 1)];
  }
  const T& operator()(std::int64_t i, std::int64_t j) const {
    check(i, j);
    return flat_.data()[(j - 1) * rows_ + (i - 1)];
  }

  T* data() { return flat_.data(); }
  const T* data() const { return flat_.data(); }

 private:
  void check(std::int64_t i, std::int64_t j) const {
    if (i < 1 || i > rows_) array_index_error("array row", i, rows_);
    if (j < 1 || j > cols_) array_index_error("array column", j, cols_);
  }
  Array1<T> flat_;
  std::int64_t rows_ = 0;
  std::int64_t cols_ = 0;
};

}  // namespace kv
