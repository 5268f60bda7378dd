/*
 * Checks the start choice rule by rule and the unlock when nothing opens. Most checks set a level
 * on a fresh manager and ask it directly, so no popup has to exist in the scene; the last test
 * goes through ShowGameStartView and watches the gameplay lock. The lucky wheel's first answer and
 * the stored milestones are state shared between calls, which is why the tests reset, spend or
 * restore them explicitly.
 */
#include "game/gameplay/GameplayViewsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/config/RemoteConfig.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using StartView = GameplayViewsManager::StartView;

class GameplayViewsManagerTest : public ::testing::Test {
 protected:
  // Sets the level by hand because GetToBeShowed reads only the field; ShowGameStartView would
  // replace it with the stored level.
  GameplayViewsManager* Manager(int level) {
    auto* manager = engine::GameObject::Create("Views")->AddComponent<GameplayViewsManager>();
    manager->levelId = level;
    return manager;
  }
  engine::testing::HeadlessApp app;
};

TEST_F(GameplayViewsManagerTest, TheStartChoiceByLevelModeAndMilestones) {
  // The rows lean on the configured levels: shuffle at 2, hint at 3, wheel at 5, rating at 12.
  // Level 62 lies 50 after the rating's start yet expects nothing, because the rule tests the
  // level number itself for being a multiple of the buffer.
  const struct {
    int level;
    GameMode mode;
    std::vector<Milestone> reached;
    bool wheelAnswer;  // the lucky wheel's own rule answers true (its first question of the run)
    StartView expected;
  } cases[] = {
      {1, GameMode::SinglePlayer, {}, true, StartView::GameplayTutorial},
      {1, GameMode::SinglePlayer, {Milestone::GameplayTutorialCompleted}, true, StartView::None},
      {1, GameMode::MiniGame, {}, true, StartView::None},
      {2, GameMode::SinglePlayer, {}, true, StartView::ShuffleTutorial},
      {2, GameMode::SinglePlayer, {Milestone::ShuffleTutorialCompleted}, true, StartView::None},
      {3, GameMode::SinglePlayer, {}, true, StartView::HintTutorial},
      {3, GameMode::SinglePlayer, {Milestone::HintTutorialCompleted}, false, StartView::None},
      {4, GameMode::SinglePlayer, {}, true, StartView::None},  // below the wheel's level
      {5, GameMode::SinglePlayer, {}, true, StartView::LuckyWheel},
      {5, GameMode::SinglePlayer, {}, false, StartView::None},
      {5, GameMode::MiniGame, {}, true, StartView::None},
      {12, GameMode::SinglePlayer, {}, true, StartView::AskRating},
      {50, GameMode::SinglePlayer, {}, false, StartView::AskRating},
      {100, GameMode::SinglePlayer, {}, false, StartView::AskRating},
      {62, GameMode::SinglePlayer, {}, false, StartView::None},
      {12, GameMode::MiniGame, {}, false, StartView::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::string(EnumName(c.mode)));
    // Each row starts from a reset process and an empty store, so a milestone or a spent wheel
    // answer of one row cannot decide the next.
    engine::ResetProcessState();
    engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    Bootstrap::GameMode = c.mode;
    for (Milestone m : c.reached) LS::Milestone(m);
    if (!c.wheelAnswer) {  // the run's first answer is spent, and the wheel showed a moment ago
      FreeGoldConfig::ShouldShowLuckyWheel();
      LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
    }
    EXPECT_EQ(Manager(c.level)->GetToBeShowed(), c.expected);
  }
}

TEST_F(GameplayViewsManagerTest, TheLuckyWheelsFirstAnswerIsSpentOnlyWhenNoEarlierPopupIsChosen) {
  LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());  // later answers wait for the buffer
  Bootstrap::GameMode = GameMode::SinglePlayer;
  EXPECT_EQ(Manager(2)->GetToBeShowed(), StartView::ShuffleTutorial);
  EXPECT_EQ(Manager(5)->GetToBeShowed(), StartView::LuckyWheel);  // still the first answer
  Bootstrap::GameMode = GameMode::MiniGame;
  // Restores the first answer that the check above used up. Without it the mini game would have
  // nothing to spend, and the last expectation would not show that the mode is tested after the
  // wheel's rule.
  FreeGoldConfig::isFirstOpen = true;
  EXPECT_EQ(Manager(5)->GetToBeShowed(), StartView::None);
  Bootstrap::GameMode = GameMode::SinglePlayer;
  EXPECT_EQ(Manager(5)->GetToBeShowed(), StartView::None);  // spent by the mini game's start
}

TEST_F(GameplayViewsManagerTest, TheRatingBufferRepeatsNeverOrEveryLevel) {
  Bootstrap::GameMode = GameMode::SinglePlayer;
  // The start level stays at 12 in all rows. With -1, level 11 is still below it and stays quiet,
  // while 13 asks. With 7, level 14 is twice the buffer and asks; 15 leaves a remainder of 1.
  const struct {
    const char* buffer;
    int level;
    bool shown;
  } cases[] = {
      {"0", 12, true}, {"0", 13, false}, {"0", 50, false},   // 0 never repeats
      {"-1", 11, false}, {"-1", 13, true}, {"-1", 77, true}, // -1 repeats after the start
      {"7", 14, true}, {"7", 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buffer) + " at " + std::to_string(c.level));
    RemoteConfig::UpdateConfig("Global", {{"AskRatingBuffer", c.buffer}});
    EXPECT_EQ(Manager(c.level)->ShouldShowAskRatingPopup(), c.shown);
  }
}

TEST_F(GameplayViewsManagerTest, WithoutPopupsOrAManagerTheStartFreesTheWheel) {
  engine::GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
  Bootstrap::GameMode = GameMode::SinglePlayer;
  // The pass without a manager has to come first, since the one created in the second pass stays
  // in the scene and would be found.
  for (bool withManager : {false, true}) {
    SCOPED_TRACE(withManager);
    Bootstrap::IsGameplayLocked = true;
    if (withManager) {
      Manager(1);
      GameplayViewsManager::NoPopups();
    }
    GameplayViewsManager::ShowGameStartView();
    // The unlock takes effect with a delay of 0.2 s, so the lock is read just after that.
    app.AdvanceTime(0.25);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  }
}

}  // namespace
