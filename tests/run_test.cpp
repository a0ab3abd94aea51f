/*
 * Captures the line Run prints; true for a name with a capital W shows that lowering precedes the
 * prefix test.
 */
#include "run.h"

#include <gtest/gtest.h>

#include "support.h"

namespace {

TEST(Run, RendersBeforeLowerCasingAndTestsAndPrintsAfterIt) {
  Part part{-3, "Wheel\tЯ"};
  testing::internal::CaptureStdout();
  ::Run(part);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            R"(-3 "Wheel\tЯ" -3 "Wheel\tЯ" true -3 "wheel\tя")"
            "\n");
  EXPECT_EQ(part.Name, "wheel\tя");
}

}  // namespace
