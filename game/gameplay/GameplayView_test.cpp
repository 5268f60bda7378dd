#include "game/gameplay/GameplayView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Task.h"
#include "game/content/LevelServerHelper.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class GameplayViewTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // A level set whose file of the current level is missing; its download never ends by itself.
  void MissingLevelFile() {
    LS::Set(SKe::LevelsetName, std::string("classic"));
    LevelServerHelper::SetDownloader([this](Language language, const std::string& name, int level) {
      requested = std::make_tuple(language, name, level);
      return download.GetTask();
    });
  }
  void Open() { navigation->ToScreen<GameplayView>(); }
  ~GameplayViewTest() override { download.TrySetResult(); }

  engine::TaskCompletionSource<void> download;
  std::optional<std::tuple<Language, std::string, int>> requested;
};

TEST_F(GameplayViewTest, SinglePlayWaitsAtMostThreeSecondsForAMissingLevelThenSetsTheLevelUpInOrder) {
  LS::Set(SKe::Level, 4);
  MissingLevelFile();
  Open();

  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(Bootstrap::CurrentBroker.Get(), broker);
  ASSERT_TRUE(requested);
  EXPECT_EQ(*requested, std::make_tuple(AS::Language, std::string("classic"), 4));
  app.AdvanceTime(2.9);
  EXPECT_FALSE(broker->LevelInformation);  // still waiting for the file
  EXPECT_FALSE(view->gameplayActionsManager->gameObject().activeSelf());

  app.AdvanceTime(0.2);
  ASSERT_TRUE(broker->LevelInformation);
  EXPECT_EQ(broker->LevelInformation->LevelId, 4);
  EXPECT_TRUE(broker->LevelInformation->Puzzle);
  EXPECT_TRUE(broker->GetInformation<bool>("levelReady"));
  const std::vector<IGameElement*> expected = {
      view->selectedWordView.Get(), view->crosswordView.Get(),   view->lineManager.Get(),
      view->dragManager.Get(),      view->gameplayActionsManager.Get(), view->trackingManager.Get(),
      view->wheelManager.Get(),     view->incenseManager.Get(),  view->puzzleHelper.Get()};
  EXPECT_EQ(view->Managers(), expected);
  for (IGameElement* manager : expected) EXPECT_TRUE(manager->ObjectSelf().activeSelf());
  EXPECT_EQ(view->gameplayActionsManager->level, 4);
  EXPECT_EQ(view->gameplayActionsManager->Broker(), broker);
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);  // the start frees the wheel 0.2 s later
  app.AdvanceTime(0.25);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_TRUE(Contains(EventNames(), "gameStart"));
}

TEST_F(GameplayViewTest, BackInEachPhase) {
  // During the set-up wait: straight to the main screen, no board sweep and no game-closed event.
  MissingLevelFile();
  Open();
  app.AdvanceTime(1);
  view->OnBackClick();
  EXPECT_TRUE(Current(mainView));
  app.AdvanceTime(5);
  EXPECT_FALSE(broker->LevelInformation);  // the set-up stopped
  EXPECT_FALSE(Contains(EventNames(), "gameClosed"));

  // While playing: the broker leaves the level and the game-closed event goes out.
  download.TrySetResult();
  Open();
  app.AdvanceTime(1);
  ASSERT_TRUE(view->IsLevelLaidOut());
  view->OnBackClick();
  app.AdvanceTime(3);  // the board is swept out first
  EXPECT_TRUE(Current(mainView));
  EXPECT_TRUE(Contains(EventNames(), "gameClosed"));
  EXPECT_FALSE(view->trackingManager->gameObject().activeSelf());  // closing switched the managers off

  // After the level is finished: back is ignored, the level-end sequence goes on.
  Open();
  app.AdvanceTime(1);
  broker->CompleteTheGame(false, true);
  view->OnBackClick();
  app.AdvanceTime(2);
  EXPECT_TRUE(Current(view));  // no second sweep towards the main screen

  // The grammar quiz (even after a finished single-play level) always returns to the main screen.
  Bootstrap::GameMode = GameMode::GrammarQuiz;
  navigation->ToScreen<MainView>();
  Open();
  app.AdvanceTime(0.1);
  view->OnBackClick();
  EXPECT_TRUE(Current(mainView));
}

TEST_F(GameplayViewTest, PlayOnTheMainScreenOpensTheStoredLevel) {
  LS::Set(SKe::Level, 2);
  Bootstrap::GameMode = GameMode::GrammarQuiz;
  mainView->OnViewOpen();
  app.Tap(mainView->playButton->transform().position());
  EXPECT_EQ(Bootstrap::GameMode, GameMode::SinglePlayer);
  EXPECT_TRUE(Current(view));
  app.Step();
  ASSERT_TRUE(broker->LevelInformation);
  EXPECT_EQ(broker->LevelInformation->LevelId, 2);
}

}  // namespace
