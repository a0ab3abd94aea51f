// Reading and writing UTF-8. Any bytes can be read: they fall into units, each
// either a well-formed sequence or one invalid byte.

#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::size_t kMaxSequenceSize = 4;

struct Unit {
  char32_t character;  // U+FFFD for an invalid byte
  std::size_t size;    // in bytes

  // Tells an invalid byte from a well-formed U+FFFD, which has three bytes.
  constexpr bool IsInvalidByte() const {
    return character == kReplacementCharacter && size == 1;
  }
};

namespace internal {

// The first byte of a sequence is the tag for its size plus the character's
// top bits. Each further byte is the continuation tag plus six more.
inline constexpr char32_t kContinuationTag = 0b1000'0000;
inline constexpr char32_t kTwoByteTag = 0b1100'0000;
inline constexpr char32_t kThreeByteTag = 0b1110'0000;
inline constexpr char32_t kFourByteTag = 0b1111'0000;
inline constexpr char32_t kContinuationMask = 0b0011'1111;
inline constexpr std::size_t kContinuationBits = 6;

inline constexpr char32_t kFirstOfTwoBytes = 0x80;
inline constexpr char32_t kFirstOfThreeBytes = 0x800;
inline constexpr char32_t kFirstOfFourBytes = 0x10000;
inline constexpr char32_t kFirstSurrogate = 0xD800;
inline constexpr char32_t kLastSurrogate = 0xDFFF;
inline constexpr char32_t kLastCharacter = 0x10FFFF;

inline constexpr Unit kInvalidByte{kReplacementCharacter, 1};

// Reads a sequence of `kSize` bytes whose first byte carries `topBits`. A
// character below `first` has a shorter form, so this one is overlong.
template <std::size_t kSize>
constexpr Unit DecodeSequence(std::string_view text, char32_t topBits,
                              char32_t first) {
  if (text.size() < kSize) return kInvalidByte;
  char32_t c = topBits;
  for (std::size_t i = 1; i < kSize; ++i) {
    const char32_t bits =
        static_cast<unsigned char>(text[i]) ^ kContinuationTag;
    if (bits > kContinuationMask) return kInvalidByte;
    c = c << kContinuationBits | bits;
  }
  const bool isSurrogate = c >= kFirstSurrogate && c <= kLastSurrogate;
  if (c < first || c > kLastCharacter || isSurrogate) return kInvalidByte;
  return {c, kSize};
}

template <std::size_t kSize>
constexpr char* EncodeSequence(char32_t c, char32_t tag, char* out) {
  for (std::size_t i = kSize - 1; i > 0; --i) {
    out[i] = static_cast<char>(kContinuationTag | (c & kContinuationMask));
    c >>= kContinuationBits;
  }
  out[0] = static_cast<char>(tag | c);
  return out + kSize;
}

}  // namespace internal

// Returns the first unit of `text`, which must not be empty. Overlong forms,
// surrogates, values above U+10FFFF and sequences cut short are not
// well-formed: their first byte is a unit on its own.
//
// Left to itself, GCC would make this a call for every character of a text.
[[gnu::always_inline]] constexpr Unit Decode(std::string_view text) {
  using namespace internal;
  const char32_t lead = static_cast<unsigned char>(text.front());
  if (lead < kContinuationTag) return {lead, 1};
  if (lead < kTwoByteTag) return kInvalidByte;
  if (lead < kThreeByteTag) {
    return DecodeSequence<2>(text, lead - kTwoByteTag, kFirstOfTwoBytes);
  }
  if (lead < kFourByteTag) {
    return DecodeSequence<3>(text, lead - kThreeByteTag, kFirstOfThreeBytes);
  }
  return DecodeSequence<4>(text, lead - kFourByteTag, kFirstOfFourBytes);
}

// Writes the Unicode scalar value `c` to `out`, which has room for
// kMaxSequenceSize bytes, and returns the end of what it wrote.
constexpr char* Encode(char32_t c, char* out) {
  using namespace internal;
  if (c < kFirstOfTwoBytes) return EncodeSequence<1>(c, 0, out);
  if (c < kFirstOfThreeBytes) return EncodeSequence<2>(c, kTwoByteTag, out);
  if (c < kFirstOfFourBytes) return EncodeSequence<3>(c, kThreeByteTag, out);
  return EncodeSequence<4>(c, kFourByteTag, out);
}

// Hands the units of `text` to `accept` in turn until it returns false, and
// returns the stretch that it accepted.
//
//   TakeWhile("aé b", [](Unit u) { return u.character != ' '; })  // "aé"
template <typename Accept>
constexpr std::string_view TakeWhile(std::string_view text, Accept accept) {
  const char* const end = text.data() + text.size();
  const char* next = text.data();
  while (next != end) {
    const Unit unit = Decode({next, end});
    if (!accept(unit)) break;
    next += unit.size;
  }
  return {text.data(), next};
}

}  // namespace platform::utf8
