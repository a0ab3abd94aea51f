// Holds the operations against ICU for every code point, and so the tables, the
// decoder and the encoder. ICU knows a later Unicode; what came after 8.0 is
// cut away by its age.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <string>

#include "part.h"
#include "support.h"

namespace {

bool IsAssigned(UChar32 c) {
  UVersionInfo age;
  u_charAge(c, age);
  return age[0] != 0 && age[0] <= 8;
}

bool IsPrintable(UChar32 c) {
  constexpr auto kCategories =
      U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
  return c == ' ' || (IsAssigned(c) && (U_GET_GC_MASK(c) & kCategories) != 0);
}

UChar32 Mapped(UChar32 (*map)(UChar32), UChar32 c) {
  return IsAssigned(c) && IsAssigned(map(c)) ? map(c) : c;
}

std::string Utf8(UChar32 c) {
  std::string bytes;
  return icu::UnicodeString(c).toUTF8String(bytes);
}

TEST(Unicode, EveryCodePointIsAsInVersion8) {
  int printable = 0;
  int lowered = 0;
  int uppered = 0;
  for (UChar32 c = 0; c <= UCHAR_MAX_VALUE; ++c) {
    if (U_IS_SURROGATE(c)) continue;
    const std::string bytes = Utf8(c);

    const bool copied = String(Part{0, bytes}) == "0 \"" + bytes + '"';
    ASSERT_EQ(copied, IsPrintable(c) && c != '"' && c != '\\') << c;
    printable += static_cast<int>(IsPrintable(c));

    // The letter in front changes, so that `c` is encoded even if it does not.
    const UChar32 lower = Mapped(u_tolower, c);
    Part part{0, "Z" + bytes};
    LowerCase(&part);
    ASSERT_EQ(part.Name, "z" + Utf8(lower)) << c;
    lowered += static_cast<int>(lower != c);

    const UChar32 upper = Mapped(u_toupper, c);
    part.Name = "z" + bytes;
    UpperCase(&part);
    ASSERT_EQ(part.Name, "Z" + Utf8(upper)) << c;
    uppered += static_cast<int>(upper != c);
  }
  EXPECT_EQ(printable, 120'504);
  EXPECT_EQ(lowered, 1'233);
  EXPECT_EQ(uppered, 1'241);
}

}  // namespace
