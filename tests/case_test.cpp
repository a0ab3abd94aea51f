/*
 * Checks LowerCase and UpperCase on several scripts, on invalid UTF-8 and on their use of memory.
 * ExpectMappings gives each operation a fresh part, since both change the name in place. The last
 * two tests compare heap::BytesAllocated before and after the call, so nothing else may allocate
 * between the readings.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "heap.h"
#include "part.h"
#include "support.h"

namespace {

using platform::Text;
using namespace std::literals;

struct Mapping {
  Text name;
  Text lower;
  Text upper;
};

void ExpectMappings(std::initializer_list<Mapping> mappings) {
  for (const auto& [name, lower, upper] : mappings) {
    Part lowered{7, name};
    LowerCase(&lowered);
    EXPECT_EQ(lowered.Name, lower);

    Part uppered{7, name};
    UpperCase(&uppered);
    EXPECT_EQ(uppered.Name, upper);
  }
}

// No neighbour or word end counts: a final Σ lowers to σ, not ς, and ß stays ß in upper case
// rather than becoming SS.
TEST(Case, MapsEachCharacterOnItsOwn) {
  ExpectMappings({
      {{}, "", ""},
      {"Hello,\0 World 42"s, "hello,\0 world 42"s, "HELLO,\0 WORLD 42"s},
      {"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
      {"Программа", "программа", "ПРОГРАММА"},
      {"ΟΔΟΣ ς", "οδοσ ς", "ΟΔΟΣ Σ"},
      {"ßẞﬁᾳ", "ßßﬁᾳ", "ßẞﬁᾼ"},
      {"ǅⅫ\U00010400", "ǆⅻ\U00010428", "ǄⅫ\U00010400"},
      // Cherokee got its cases in Unicode 8.0.0; the others got theirs later.
      {"\u13a0\uab70", "\uab70\uab70", "\u13a0\u13a0"},
      {"\u10d0\u026a\U000104b0", "\u10d0\u026a\U000104b0",
       "\u10d0\u026a\U000104b0"},
      // The size in bytes shrinks or grows.
      {"İı\u212aſ", "iıkſ", "İI\u212aS"},
      {Repeat("Ⱥȿ", 1000), Repeat("ⱥȿ", 1000), Repeat("ȺⱾ", 1000)},
  });
}

// Lowering "\xffZz\xfe" first changes Z, so \xff before it stays raw while \xfe after it becomes
// U+FFFD.
TEST(Case, ReplacesInvalidBytesOnlyAfterTheFirstChange) {
  ExpectMappings({
      {"Z\xffz", "z\ufffdz", "Z\xffZ"},
      {"\xffZz\xfe", "\xffzz\ufffd", "\xffZZ\ufffd"},
      {"Z\xe0\xa0", "z\ufffd\ufffd", "Z\xe0\xa0"},
      {"z\xc0\x80\ufffd", "z\xc0\x80\ufffd", "Z\ufffd\ufffd\ufffd"},
      {"Z" + Repeat("\x80", 1000), "z" + Repeat("\ufffd", 1000),
       "Z" + Repeat("\x80", 1000)},
  });
}

TEST(Case, LeavesTheIdAndEarlierCopiesAlone) {
  Part part{7, "Nut"};
  const Part copy = part;
  UpperCase(&part);
  EXPECT_EQ(String(&part), R"(7 "NUT")");
  LowerCase(&part);
  EXPECT_EQ(String(&part), R"(7 "nut")");
  EXPECT_EQ(String(copy), R"(7 "Nut")");
}

// The \xff in each piece would become U+FFFD if an unchanged name were rebuilt.
TEST(Case, KeepsTheVerySameTextWhenNothingChanges) {
  for (const auto& [operation, piece] :
       {std::pair{&LowerCase, "zя\xff"}, std::pair{&UpperCase, "ZЯ\xff"}}) {
    Part part{1, Repeat(piece, 1000)};
    const void* const bytes = std::string_view(part.Name).data();
    const std::size_t before = heap::BytesAllocated();
    operation(&part);
    EXPECT_EQ(heap::BytesAllocated(), before);
    EXPECT_EQ(std::string_view(part.Name).data(), bytes);
  }
}

TEST(Case, BuildsAChangedNameWithoutASecondCopy) {
  constexpr std::size_t kSize = 10'000;
  Part part{1, std::string(kSize, 'z')};
  const std::size_t before = heap::BytesAllocated();
  UpperCase(&part);
  const std::size_t allocated = heap::BytesAllocated() - before;
  EXPECT_GE(allocated, kSize);
  // Z takes one byte like z, so the result needs 10,000 bytes; a second copy would reach 20,000.
  EXPECT_LT(allocated, 2 * kSize);
}

}  // namespace
