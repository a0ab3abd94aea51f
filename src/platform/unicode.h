// Character properties of Unicode 8.0.0, each looked up in constant time.
// Whatever a later version added counts as unassigned.

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/unicode_tables.h"

namespace platform::unicode {
namespace tables {

// A table stands for a long, repetitive array. The array is cut into blocks,
// each distinct block is stored once, and `index` tells which one comes where.
// All values past the end are zero.
template <typename Value, std::size_t kLength, std::size_t kBlockSize>
constexpr Value At(const std::uint8_t (&index)[kLength],
                   const Value (*blocks)[kBlockSize], std::size_t position) {
  const std::size_t block = position / kBlockSize;
  return block < kLength ? blocks[index[block]][position % kBlockSize] : 0;
}

}  // namespace tables

// Whether `c` is a letter, mark, number, punctuation character or symbol, or
// the space U+0020.
constexpr bool IsPrintable(char32_t c) {
  constexpr unsigned kWordBits = std::numeric_limits<std::uint32_t>::digits;
  const std::uint32_t word = tables::At(
      tables::kPrintableIndex, tables::kPrintableBlocks, c / kWordBits);
  return (word >> (c % kWordBits)) % 2 != 0;
}

// The simple (one-to-one) case mappings; `c` itself where it has none. Their
// tables hold the bits in which a character differs from its mapping.
constexpr char32_t ToLower(char32_t c) {
  return c ^ tables::At(tables::kLowerIndex, tables::kLowerBlocks, c);
}
constexpr char32_t ToUpper(char32_t c) {
  return c ^ tables::At(tables::kUpperIndex, tables::kUpperBlocks, c);
}

}  // namespace platform::unicode
