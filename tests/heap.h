// The tests intercept malloc and operator new, to watch them and to make them
// fail.

#pragma once

#include <cstddef>

namespace heap {

// How many bytes have been asked for since the process began.
std::size_t BytesAllocated();

// Makes every later allocation fail.
void Exhaust();

}  // namespace heap
