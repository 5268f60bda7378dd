#include "game/ui/InGameProgressService.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/content/WorldTourData.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuChromeFixture_test.h"

namespace {

using Type = ProgressItemType;

std::vector<Type> TypesOf(const std::vector<ProgressItemModel>& models) {
  std::vector<Type> types;
  for (const auto& m : models) types.push_back(m.Type);
  return types;
}

TEST(ProgressPathTypes, EachLevelHasItsToDosInPathOrder) {
  WorldTourData::Configure();
  // Countries begin at 1, 16, 36, ...; locations every five levels; 1,095 is the tour's last level.
  const std::vector<int> countries = {1, 16, 36};
  auto withQuestion = [](int level) { return level == 8 || level == 3; };
  struct Case {
    int level;
    std::vector<Type> types;
  };
  const std::vector<Case> cases = {
      {1, {Type::Normal}},                          // the first level, never a change
      {2, {Type::Normal}},
      {3, {Type::GrammarQuiz, Type::Normal}},       // 3 mod 5 = 3 with a question
      {4, {Type::MiniGame, Type::Normal}},          // 4 mod 5 = 4
      {6, {Type::LocationChange}},                  // a location's first level
      {8, {Type::GrammarQuiz, Type::Normal}},
      {9, {Type::MiniGame, Type::Normal}},
      {13, {Type::Normal}},                         // 13 mod 5 = 3 without a question
      {16, {Type::CountryChange}},                  // a country's first level
      {36, {Type::CountryChange}},
      {1091, {Type::LocationChange}},
      {1094, {Type::MiniGame, Type::Normal}},
      {1096, {Type::Normal}},                       // past the tour: no more location changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const auto models = InGameProgressService::GetProgressItemTypes(c.level, 7, countries, withQuestion);
    EXPECT_EQ(TypesOf(models), c.types);
    for (std::size_t i = 0; i < models.size(); ++i) {
      EXPECT_EQ(models[i].Level, c.level);
      EXPECT_EQ(models[i].Idx, 7 + static_cast<int>(i));
    }
  }
}

TEST(ProgressPathTypes, TheCurrentTypeIsTheFirstNotActedInPriorityOrder) {
  struct Case {
    std::vector<Type> types, acted;
    Type current;
  };
  const std::vector<Case> cases = {
      {{Type::MiniGame, Type::Normal}, {}, Type::MiniGame},
      {{Type::MiniGame, Type::Normal}, {Type::MiniGame}, Type::Normal},
      {{Type::GrammarQuiz, Type::Normal}, {}, Type::GrammarQuiz},
      {{Type::CountryChange}, {}, Type::CountryChange},
      {{Type::CountryChange}, {Type::Gift, Type::CountryChange}, Type::CountryChange},
      {{Type::LocationChange}, {Type::LocationChange}, Type::LocationChange},
      {{}, {}, Type::None},
  };
  for (const Case& c : cases) EXPECT_EQ(InGameProgressService::GetCurrentModel(c.types, c.acted), c.current);
}

class ProgressPathTest : public MenuChromeFixture, public ::testing::Test {
 protected:
  explicit ProgressPathTest(int level = 9) : MenuChromeFixture(level) {}

  std::vector<int> Levels() {
    std::vector<int> levels;
    for (ProgressItem* node : Path().Items()) levels.push_back(node->Level);
    return levels;
  }
};

TEST_F(ProgressPathTest, ShowsTheNodeBeforeTheCurrentOneAndElevenAheadAndMovesOnAfterTheMiniGame) {
  app.AdvanceTime(0.1);
  ASSERT_TRUE(Path().current());
  EXPECT_EQ(Path().current()->ItemType, Type::MiniGame);
  EXPECT_EQ(Path().current()->Level, 9);
  EXPECT_EQ(Path().Items().size(), 13u);
  EXPECT_EQ(Levels().front(), 8);
  EXPECT_FALSE(Path().Items().front()->IsCurrent);
  EXPECT_TRUE(Path().Items().front()->IsPassed);

  // Once the mini game was played, the level's own node is current.
  ProgressItem::AddActed(Type::MiniGame, 9);
  ProgressItem::AddActed(Type::MiniGame, 9);
  EXPECT_EQ(ProgressItem::ActedList(9), std::vector<Type>{Type::MiniGame});
  Path().Move();
  ASSERT_TRUE(Path().current());
  EXPECT_EQ(Path().current()->ItemType, Type::Normal);
  EXPECT_EQ(Path().current()->Level, 9);
  app.AdvanceTime(3.5);
  EXPECT_TRUE(Path().Items()[1]->IsPassed);  // the mini game's node
  // The last passed node (the mini game's, centred at 80.46 + 26 + 145.97 / 2 before it shrank) has
  // scrolled to 70 units into the strip.
  EXPECT_NEAR(Path().progressTransform->localPosition().x, 70.f - (80.46f + 26.f + 145.97f / 2.f), 0.5f);
}

TEST_F(ProgressPathTest, AMoveToALevelThePathDoesNotHoldBuildsThePathFirst) {
  app.AdvanceTime(0.1);
  LS::Set(SKe::Level, 40);  // as after a restored progress
  Path().Move();
  ASSERT_TRUE(Path().current());
  EXPECT_EQ(Path().current()->Level, 40);
  EXPECT_EQ(Levels().front(), 39);
}

class CountryGiftTest : public ProgressPathTest {
 protected:
  CountryGiftTest() : ProgressPathTest(16) {}
};

TEST_F(CountryGiftTest, OverlappingMovesPayTheCountryGiftOnce) {
  app.AdvanceTime(0.1);
  ASSERT_TRUE(Path().current());
  ASSERT_EQ(Path().current()->ItemType, Type::CountryChange);
  const int before = LSh::CurrentGoldAmount();
  int payments = 0;
  const auto handle = SKe::GoldAmount.AddValueListener([&](const std::int32_t&) { ++payments; });

  // The main screen opens; the end-game chrome moves the path again while the gift flies; and the
  // main screen opens once more after it was paid.
  Path().Move();
  EXPECT_TRUE(InGameProgressService::Locked());
  app.AdvanceTime(3.2);
  EXPECT_TRUE(MenuActionUtility::MenuLocked);
  MenuDisplayUtility::EndGame(true);
  app.AdvanceTime(1.5);
  Path().Move();
  app.AdvanceTime(10);
  EXPECT_FALSE(MenuActionUtility::MenuLocked);
  Path().Move();
  app.AdvanceTime(5);
  SKe::GoldAmount.RemoveValueListener(handle);

  EXPECT_EQ(payments, 1);
  const int paid = LSh::CurrentGoldAmount() - before;
  bool known = false;
  for (auto reward : ProgressItem::RewardPossibilities()) known |= paid == ProgressItem::GoldOf(reward);
  EXPECT_TRUE(known) << paid;
  EXPECT_EQ(ProgressItem::ActedList(16), std::vector<Type>{Type::Gift});
  EXPECT_FALSE(InGameProgressService::Locked());
  EXPECT_FALSE(MenuActionUtility::MenuLocked);
  EXPECT_EQ(MenuDisplayUtility::CurrentMode(), MenuDisplayUtility::DisplayMode::EndGame);
}

}  // namespace
