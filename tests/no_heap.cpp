// Linked into a program, this uses up its heap for real before main begins.

#include <sys/resource.h>

#include <cstdlib>

namespace {

// Volatile, or the optimiser would drop allocations that nobody uses.
void* volatile block;

// With a priority this would run ahead of the compiler's own start-up code,
// which in GCC 14 allocates, and crashes if it cannot.
[[gnu::constructor]] void UseUpHeap() {
  const rlimit oneByte{1, 1};
  if (setrlimit(RLIMIT_DATA, &oneByte) != 0) std::abort();
  do {
    block = std::malloc(1);
  } while (block != nullptr);
}

}  // namespace
