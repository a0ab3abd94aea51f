// The tests replace operator new, to watch it and to make it fail.

#pragma once

#include <cstddef>

namespace heap {

// How many bytes have been asked for since the process began.
std::size_t BytesAllocated();

// Makes every later allocation throw std::bad_alloc.
void Exhaust();

}  // namespace heap
