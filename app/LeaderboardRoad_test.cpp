// The leaderboard road: from the main screen's brilliance sun the player opens the leaderboard, sees
// the server's players of this week, this month and all time with their own row ranked below the
// list, plays a level and finds their weekly total and rank moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/GameRun.h"
#include "engine/scene/Scene.h"
#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/services/BrilliancePopupView.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/LeaderboardView.h"
#include "game/services/SunAnimationView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"

namespace lorvane {
namespace {

constexpr int kFillerPlayers = 40;

std::shared_ptr<platform::Services> BoardDevice(const std::filesystem::path& folder) {
  return RoadServices(folder / "services", folder / "server", folder / "no-seed",
                      {{"passwordHashIterations", 1000},
                       {"boardFiller", {{"players", kFillerPlayers}, {"languages", {"EN"}}}}});
}

// Frames until the list has drawn its board (the load runs on a thread of its own).
void Settle(GameRun& game, const LeaderboardView& list) {
  for (int i = 0; i < 3000 && list.drawing; ++i) {
    game.Run("frames 1");
    std::this_thread::yield();
  }
  ASSERT_FALSE(list.drawing);
}

int OwnRank(const LeaderboardView& list) { return list.myScoreView->Score.Order; }

// The start-up and the level start offer the lucky wheel's spin; the player declines it.
void CloseTheLuckyWheel(GameRun& game) {
  if (IGamePopupView* top = engine::FindObjectOfType<UINavigation>()->CurrentPopup();
      top && top->ViewId() == "LuckyWheelPopupView") {
    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
  }
  ASSERT_EQ(engine::FindObjectOfType<UINavigation>()->CurrentPopup(), nullptr);
}

BrilliancePopupView* OpenFromTheSun(GameRun& game) {
  auto* sun = engine::FindObjectOfType<SunAnimationView>();
  if (!sun || !sun->Current) {
    ADD_FAILURE() << "no sun on the main screen";
    return nullptr;
  }
  EXPECT_EQ(game.Run(GameRun::TapOn(&sun->Current->transform(), 1)), 0);
  auto* popup = BrilliancePopupView::Instance();
  EXPECT_TRUE(popup && popup->gameObject().activeInHierarchy());
  return popup;
}

// The run's data and server folders; the services go with the run, also when a check stops it.
class LeaderboardRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("lorvane-road-boards-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    platform::Services::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};

TEST_F(LeaderboardRoad, TheSunOpensTheThreeBoardsWithTheServersPlayersAndTheOwnRankMovesAfterALevel) {
  GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Milestone(Milestone::UsernameChanged);
    LS::Set(SKe::UserName, std::string("Roadie"));
    LS::Set(SKe::Level.KeyByLanguage(Language::EN), 6);
    // The new location's sequence was seen before. The running language is not read yet: the key is
    // the level's language's, like the level's.
    LS::Set(SKe::ProgressAnimationPlayedFor.KeyByLanguage(Language::EN), 6);
    platform::Services::SetCurrent(BoardDevice(folder));
  }, [] { GameSceneBuilder::Build(); });
  ASSERT_EQ(game.Run("wait 6"), 0);
  ASSERT_EQ(game.Screen(), "MainView");
  CloseTheLuckyWheel(game);

  BrilliancePopupView* popup = OpenFromTheSun(game);
  ASSERT_TRUE(popup);
  LeaderboardView& list = *popup->leaderBoardView.Get();
  Settle(game, list);
  ASSERT_EQ(list.views.size(), static_cast<std::size_t>(kFillerPlayers)) << "the server's players of the week";
  EXPECT_EQ(list.views.front()->Score.Order, 1);
  EXPECT_TRUE(list.myScoreView->gameObject().activeSelf());
  EXPECT_EQ(list.myScoreView->myNameText->text(), "Roadie");
  const int weeklyRank = OwnRank(list);
  EXPECT_GT(weeklyRank, kFillerPlayers) << "no points yet: ranked below the list";
  game.Screenshot("boards-weekly.png");

  struct Tab {
    engine::Button* button;
    const char* shot;
    std::string board;
  };
  const Tab tabs[] = {
      {popup->monthlyButton.Get(), "boards-monthly.png", BrillianceScoreService::MonthlyLeaderBoardName()},
      {popup->allTimeButton.Get(), "boards-alltime.png", "alltime"},
  };
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.shot);
    ASSERT_EQ(game.Run(GameRun::TapOn(tab.button, 0.5)), 0);
    Settle(game, list);
    EXPECT_EQ(popup->leaderboardId, tab.board);
    EXPECT_EQ(list.views.size(), static_cast<std::size_t>(kFillerPlayers));
    EXPECT_EQ(list.views.front()->Score.LeaderBoardId, tab.board);
    game.Screenshot(tab.shot);
  }

  // Back to the week, then to the main screen and through one level.
  ASSERT_EQ(game.Run(GameRun::TapOn(popup->weeklyButton.Get(), 0.5)), 0);
  Settle(game, list);
  ASSERT_EQ(game.Run("key back\nwait 1"), 0);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  ASSERT_EQ(game.Screen(), "MainView");
  ASSERT_EQ(game.Run("tap 540 420\nwait 3"), 0);
  ASSERT_EQ(game.Screen(), "GameplayView");
  CloseTheLuckyWheel(game);
  for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) {
    const std::string word = game.WordForNextSlot();
    ASSERT_FALSE(word.empty());
    ASSERT_TRUE(game.Spell(word)) << word;
  }
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  ASSERT_EQ(game.Run("wait 9"), 0);
  ASSERT_EQ(game.Screen(), "MainView");
  CloseTheLuckyWheel(game);
  const int points = BrillianceScoreService::GetWeeklyBrillience().Points;
  ASSERT_GT(points, 0);

  popup = OpenFromTheSun(game);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->state, LeaderBoardType::BrillianceWeekly) << "the popup keeps its tab";
  Settle(game, list);
  EXPECT_EQ(list.myScoreView->Score.Points, points);
  EXPECT_LT(OwnRank(list), weeklyRank) << "the level's points moved the player up";
  game.Screenshot("boards-weekly-after-level.png");
}

}  // namespace
}  // namespace lorvane
