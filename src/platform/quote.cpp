/*
 * Turns any bytes into a quoted, printable form. AppendQuoted copies the longest stretch that
 * needs no escape, escapes the one unit that ended it, and repeats until the text is used up. The
 * helpers choose and write the escapes, straight into the caller's builder.
 */
#include "platform/quote.h"

#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr char32_t kLastOfFourDigits = 0xFFFF;

// Writes the highest digit first: for 0x1b and two digits, a shift by 4 gives 1 and a shift by 0
// gives b.
void AppendHex(TextBuilder& out, std::string_view prefix, char32_t value,
               int digits) {
  constexpr std::u32string_view kDigits = U"0123456789abcdef";
  constexpr int kDigitBits = 4;
  out.Append(prefix);
  while (digits-- > 0) {
    out.AppendCharacter(
        kDigits[(value >> (digits * kDigitBits)) % kDigits.size()]);
  }
}

void AppendEscape(TextBuilder& out, char32_t c) {
  // clang-format off
  switch (c) {
    case '"':  return out.Append(R"(\")");
    case '\\': return out.Append(R"(\\)");
    case '\a': return out.Append(R"(\a)");
    case '\b': return out.Append(R"(\b)");
    case '\t': return out.Append(R"(\t)");
    case '\n': return out.Append(R"(\n)");
    case '\v': return out.Append(R"(\v)");
    case '\f': return out.Append(R"(\f)");
    case '\r': return out.Append(R"(\r)");
  }
  // clang-format on
  if (c < ' ') return AppendHex(out, R"(\x)", c, 2);
  if (c <= kLastOfFourDigits) return AppendHex(out, R"(\u)", c, 4);
  return AppendHex(out, R"(\U)", c, 8);
}

}  // namespace

void AppendQuoted(TextBuilder& out, std::string_view text) {
  // U+FFFD is itself printable, so an invalid byte, which decodes to it, must be ruled out
  // separately.
  const auto needsNoEscape = [](utf8::Unit unit) {
    return unicode::IsPrintable(unit.character) && unit.character != '"' &&
           unit.character != '\\' && !unit.IsInvalidByte();
  };

  out.Append("\"");
  while (true) {
    const std::string_view plain = utf8::TakeWhile(text, needsNoEscape);
    out.Append(plain);
    text.remove_prefix(plain.size());
    if (text.empty()) break;

    const utf8::Unit unit = utf8::Decode(text);
    if (unit.IsInvalidByte()) {
      // Takes the byte from the text, as `unit.character` is only U+FFFD here.
      AppendHex(out, R"(\x)", static_cast<unsigned char>(text.front()), 2);
    } else {
      AppendEscape(out, unit.character);
    }
    text.remove_prefix(unit.size);
  }
  out.Append("\"");
}

}  // namespace platform
