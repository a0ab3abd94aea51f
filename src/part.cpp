/*
 * Writes a part out as text, tests how its name begins and changes the name's case. The pointer
 * forms of String and HasPrefix stop on null, then hand a copy to the value forms. The case
 * functions store a new text through the pointer.
 */
#include "part.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/case_mapping.h"
#include "platform/fatal.h"
#include "platform/quote.h"
#include "platform/text_builder.h"

using platform::Text;

Text String(Part part) {
  // Has room for the longest 32-bit number, so to_chars cannot fail.
  char id[sizeof "-2147483648"];
  char* const idEnd = std::to_chars(std::begin(id), std::end(id), part.Id).ptr;
  const std::string_view name = part.Name;

  // Suffices when nothing is escaped; escapes may make the builder grow.
  platform::TextBuilder out(sizeof id + name.size() + sizeof R"( "")");
  out.Append({id, idEnd});
  out.Append(" ");
  platform::AppendQuoted(out, name);
  return std::move(out).Finish();
}

Text String(const Part* part) {
  if (part == nullptr) {
    platform::Panic(
        "value method main.Part.String called using nil *Part pointer");
  }
  return String(*part);
}

bool HasPrefix(Part part, Text prefix) {
  return std::string_view(part.Name).starts_with(prefix);
}

bool HasPrefix(const Part* part, Text prefix) {
  if (part == nullptr) {
    platform::Panic(
        "value method main.Part.HasPrefix called using nil *Part pointer");
  }
  return HasPrefix(*part, prefix);
}

void LowerCase(Part* part) {
  if (part == nullptr) platform::PanicNullWrite();
  part->Name = platform::ToLower(part->Name);
}

void UpperCase(Part* part) {
  if (part == nullptr) platform::PanicNullWrite();
  part->Name = platform::ToUpper(part->Name);
}
