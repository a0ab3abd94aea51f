#include "platform/fatal.h"

#include <unwind.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "platform/os.h"

namespace platform {
namespace {

constexpr int kFatalExitStatus = 2;

// A return address lies just past its call, which may be in the next source
// line or even the next function. One byte back is within the call.
void WriteCallAddress(std::uintptr_t returnAddress) {
  char digits[2 * sizeof returnAddress];
  char* const end = std::to_chars(std::begin(digits), std::end(digits),
                                  os::FileAddress(returnAddress - 1), 16)
                        .ptr;
  os::WriteError("0x");
  os::WriteError({digits, end});
}

struct Trace {
  // The frames before this return address are the report's own.
  std::uintptr_t start;
  bool started = false;
};

_Unwind_Reason_Code WriteFrame(_Unwind_Context* frame, void* state) {
  Trace& trace = *static_cast<Trace*>(state);
  const std::uintptr_t returnAddress = _Unwind_GetIP(frame);
  if (returnAddress == trace.start) trace.started = true;
  // The outermost function has nowhere to return to.
  if (trace.started && returnAddress != 0) {
    WriteCallAddress(returnAddress);
    os::WriteError("\n");
  }
  return _URC_NO_REASON;
}

[[noreturn]] void WriteTraceAndExit(std::uintptr_t start) {
  os::WriteError("\nthread 1 [running]:\n");
  Trace trace{.start = start};
  _Unwind_Backtrace(WriteFrame, &trace);
  std::_Exit(kFatalExitStatus);
}

std::uintptr_t AsNumber(const void* address) {
  return reinterpret_cast<std::uintptr_t>(address);
}

}  // namespace

void Panic(std::string_view message) {
  os::WriteError("panic: ");
  os::WriteError(message);
  os::WriteError("\n");
  WriteTraceAndExit(AsNumber(__builtin_return_address(0)));
}

void PanicNullWrite() {
  const std::uintptr_t caller = AsNumber(__builtin_return_address(0));
  // In Windows's terms: an access violation, on a write, at address zero.
  os::WriteError(
      "panic: runtime error: "
      "invalid memory address or nil pointer dereference\n"
      "[signal 0xc0000005 code=0x1 addr=0x0 pc=");
  WriteCallAddress(caller);
  os::WriteError("]\n");
  WriteTraceAndExit(caller);
}

void FailOutOfMemory() {
  os::WriteError("fatal error: out of memory\n");
  WriteTraceAndExit(AsNumber(__builtin_return_address(0)));
}

}  // namespace platform
