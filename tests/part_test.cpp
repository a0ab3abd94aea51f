#include "part.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "heap.h"
#include "support.h"

namespace {

using platform::Text;
using namespace std::literals;

static_assert(std::is_aggregate_v<Part>);

// Braces must not pass for a null pointer. `Rest`, the further arguments, makes
// this a template: only there does a refused call yield false, not an error.
template <typename... Rest>
constexpr bool kTakesBlankBraces =
    requires(Rest... rest) { String({}, rest...); } ||
    requires(Rest... rest) { String({0}, rest...); } ||
    requires(Rest... rest) { HasPrefix({}, rest...); } ||
    requires(Rest... rest) { HasPrefix({0}, rest...); };
static_assert(!kTakesBlankBraces<>);
static_assert(!kTakesBlankBraces<Text>);

TEST(Part, IsEqualWhenIdAndEveryByteOfNameAre) {
  const Part part{1, "a\0b"s};
  EXPECT_TRUE(part == (Part{1, "a\0b"s}));
  EXPECT_FALSE(part == (Part{2, "a\0b"s}));
  EXPECT_FALSE(part == (Part{1, "a\0c"s}));
  EXPECT_FALSE(part == (Part{1, "a"}));
  EXPECT_TRUE(Part{} == (Part{0, ""}));
}

TEST(Part, OwnsItsName) {
  std::string source = "bolt";
  const Part part{1, source};
  source[0] = 'c';
  EXPECT_EQ(part.Name, "bolt");
}

TEST(String, RendersEveryIdInBothForms) {
  const std::pair<Part, Text> cases[] = {
      {{}, R"(0 "")"},
      {{-7, ""}, R"(-7 "")"},
      {{5, "программирование"}, R"(5 "программирование")"},
      {{INT32_MAX, "a"}, R"(2147483647 "a")"},
      {{INT32_MIN, "a"}, R"(-2147483648 "a")"},
  };
  for (const auto& [part, rendering] : cases) {
    EXPECT_EQ(String(part), rendering);
    EXPECT_EQ(String(&part), rendering);
  }
}

TEST(String, QuotesAnyBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(a"b\c' %q)", R"(a\"b\\c' %q)"},
      {"\0\a\b\t\n\v\f\r\x1b\x1f\x7f"s, R"(\x00\a\b\t\n\v\f\r\x1b\x1f\u007f)"},
      {"\u0080\u00a0\u00ad\u2028\ufeff", R"(\u0080\u00a0\u00ad\u2028\ufeff)"},
      {"\ue000\uffff\U000e0001\U0010ffff",
       R"(\ue000\uffff\U000e0001\U0010ffff)"},
      {"é漢\ufffd😀", "é漢\ufffd😀"},
      // Assigned by Unicode 8.0.0, and after it.
      {"\u20be", "\u20be"},
      {"\u20bf\U0001f920", R"(\u20bf\U0001f920)"},
      // Bytes that begin no sequence.
      {"\x80\xbf\xbf\xfe\xff", R"(\x80\xbf\xbf\xfe\xff)"},
      {"\xf8\x90\x80\x80", R"(\xf8\x90\x80\x80)"},
      // The highest overlong form of each size.
      {"\xc1\xbf", R"(\xc1\xbf)"},
      {"\xe0\x9f\xbf", R"(\xe0\x9f\xbf)"},
      {"\xf0\x8f\xbf\xbf", R"(\xf0\x8f\xbf\xbf)"},
      // The first and last surrogate, and U+110000.
      {"\xed\xa0\x80\xed\xbf\xbf", R"(\xed\xa0\x80\xed\xbf\xbf)"},
      {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
      // Cut short by the end, and by a byte that is then judged afresh.
      {"\xc3", R"(\xc3)"},
      {"\xe4\xb8", R"(\xe4\xb8)"},
      {"\xf0\x9f\x98", R"(\xf0\x9f\x98)"},
      {"\xe4\xb8Z", R"(\xe4\xb8Z)"},
      {"\xc3\xc3\xa9", R"(\xc3é)"},
      {"\xc3\xc0", R"(\xc3\xc0)"},
      // Far longer when quoted.
      {Repeat("\x7fя", 1000), Repeat(R"(\u007fя)", 1000)},
      // One plain stretch that needs more room than doubling gives.
      {Repeat("\x7f", 100) + Repeat("z", 5000),
       Repeat(R"(\u007f)", 100) + Repeat("z", 5000)},
  };
  for (const auto& [name, quoted] : cases) {
    EXPECT_EQ(String(Part{1, name}), "1 \"" + quoted + '"');
  }
}

TEST(HasPrefix, ComparesBytesInBothForms) {
  const struct {
    Text name;
    Text prefix;
    bool expected;
  } cases[] = {
      {{}, {}, true},
      {"", "a", false},
      {"nut", "", true},
      {"nut", "nut", true},
      {"nut", "nut\0"s, false},
      {"nut", "ut", false},
      {"пр", "\xd0", true},
      {"пр", "П", false},
      {"e\u0301", "é", false},
      {"\xff\xfe", "\xff", true},
      {"a\0bc"s, "a\0b"s, true},
      {"a\0bc"s, "a\0c"s, false},
  };
  for (const auto& [name, prefix, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(name, prefix)));
    const Part part{1, name};
    EXPECT_EQ(HasPrefix(part, prefix), expected);
    EXPECT_EQ(HasPrefix(&part, prefix), expected);
  }
}

TEST(HasPrefix, AllocatesNothing) {
  const Part part{1, Repeat("long", 1000)};
  const Text prefix = Repeat("long", 999);
  const std::size_t before = heap::BytesAllocated();
  EXPECT_TRUE(HasPrefix(part, prefix));
  EXPECT_TRUE(HasPrefix(&part, prefix));
  EXPECT_EQ(heap::BytesAllocated(), before);
}

}  // namespace
