#include "game/gameplay/ui/LevelCompleteView.h"

#include <gtest/gtest.h>

#include "game/content/SinglePlayerProgress.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/ui/BoardFixture_test.h"
#include "game/scene/LevelCompleteViewBuilder.h"
#include "game/scene/ui/MainViewBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/services/BrillianceScoreService.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {

class LevelCompleteViewTest : public BoardFixture {
 protected:
  LevelCompleteViewTest() {
    engine::GameObject* canvas = NavigationSceneBuilder::BuildCanvas();
    const NavigationSceneBuilder::Built roots = NavigationSceneBuilder::Build(*canvas);
    mainView = MainViewBuilder::Build(&roots.screensContainer->gameObject());
    popup = LevelCompleteViewBuilder::Build(&roots.popupsContainer->gameObject());
    roots.navigation->Initialize(roots.Roots());
  }
  MainView* mainView = nullptr;
  LevelCompleteView* popup = nullptr;
};

TEST_F(LevelCompleteViewTest, TheSinglePlayPanelAdvancesPaysAndReturnsToTheMainScreen) {
  SinglePlayerProgress::SetLevel(1);
  Load();
  const int before = BrillianceScoreService::Current();
  LevelCompleteView::Open();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  ASSERT_EQ(popup->Current(), static_cast<ICompleteView*>(popup->singlePlayerCompleteView.Get()));
  EXPECT_TRUE(popup->singlePlayerCompleteView->gameObject().activeSelf());
  // The stored level moves on as the panel starts, and the level's brilliance is stored with it:
  // the longest slot of the level has four letters.
  EXPECT_EQ(LSh::CurrentLevel(), 2);
  EXPECT_EQ(BrillianceScoreService::Current(), before + 4);

  // Back on the popup goes to the panel: its sequence keeps running.
  popup->OnBackClick();
  EXPECT_TRUE(popup->gameObject().activeSelf());

  // The collection 3 s in only shows what is stored: nothing is paid twice.
  app.AdvanceTime(2.9);
  EXPECT_NE(MenuDisplayUtility::CurrentMode(), MenuDisplayUtility::DisplayMode::CollectBrilliance);
  app.AdvanceTime(0.2);
  EXPECT_EQ(MenuDisplayUtility::CurrentMode(), MenuDisplayUtility::DisplayMode::CollectBrilliance);
  EXPECT_EQ(BrillianceScoreService::Current(), before + 4);
  // Without an interstitial the menu follows 0.5 s after the ad service's answer, 5.9 s in.
  app.AdvanceTime(2.5);
  EXPECT_NE(GameplayNavigation::CurrentScreen(), mainView);
  app.AdvanceTime(0.5);
  EXPECT_EQ(GameplayNavigation::CurrentScreen(), mainView);
  EXPECT_EQ(MenuDisplayUtility::CurrentMode(), MenuDisplayUtility::DisplayMode::EndGame);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(popup->singlePlayerCompleteView->gameObject().activeSelf());
  EXPECT_EQ(LSh::CurrentLevel(), 2);
  EXPECT_EQ(BrillianceScoreService::Current(), before + 4);
}

// The app closing right after the panel starts (the popup goes away with the scene) keeps both the
// advance and the level's brilliance.
TEST_F(LevelCompleteViewTest, ClosingRightAfterTheLevelEndsKeepsItsBrilliance) {
  SinglePlayerProgress::SetLevel(1);
  Load();
  const int before = BrillianceScoreService::Current();
  LevelCompleteView::Open();
  app.Step();
  LevelCompleteView::CloseAll();
  app.AdvanceTime(10);
  EXPECT_EQ(LSh::CurrentLevel(), 2);
  EXPECT_EQ(BrillianceScoreService::Current(), before + 4);
}

TEST_F(LevelCompleteViewTest, AWonLevelSweepsTheBoardThenOpensThePopup) {
  SinglePlayerProgress::SetLevel(1);
  Load();
  for (const char* word : {"CAT", "ACT", "CAST"}) Spell(word);
  EXPECT_TRUE(Bootstrap::IsLevelFinished);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // 0.5 s, one frame per cell, the wave's wait and 0.05 s.
  app.AdvanceTime(1.2);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(LSh::CurrentLevel(), 2);
}

}  // namespace
