#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "platform/os.h"
#include "platform/text.h"
#include "platform/text_builder.h"

namespace platform {
namespace internal {

template <typename Item>
void AppendItem(TextBuilder& line, const Item& item) {
  if constexpr (std::same_as<Item, bool>) {
    line.Append(item ? "true" : "false");
  } else if constexpr (std::same_as<Item, Text>) {
    line.Append(item);
  } else {
    line.Append(String(item));
  }
}

}  // namespace internal

// Writes the items to standard output as one line, in one write, with a space
// between every two and a line feed at the end. A Text stands as it is, a bool
// as "true" or "false", and any other item as what `String(item)` returns.
template <typename First, typename... Rest>
os::WriteResult PrintLine(const First& first, const Rest&... rest) {
  TextBuilder line;
  internal::AppendItem(line, first);
  ((line.Append(" "), internal::AppendItem(line, rest)), ...);
  line.Append("\n");
  return os::WriteOutput(std::move(line).Finish());
}

}  // namespace platform
