#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fatal.h"

namespace platform {
namespace {

// Memory or a fatal error. This avoids operator new, which can tell of failure
// only by throwing, and with MinGW a throw crashes when there is no heap left.
template <typename T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <typename Other>
  Allocator(Allocator<Other> /*other*/) {}

  T* allocate(std::size_t count) {
    void* const block = std::malloc(count * sizeof(T));
    if (block == nullptr && count > 0) FailOutOfMemory();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t /*count*/) { std::free(block); }

  bool operator==(const Allocator&) const = default;
};

}  // namespace

Text::Text(std::string_view bytes)
    : Text(Allocate(bytes.size(), bytes), bytes.size()) {}

std::shared_ptr<char[]> Text::Allocate(std::size_t capacity,
                                       std::string_view contents) {
  Allocator<char> allocator;
  char* const bytes = allocator.allocate(capacity);
  std::copy(contents.begin(), contents.end(), bytes);
  return {bytes, [](char* block) { std::free(block); }, allocator};
}

}  // namespace platform
