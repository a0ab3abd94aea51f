// Linked into a program, this uses up its heap for real. It does so before the
// C++ library has set aside its reserve for exceptions, so not even
// std::bad_alloc can be thrown.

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
