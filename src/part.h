// The record Part and its four operations.
//
// They are free functions so that a null pointer can be reported: a member call
// on one would be undefined behaviour. A null Part*, like exhausted memory,
// is a fatal error: a report on standard error, then exit status 2. Nothing
// else can fail, and nothing needs to be set up first.

#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text.h"

// A plain value: any Id and any bytes in Name are allowed. A copy is cheap
// however long the name, and does not see later changes to the original.
struct Part {
  std::int32_t Id = 0;
  platform::Text Name{};

  friend bool operator==(const Part&, const Part&) = default;
};

// Returns the Id in decimal, a space, and the Name in double quotes, with
// escapes for all that is not printable (platform/quote.h lists them).
//
//   String(Part{-7, "é\n\xff"})  // -7 "é\n\xff"
platform::Text String(Part part);
platform::Text String(const Part* part);

// Whether the Name begins with the bytes of `prefix`. Nothing is decoded or
// folded, so a prefix may end inside a character. The test allocates nothing;
// making a Text out of a string does, so keep one for a prefix used often.
bool HasPrefix(Part part, platform::Text prefix);
bool HasPrefix(const Part* part, platform::Text prefix);

// In String({}) or HasPrefix({0}, "") the braces look like a blank part but
// would make a null pointer, so such calls do not compile. Write Part{}.
platform::Text String(std::nullptr_t) = delete;
bool HasPrefix(std::nullptr_t, platform::Text prefix) = delete;

// Give the part its Name in lower or upper case, by the one-to-one mappings of
// Unicode 8.0.0 and with no regard to locale or context. If no character
// changes, the part keeps the very same text and nothing is allocated.
//
// Bytes that are not UTF-8 are kept before the first changed character, and
// each becomes U+FFFD after it: "\xff Z \xff" lowers to "\xff z \uFFFD".
void LowerCase(Part* part);
void UpperCase(Part* part);
