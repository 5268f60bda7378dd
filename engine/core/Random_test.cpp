/*
 * Checks that reseeding repeats a mixed sequence of integer and float draws, and that ranges keep
 * their bounds, empty and reversed ones included.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SeedRepeatsAndRangesKeepTheirBounds) {
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 20; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
    return v;
  };
  Random::Seed(7);
  const auto first = draw();
  Random::Seed(7);
  EXPECT_EQ(draw(), first);

  // The range has five values, so 2000 draws miss a given end with a chance of about 0.8^2000.
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 3);
    sawLow |= r == -2;
    sawHigh |= r == 2;
    const float f = Random::Range(1.5f, -0.5f);
    ASSERT_GE(f, -0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace engine
