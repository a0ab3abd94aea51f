#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <regex>
#include <string>

#include "heap.h"
#include "part.h"

namespace {

// Matches a whole report. GoogleTest's own patterns differ between systems.
struct IsReport {
  using is_gtest_matcher = void;

  bool MatchAndExplain(const std::string& report, std::ostream* /*why*/) const {
    const std::string trace = "(0x[1-9a-f][0-9a-f]*\n){3,}";
    return std::regex_match(
        report, std::regex(head + "\nthread 1 \\[running\\]:\n" + trace));
  }
  void DescribeTo(std::ostream* out) const { *out << head << "and a trace"; }
  static void DescribeNegationTo(std::ostream* out) { *out << "no report"; }

  std::string head;
};

// The action runs without a heap, and anything on standard output would show up
// in the report and spoil it.
void ExpectFatal(const std::function<void()>& action, const std::string& head) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        heap::Exhaust();
        action();
      },
      testing::ExitedWithCode(2), IsReport{head});
}

TEST(FatalDeathTest, ReadingThroughNullNamesTheOperation) {
  constexpr const Part* kNull = nullptr;
  ExpectFatal([] { String(kNull); },
              "panic: value method main\\.Part\\.String "
              "called using nil \\*Part pointer\n");
  ExpectFatal([] { HasPrefix(kNull, {}); },
              "panic: value method main\\.Part\\.HasPrefix "
              "called using nil \\*Part pointer\n");
}

TEST(FatalDeathTest, WritingThroughNullIsAFault) {
  // The failing instruction is also the innermost frame.
  const std::string head =
      "panic: runtime error: "
      "invalid memory address or nil pointer dereference\n"
      "\\[signal 0xc0000005 code=0x1 addr=0x0 pc=(0x[0-9a-f]+)\\]\n"
      "(?=\n.*\n\\1\n)";
  ExpectFatal([] { LowerCase(nullptr); }, head);
  ExpectFatal([] { UpperCase(nullptr); }, head);
}

TEST(FatalDeathTest, ExhaustedMemoryIsReported) {
  const std::string head = "fatal error: out of memory\n";
  Part part{1, "Nut"};
  ExpectFatal([&] { part.Name = "Bolt"; }, head);
  ExpectFatal([&] { String(part); }, head);
  ExpectFatal([&] { LowerCase(&part); }, head);
}

}  // namespace
