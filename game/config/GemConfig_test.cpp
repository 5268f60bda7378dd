/*
 * Pins down how a stored index selects a profile and what the getters then return. Some tests
 * write the index straight into the preference store, which lets values that Set would refuse
 * reach the lookup; the others go through Set and look at what it stored. The expected amounts are
 * written out here, so a change to a profile's table has to be repeated in these rows. The last
 * test shows that callers get their own copies of the lists.
 */
#include "game/config/GemConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ConfigTestFixture.h"
#include "game/config/GemProfileParts.h"
#include "game/config/GemProfiles.h"

namespace {

using R = SinglePlayerRewardType;
using GemConfigTest = ConfigTestFixture;

// The fallback of -100 is no profile's index, so a missing entry cannot pass for a stored 0.
int StoredIndex() { return engine::Preferences().GetInt("GemConfigKeyCC", -100); }

TEST_F(GemConfigTest, TheStoredIndexChoosesTheProfile) {
  const struct {
    const char* name;
    std::optional<int> stored;
    int installGold, hundo, win;
  } cases[] = {
      {"none stored", {}, 500, 50, 30},
      {"A", 0, 500, 50, 30},
      {"B", 1, 500, 40, 30},
      {"C", 2, 500, 40, 25},
      {"D", 3, 500, 40, 50},
      {"E", 4, 400, 30, 25},
      {"7", 7, 500, 50, 30},
      {"-1", -1, 500, 50, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the index left by the previous row, so that each row starts from an empty store.
    engine::Preferences().DeleteAll();
    if (c.stored) engine::Preferences().SetInt("GemConfigKeyCC", *c.stored);
    EXPECT_EQ(GemConfig::InstallGemAmount(), c.installGold);
    EXPECT_EQ(GemConfig::HundoReward(), c.hundo);
    EXPECT_EQ(GemConfig::MultiplayerWinAward(), c.win);
  }
}

// The stored index picks the profiles by their design names, A to E; any other index picks A.
TEST_F(GemConfigTest, TheIndicesNameTheProfilesAToE) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "A"}, {-3, "A"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    engine::Preferences().SetInt("GemConfigKeyCC", c.index);
    // Name is declared by GemProfile without overriding anything, hence the cast down from the
    // interface pointer.
    const auto* profile = dynamic_cast<const GemProfile*>(GemConfig::GetProfile().get());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Name(), c.name);
  }
  // Compares addresses, not contents: two calls must return the same object. The handles in
  // GemConfig do not own their tables and depend on that.
  EXPECT_EQ(&GemProfiles::E(), &GemProfiles::E());  // one table each, made once
}

TEST_F(GemConfigTest, SetStoresOnlyIndicesThatHaveAProfile) {
  GemConfig::Set(4);
  EXPECT_EQ(StoredIndex(), 4);
  EXPECT_EQ(GemConfig::InstallGemAmount(), 400);
  // The stored list of profile E has 20 entries; its hints and wands are gone here and 6 + 4 = 10
  // gold entries remain.
  EXPECT_EQ(GemConfig::CountryChangeRewardPossibilities(), GemProfileParts::Runs({{R::Gem80, 6}, {R::Gem150, 4}}));
  GemConfig::Set(7);
  EXPECT_EQ(StoredIndex(), 0);
  GemConfig::Set(-1);
  EXPECT_EQ(StoredIndex(), 0);
  EXPECT_EQ(GemConfig::InstallGemAmount(), 500);
}

TEST_F(GemConfigTest, LocationRewardListsKeepOnlyTheirGoldEntries) {
  // Expands the runs locally, so the expected lists do not depend on the helpers that build the
  // real ones.
  const auto first = [](std::vector<std::pair<R, int>> runs) {
    std::vector<R> list;
    for (auto [member, count] : runs) list.insert(list.end(), static_cast<std::size_t>(count), member);
    return list;
  };
  const std::vector<R> firstA = first({{R::Gem100, 6}, {R::Gem200, 4}});
  const std::vector<R> firstB = first({{R::Gem80, 6}, {R::Gem150, 4}});
  const std::vector<R> secondA = first({{R::Gem80, 5}, {R::Gem160, 5}, {R::Gem80, 1}, {R::Gem160, 1}, {R::Gem240, 1}});
  const std::vector<R> secondB = first({{R::Gem64, 5}, {R::Gem120, 5}, {R::Gem80, 1}, {R::Gem160, 2}});
  // For index 0 the first list has 10 entries before filtering and 10 after, so it is all gold
  // already. The other profiles start from 20 and lose half.
  const struct {
    int index;
    std::vector<R> firstList, secondList;
    std::size_t firstSize;  // before filtering
  } cases[] = {{0, firstA, secondA, 10},
               {1, firstB, secondB, 20},
               {2, firstB, secondB, 20},
               {3, firstA, secondA, 20},
               {4, firstB, secondB, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    GemConfig::Set(c.index);
    EXPECT_EQ(GemConfig::CountryChangeRewardPossibilities(), c.firstList);
    EXPECT_EQ(GemConfig::CountryChangeRewardPossibilities2(), c.secondList);
    // Read from the profile itself, which skips the gold filter and so shows the full lengths.
    const auto profile = GemConfig::GetProfile();
    EXPECT_EQ(profile->CountryChangeRewardPossibilities().size(), c.firstSize);
    EXPECT_EQ(profile->CountryChangeRewardPossibilities2().size(), 20u);
    EXPECT_EQ(profile->SpinnerRewards().size(), 12u);
  }
}

TEST_F(GemConfigTest, ListsAreNewOnEveryRead) {
  GemConfig::Set(2);
  auto rewards = GemConfig::SpinnerRewards();
  rewards[0].Value = 1;
  auto milestones = GemConfig::MonthlyChallengeMilestones();
  milestones.clear();
  auto powerups = GemConfig::MonthlyChallengePowerupRewards();
  // This changes only the local map; the fresh read below must still find 5 wands at key 3.
  powerups[3][PowerUpType::Wand] = 0;
  EXPECT_EQ(GemConfig::SpinnerRewards()[0].Value, 80);
  EXPECT_EQ(GemConfig::MonthlyChallengeMilestones(), (std::vector<int>{5, 12, 20, 40}));
  EXPECT_EQ(GemConfig::MonthlyChallengePowerupRewards().at(3).at(PowerUpType::Wand), 5);
}

}  // namespace
