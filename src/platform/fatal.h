// Fatal errors. Each function writes a report on standard error and ends the
// process at once with status 2. None needs any set-up. None needs the heap,
// except on Windows before static initialisation has prepared the unwinder.
//
//   panic: the message
//
//   thread 1 [running]:
//   0x401a2c
//   0x4017f1
//
// The addresses are the calls that led here, innermost first, as addr2line
// takes them. The functions are never inlined because the trace begins at
// their return address.

#pragma once

#include <string_view>

namespace platform {

// Reports "panic: " and `message`.
[[noreturn, gnu::noinline]] void Panic(std::string_view message);

// Reports that the caller was about to write through a null pointer: a panic
// with a second line that describes the fault, the same on every system.
[[noreturn, gnu::noinline]] void PanicNullWrite();

// Reports "fatal error: out of memory". Fit to be a new-handler.
[[noreturn, gnu::noinline]] void FailOutOfMemory();

}  // namespace platform
