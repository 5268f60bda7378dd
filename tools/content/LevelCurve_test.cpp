/*
 * Pins the curve at the levels where it changes, then feeds Check small level lists that each
 * break one rule, and compares Table's output to the character. The lists for Check start from one
 * that passes, so a message can be traced to the level that was changed.
 */
#include "tools/content/LevelCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelCurve, TheWheelGrowsWithEasierLevelsSprinkledIn) {
  struct Case {
    int level;
    int wheel;  // with easier levels taken off
    bool easier;
    int words;
  };
  // Most cases sit on either side of a step. Level 90 is both the first with a 6-letter wheel and
  // an easier one, so it expects 5, and 6 letters first show at 91.
  const Case cases[] = {
      {1, 3, false, 3},     {2, 4, false, 3},   {3, 4, false, 3},     {10, 4, false, 3},   {12, 3, true, 2},
      {13, 4, false, 3},    {24, 3, true, 2},   {25, 5, false, 4},    {30, 4, true, 3},    {89, 5, false, 4},
      {90, 5, true, 3},     {91, 6, false, 4},  {279, 6, false, 6},   {280, 7, false, 6},  {300, 6, true, 5},
      {699, 7, false, 8},   {700, 8, false, 8}, {1300, 9, false, 10}, {1302, 8, true, 9},  {1999, 9, false, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(LevelCurve::Easier(c.level), c.easier);
    EXPECT_EQ(LevelCurve::Wheel(c.level), c.wheel);
    EXPECT_EQ(LevelCurve::Words(c.level), c.words);
  }
}

TEST(LevelCurve, CheckFindsAWrongWheelAndARepeatedShape) {
  auto shape = [](int wheel, std::vector<std::vector<int>> lines) { return LevelShape{wheel, std::move(lines)}; };
  const std::vector<LevelShape> good = {shape(3, {{3, 3}}), shape(4, {{4, 4}}), shape(4, {{3}, {4}})};
  EXPECT_EQ(LevelCurve::Check(good), "");

  std::vector<LevelShape> flat = good;
  flat[2] = shape(3, {{3, 3, 3}});
  EXPECT_NE(LevelCurve::Check(flat).find("slot level 3 has a wheel of 3 letters, the curve 4"), std::string::npos);

  // With each pair swapped, level 1 comes right before level 4.
  std::vector<LevelShape> swapped = good;
  // The new level differs in shape from level 3 before it and from level 1, so the list still
  // passes.
  swapped.push_back(shape(4, {{3, 3}, {4}}));
  EXPECT_EQ(LevelCurve::Check(swapped), "");
  // The wheels stay 3 and 4 as the curve wants, so only the equal rows can be reported.
  swapped[0] = shape(3, {{3, 3, 3}});
  swapped[3] = shape(4, {{3, 3, 3}});
  EXPECT_NE(LevelCurve::Check(swapped).find("slot levels 1 and 4 have the same shape (consecutive with each pair swapped)"),
            std::string::npos);

  std::vector<LevelShape> repeated = good;
  // The copy brings a wheel of 4 along, which is also right for level 3, so Check gets as far as
  // comparing shapes.
  repeated[2] = repeated[1];
  EXPECT_NE(LevelCurve::Check(repeated).find("slot levels 2 and 3 have the same shape"), std::string::npos);
}

TEST(LevelCurve, TheTableSumsUpRangesOfLevels) {
  // EN's levels 2 to 4 have 4, 2 and 3 words, a mean of 3.0. FI has no level past 2, so its cell
  // under "2-4" is level 2 alone.
  const std::vector<LevelShape> en = {{3, {{3, 3}}}, {4, {{3, 3, 3}, {4}}}, {4, {{3}, {4}}}, {4, {{3, 3}, {4}}}};
  const std::vector<LevelShape> fi = {{3, {{3, 3, 3}}}, {4, {{4}}}};
  EXPECT_EQ(LevelCurve::Table({{"EN", en}, {"FI", fi}}),
            "levels | 1-1        | 2-4       \n"
            "EN     | 3-3L 2.0   | 4-4L 3.0  \n"
            "FI     | 3-3L 3.0   | 4-4L 1.0  \n");
}

}  // namespace
