#include "platform/text.h"

#include <algorithm>
#include <new>

#include "platform/fatal.h"

namespace platform {

Text::Text(std::string_view bytes)
    : Text(Allocate(bytes.size(), bytes), bytes.size()) {}

std::shared_ptr<char[]> Text::Allocate(std::size_t capacity,
                                       std::string_view contents) {
  try {
    std::shared_ptr<char[]> bytes(new char[capacity]);
    std::copy(contents.begin(), contents.end(), bytes.get());
    return bytes;
  } catch (const std::bad_alloc&) {
    FailOutOfMemory();
  }
}

}  // namespace platform
