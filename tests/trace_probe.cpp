// Fails at the end of a known chain of calls, for trace_test.cmake.

#include "part.h"

namespace {

// Volatile keeps the optimiser from seeing the null, and from turning a call
// that is followed by a store into a jump.
Part* volatile nowhere = nullptr;

[[gnu::noinline]] void Inner() {
  UpperCase(nowhere);
  nowhere = nullptr;
}

[[gnu::noinline]] void Outer() {
  Inner();
  nowhere = nullptr;
}

}  // namespace

int main() { Outer(); }
