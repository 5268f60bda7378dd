/*
 * Checks ties, near-ties and decimals against a table, then the integer form under a changed
 * rounding mode and with values no 64-bit integer can hold.
 */
#include "game/core/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // With decimals the tie is judged after scaling: 0.125 to 2 places becomes 12.5, whose even
  // neighbour is 12, giving 0.12.
  const Case cases[] = {
      {0.5, 0, 0.0},   {1.5, 0, 2.0},   {2.5, 0, 2.0},   {3.5, 0, 4.0},  {-0.5, 0, 0.0},
      {-1.5, 0, -2.0}, {-2.5, 0, -2.0}, {2.4999, 0, 2.0}, {2.5001, 0, 3.0}, {75.6, 0, 76.0},
      {59.6, 0, 60.0}, {7.0, 0, 7.0},   {0.25, 1, 0.2},  {0.75, 1, 0.8}, {0.125, 2, 0.12},
      {-0.25, 1, -0.2}, {1.0, 1, 1.0},
      // A difference of two fills lands just off a tenth and still reads as that tenth.
      {0.4 - 0.3, 1, 0.1}, {0.7 - 0.6, 1, 0.1},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Rounding::HalfToEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(RoundingTest, WholeNumbersIgnoreTheRoundingModeAndSaturate) {
  const int mode = std::fegetround();
  // A rounding that followed the current mode would turn 12.5 into 13 here.
  std::fesetround(FE_UPWARD);
  EXPECT_EQ(Rounding::ToEvenInteger(12.5), 12);
  EXPECT_EQ(Rounding::ToEvenInteger(13.5), 14);
  EXPECT_EQ(Rounding::ToEvenInteger(-0.5), 0);
  // The mode belongs to the whole thread, so it is put back before later checks and tests run.
  std::fesetround(mode);
  EXPECT_EQ(Rounding::ToEvenInteger(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Rounding::ToEvenInteger(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Rounding::ToEvenInteger(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
