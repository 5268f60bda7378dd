// The promotion's rule: during single play with the expeditions' test on, a daily challenge not
// advertised yet comes first; otherwise the next expedition, once the installation, the last
// expedition and the last advertised level are far enough back and its ticket can be paid.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Clock.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/modes/ModesTestFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class ChallengePromotion : public ModesTestFixture {
 protected:
  // Stores the inputs that the promotion rule is tested against. The expeditions' value is written
  // before the test is started and registered. An installedDaysAgo of 0 means installed at the
  // present moment.
  void Setup(bool expeditions, GameMode mode, int installedDaysAgo, int level, int gold) {
    LS::Set("Expeditions__ABTEST__value", expeditions ? 1 : 0);
    auto test = AB::Test<Expeditions>();
    test->Start();
    AB::Register(test);
    Bootstrap::GameMode = mode;
    LS::Set(SKe::InstallationDate, engine::Clock::Now().AddDays(-installedDaysAgo));
    LS::Set(SKe::Level, level);
    LS::Set(SKe::GoldAmount, gold);
  }
};

// The first three rows each change one input of an otherwise eligible game: mode, test or install
// day. Levels 13 and 14 mark the two sides of the level buffer, and the row at 14 has no gold,
// which shows that a daily challenge needs none. The last three rows have the daily challenge
// already advertised, so only an expedition can follow; 2 install days or 10 gold are then too
// few.
TEST_F(ChallengePromotion, TheDailyChallengeComesFirstThenTheExpeditionWhenItsBuffersHavePassed) {
  struct Case {
    const char* name;
    bool expeditions;
    GameMode mode;
    int installedDaysAgo;
    int level;
    int gold;
    bool dailyPromotedBefore;
    std::optional<bool> shown;  // none: not shown; else the kind (expedition)
  };
  const Case cases[] = {
      {"a challenge game", true, GameMode::Challenge, 10, 30, 500, false, std::nullopt},
      {"the test off", false, GameMode::SinglePlayer, 10, 30, 500, false, std::nullopt},
      {"installed today", true, GameMode::SinglePlayer, 0, 30, 500, false, std::nullopt},
      {"below the level buffer", true, GameMode::SinglePlayer, 10, 13, 500, false, std::nullopt},
      {"a new daily challenge", true, GameMode::SinglePlayer, 10, 14, 0, false, false},
      {"then the expedition", true, GameMode::SinglePlayer, 10, 30, 500, true, true},
      {"the expedition within its install days", true, GameMode::SinglePlayer, 2, 30, 500, true, std::nullopt},
      {"the ticket not affordable", true, GameMode::SinglePlayer, 10, 30, 10, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp once per test, not per row, so the loop calls it to start each row afresh.
    SetUp();
    Setup(c.expeditions, c.mode, c.installedDaysAgo, c.level, c.gold);
    if (c.dailyPromotedBefore) LS::Set(SKe::LastPromotedChallengeId, DailyChallengesData::CurrentChallenge()->ChallengeId);
    // The call does more than answer: it also sets the kind and stores the level and id checked
    // below.
    const bool shown = GameplayActionsManager::ShouldShowChallengePromo();
    EXPECT_EQ(shown, c.shown.has_value());
    if (!shown) continue;
    EXPECT_EQ(GameplayActionsManager::IsExpedition, *c.shown);
    EXPECT_EQ(LS::Get(SKe::LastChallengePromotedLevel), c.level);
    // In the expedition row this id was stored beforehand, so the check shows that advertising an
    // expedition leaves it unchanged.
    EXPECT_EQ(LS::Get(SKe::LastPromotedChallengeId), DailyChallengesData::CurrentChallenge()->ChallengeId);
  }
}

TEST_F(ChallengePromotion, TheFourthExpeditionInARowWidensTheLevelBuffer) {
  Setup(true, GameMode::SinglePlayer, 10, 30, 500);
  // With the daily challenge marked as advertised, each round below promotes an expedition.
  LS::Set(SKe::LastPromotedChallengeId, DailyChallengesData::CurrentChallenge()->ChallengeId);
  for (int shown = 1; shown <= 4; ++shown) {
    SCOPED_TRACE(shown);
    // Levels 40, 50, 60 and 70: steps of 10 clear the buffer of 5, and the buffer becomes 10 only
    // with the fourth showing.
    LS::Set(SKe::Level, 30 + 10 * shown);
    EXPECT_TRUE(GameplayActionsManager::ShouldShowChallengePromo());
    EXPECT_EQ(LS::Get(SKe::ExpeditionPromotionSequentialIgnore), shown);
    EXPECT_EQ(LS::Get(SKe::ExpeditionPromotionLevelBuffer), shown < 4 ? 5 : 10);
  }
  // Level 79 is 9 past the last advertised level, 70: enough for the old buffer of 5, too few for
  // 10.
  LS::Set(SKe::Level, 30 + 40 + 9);  // within the widened buffer
  EXPECT_FALSE(GameplayActionsManager::ShouldShowChallengePromo());
}

}  // namespace
