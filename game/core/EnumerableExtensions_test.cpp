/*
 * Pins single draws, weighted picks and shuffles by feeding scripted numbers wherever an exact
 * result matters. Seeded generators cover repeatability and distribution, and the default
 * entropy-seeded shuffle is only checked for giving differing orders. The final test turns to
 * CommonExt::Range, whose results follow the engine generator's seed and not the generator passed
 * in.
 */
#include "game/core/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "game/core/CommonExt.h"


namespace {

// Gives the scripted draws in order.
class ScriptedGenerator : public RandomGenerator {
 public:
  using RandomGenerator::Next;
  std::deque<int> ints;
  std::deque<double> doubles;
  // The upper bound is ignored, and front() on an empty deque is undefined, so a test must script
  // in-range offsets, one for each draw the tested code makes.
  int Next(int minInclusive, int) override {
    const int v = ints.front();
    ints.pop_front();
    return minInclusive + v;
  }
  double NextDouble() override {
    const double v = doubles.front();
    doubles.pop_front();
    return v;
  }
};

TEST(EnumerableExtensionsTest, RandomTakesTheDrawnPosition) {
  ScriptedGenerator g;
  g.ints = {2, 0};
  const std::list<std::string> words{"a", "b", "c"};
  // A list has no random access, so this also covers stepping forward: two steps from "a" reach
  // "c".
  EXPECT_EQ(EnumerableExtensions::Random(words, g), "c");
  EXPECT_EQ(EnumerableExtensions::Random(words, g), "a");
  // The emptiness check comes before the draw, so the used-up script is not touched.
  EXPECT_THROW(EnumerableExtensions::Random(std::vector<int>{}, g), std::out_of_range);
}

TEST(EnumerableExtensionsTest, RandomElementByWeightWalksTheRunningSum) {
  const std::vector<int> weights{1, 0, 3};
  auto weightOf = [](int w) { return static_cast<float>(w); };
  struct Case { double draw; int expectedIndex; };
  // total 4: r = 1 reaches the first element exactly; r = 2 lands in the third; r = 0 the first.
  for (const Case& c : {Case{0.25, 0}, Case{0.5, 2}, Case{0.0, 0}, Case{0.999, 2}}) {
    ScriptedGenerator g;
    g.doubles = {c.draw};
    // Draw 0.999 gives r = 3.996, beyond the running sums 1 and 1 and reached only by 4.
    std::vector<int> indexed{0, 1, 2};
    EXPECT_EQ(EnumerableExtensions::RandomElementByWeight(
                  indexed, [&](int i) { return weightOf(weights[static_cast<std::size_t>(i)]); }, g),
              c.expectedIndex)
        << c.draw;
  }
  // All weights 0 and r = 0: the first element reaches r at once.
  ScriptedGenerator g;
  g.doubles = {0.7};
  EXPECT_EQ(EnumerableExtensions::RandomElementByWeight(std::vector<int>{5, 6}, [](int) { return 0.0f; }, g), 5);
  EXPECT_THROW(EnumerableExtensions::RandomElementByWeight(std::vector<int>{}, weightOf, g), std::invalid_argument);
}

TEST(EnumerableExtensionsTest, WeightedDrawsFollowTheWeightsWithASeededGenerator) {
  RandomGenerator g(12345);
  int counts[3] = {0, 0, 0};
  const std::vector<int> items{0, 1, 2};
  const float weights[] = {1.0f, 0.0f, 3.0f};
  for (int i = 0; i < 4000; ++i) {
    ++counts[EnumerableExtensions::RandomElementByWeight(items, [&](int k) { return weights[k]; }, g)];
  }
  // A zero weight leaves the running sum unchanged, so an r that the first element did not reach
  // is not reached by the second either.
  EXPECT_EQ(counts[1], 0);
  // The expected share is 3 / 4. Over 4000 draws its standard deviation is about 0.007, so 0.03
  // leaves more than four of them.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(EnumerableExtensionsTest, ShuffledCopiesAndLeavesTheInputAlone) {
  const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
  RandomGenerator a(7), b(7);
  const auto first = EnumerableExtensions::Shuffled(input, a);
  EXPECT_EQ(first, EnumerableExtensions::Shuffled(input, b));  // seeded alike: the same order
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), input.begin()));
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // The swap walk: n from 8 down to 2 exchanges n-1 with the draw.
  ScriptedGenerator scripted;
  // Eight elements take seven draws. Each 0 swaps the front with the end of the shrinking range: 1
  // goes last, then 8 lands before it, then 7, until 2 is left in front.
  scripted.ints = {0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(EnumerableExtensions::Shuffled(input, scripted), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));

  EXPECT_TRUE(EnumerableExtensions::Shuffled(std::vector<int>{}).empty());
  EXPECT_EQ(EnumerableExtensions::Shuffled(std::vector<int>{9}), (std::vector<int>{9}));
}

TEST(EnumerableExtensionsTest, ShuffledCallsInQuickSuccessionDiffer) {
  std::vector<int> input(32);
  for (int i = 0; i < 32; ++i) input[static_cast<std::size_t>(i)] = i;
  // With entropy seeding, 32! orders make two equal results practically impossible.
  EXPECT_NE(EnumerableExtensions::Shuffled(input), EnumerableExtensions::Shuffled(input));
}

TEST(CommonExtTest, RangeDrawsFromTheEngineGeneratorNotTheArgument) {
  RandomGenerator one(1), two(2);
  // Seeding the engine generator alike before both rounds must give equal values although the
  // arguments are seeded differently.
  engine::Random::Seed(99);
  const int i1 = CommonExt::Range(one, 0, 1000000);
  const float f1 = CommonExt::Range(one, 0.0f, 1.0f);
  engine::Random::Seed(99);
  EXPECT_EQ(CommonExt::Range(two, 0, 1000000), i1);
  EXPECT_EQ(CommonExt::Range(two, 0.0f, 1.0f), f1);
}

}  // namespace
