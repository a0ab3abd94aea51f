#include "heap.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t bytesAllocated = 0;
bool exhausted = false;

}  // namespace

std::size_t heap::BytesAllocated() { return bytesAllocated; }
void heap::Exhaust() { exhausted = true; }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  bytesAllocated += size;
  return exhausted ? nullptr : std::malloc(size);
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
