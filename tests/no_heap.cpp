// Linked into a program, this uses up its heap for real, before even the C++
// library has had any of it.

#include <sys/resource.h>

#include <cstdlib>

namespace {

constexpr int kFirstPriority = 101;

// Volatile, or the optimiser would drop allocations that nobody uses.
void* volatile block;

[[gnu::constructor(kFirstPriority)]] void UseUpHeap() {
  const rlimit oneByte{1, 1};
  if (setrlimit(RLIMIT_DATA, &oneByte) != 0) std::abort();
  do {
    block = std::malloc(1);
  } while (block != nullptr);
}

}  // namespace
