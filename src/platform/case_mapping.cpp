#include "platform/case_mapping.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/text_builder.h"
#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// The same as Map(c). The characters of one and two bytes, among them nearly
// all letters in daily use that have a case, take one look-up instead of two.
template <char32_t Map(char32_t)>
char32_t MapQuickly(char32_t c) {
  static constexpr auto kMapped = [] {
    std::array<char16_t, 0x800> mapped{};
    for (char32_t i = 0; i < mapped.size(); ++i) {
      mapped[i] = static_cast<char16_t>(Map(i));
    }
    return mapped;
  }();
  return c < kMapped.size() ? kMapped[c] : Map(c);
}

template <char32_t Map(char32_t)>
Text MapCharacters(const Text& text) {
  const std::string_view bytes = text;
  const std::string_view unchanged =
      utf8::TakeWhile(bytes, [](utf8::Unit unit) {
        return MapQuickly<Map>(unit.character) == unit.character;
      });
  if (unchanged.size() == bytes.size()) return text;

  TextBuilder out(bytes.size());
  out.Append(unchanged);
  utf8::TakeWhile(bytes.substr(unchanged.size()), [&out](utf8::Unit unit) {
    out.AppendCharacter(MapQuickly<Map>(unit.character));
    return true;
  });
  return std::move(out).Finish();
}

}  // namespace

Text ToLower(const Text& text) { return MapCharacters<unicode::ToLower>(text); }
Text ToUpper(const Text& text) { return MapCharacters<unicode::ToUpper>(text); }

}  // namespace platform
