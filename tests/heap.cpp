#include "heap.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t bytesAllocated = 0;
bool exhausted = false;

}  // namespace

std::size_t heap::BytesAllocated() { return bytesAllocated; }
void heap::Exhaust() { exhausted = true; }

// The linker sends every malloc and calloc here, and dictates the names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);

void* __wrap_malloc(std::size_t size) {
  bytesAllocated += size;
  return exhausted ? nullptr : __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
  bytesAllocated += count * size;
  return exhausted ? nullptr : __real_calloc(count, size);
}
}
// NOLINTEND(bugprone-reserved-identifier)

// The operator new of a shared library would be out of the linker's reach.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

// AddressSanitizer has its own version of each form, and they must not mix.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}
