#include <unwind.h>
#include <windows.h>

#include <string>

#include "platform/os.h"

namespace platform::os {
namespace {

// Where the linker puts a 32-bit program. The header in memory cannot tell us:
// a loader that moves the program rewrites it.
constexpr std::uintptr_t kLinkedImageBase = 0x400000;

bool outputIsConsole = false;

// MinGW's unwinder allocates on first use, and crashes if it cannot. Using it
// once before main lets a fatal error take its trace without the heap.
[[gnu::constructor]] void PrepareUnwinder() {
  _Unwind_Backtrace([](_Unwind_Context*, void*) { return _URC_END_OF_STACK; },
                    nullptr);
}

// Goes past the C library, which would add carriage returns.
WriteResult WriteOnce(DWORD stream, std::string_view bytes) {
  DWORD taken = 0;
  const BOOL done =
      WriteFile(GetStdHandle(stream), bytes.data(),
                static_cast<DWORD>(bytes.size()), &taken, nullptr);
  return {.taken = taken, .failed = done == FALSE || taken < bytes.size()};
}

std::wstring ToUtf16(std::string_view bytes) {
  // No character has more code units than bytes.
  std::wstring units(bytes.size(), L'\0');
  const int size = static_cast<int>(bytes.size());
  units.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, units.data(), size)));
  return units;
}

// A console would read bytes in its own code page. UTF-16 shows right in any.
WriteResult WriteToConsole(std::string_view bytes) {
  const std::wstring units = ToUtf16(bytes);
  for (std::wstring_view rest = units; !rest.empty();) {
    DWORD taken = 0;
    if (WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), rest.data(),
                      static_cast<DWORD>(rest.size()), &taken,
                      nullptr) == FALSE) {
      return {.failed = true};
    }
    rest.remove_prefix(taken);
  }
  return {.taken = bytes.size()};
}

}  // namespace

void InitStreams() {
  DWORD mode = 0;
  outputIsConsole =
      GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != FALSE;
}

WriteResult WriteOutput(std::string_view bytes) {
  return outputIsConsole ? WriteToConsole(bytes)
                         : WriteOnce(STD_OUTPUT_HANDLE, bytes);
}

void WriteError(std::string_view bytes) { WriteOnce(STD_ERROR_HANDLE, bytes); }

std::uintptr_t FileAddress(std::uintptr_t address) {
  // A module's handle is the address at which it was loaded.
  void* const program = GetModuleHandleW(nullptr);
  MEMORY_BASIC_INFORMATION region{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer is never followed.
  VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region);
  if (region.AllocationBase != program) return address;
  return address - reinterpret_cast<std::uintptr_t>(program) + kLinkedImageBase;
}

}  // namespace platform::os
