#include <link.h>
#include <unistd.h>

#include <csignal>
#include <span>

#include "platform/os.h"

namespace platform::os {
namespace {

// Left alone, these kill a process that writes to a pipe without a reader or
// to a file at its size limit.
void IgnoreWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult WriteOnce(int descriptor, std::string_view bytes) {
  const ssize_t result = write(descriptor, bytes.data(), bytes.size());
  if (result < 0) return {.failed = true};
  const auto taken = static_cast<std::size_t>(result);
  return {.taken = taken, .failed = taken < bytes.size()};
}

}  // namespace

void InitStreams() { IgnoreWriteSignals(); }

WriteResult WriteOutput(std::string_view bytes) {
  return WriteOnce(STDOUT_FILENO, bytes);
}

void WriteError(std::string_view bytes) {
  IgnoreWriteSignals();
  WriteOnce(STDERR_FILENO, bytes);
}

std::uintptr_t FileAddress(std::uintptr_t address) {
  // The program is the first object listed, and a result of 1 ends the list.
  dl_phdr_info program{};
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t /*size*/, void* first) {
        *static_cast<dl_phdr_info*>(first) = *object;
        return 1;
      },
      &program);

  const std::uintptr_t inFile = address - program.dlpi_addr;
  for (const auto& segment : std::span(program.dlpi_phdr, program.dlpi_phnum)) {
    if (inFile - segment.p_vaddr < segment.p_memsz) return inFile;
  }
  return address;
}

}  // namespace platform::os
