// All that depends on the operating system. The build picks the one source file
// that implements it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::os {

struct WriteResult {
  std::size_t taken = 0;  // in bytes
  bool failed = false;    // true also when only a part was taken

  friend bool operator==(WriteResult, WriteResult) = default;
};

// Settles whether standard output is a Windows console, and sees to it that a
// failing write cannot end the process. Called once, before WriteOutput.
void InitStreams();

// Hands `bytes` to standard output unchanged, in one write that is never
// repeated. Only a Windows console differs: it gets them as UTF-16, in as many
// calls as it needs, and if one of those fails, no byte counts as taken.
WriteResult WriteOutput(std::string_view bytes);

// Hands `bytes` to standard error unchanged; a failure goes unnoticed. Needs
// neither InitStreams nor the heap.
void WriteError(std::string_view bytes);

// Turns an address in the running program into the one that it has in the
// program's file, where addr2line looks. The two differ when the loader has
// moved the program. An address outside the program is returned as it is.
std::uintptr_t FileAddress(std::uintptr_t address);

}  // namespace platform::os
