/*
 * Holds what several tests share: the program's expected line, a string repeater and a printer for
 * Text.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/text.h"

inline constexpr std::string_view kResultLine =
    "5 \"программирование\" 5 \"программирование\" false "
    "5 \"программирование\"\n";
// Counted in bytes: each rendering takes 37, with 32 for sixteen Cyrillic letters, and "false "
// takes 6.
static_assert(kResultLine.size() == 117);

inline std::string Repeat(std::string_view piece, int count) {
  std::string result;
  while (count-- > 0) result += piece;
  return result;
}

namespace platform {

// Lets GoogleTest show a text when a comparison fails.
inline void PrintTo(const Text& text, std::ostream* out) {
  *out << testing::PrintToString(std::string(text));
}

}  // namespace platform
