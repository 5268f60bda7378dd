#include <gtest/gtest.h>

#include "game/ads/AdMediation.h"
#include "game/core/UINavigation.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/setup/AC.h"
#include "game/core/AS.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using GameScene = StartupFixture;

// A later start of the real game against the embedded services: every task runs, the player is
// signed in, and the main screen comes up.
TEST_F(GameScene, ALaterStartLoadsTheGame) {
  LS::Milestone(Milestone::FirstLanguageSelected);
  LS::Set(SKe::Language, Language::EN);
  GameSceneBuilder::Build();
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 1200));
  EXPECT_TRUE(AS::IsBackendReady);
  EXPECT_EQ(AS::Language, Language::EN);
  EXPECT_EQ(AC::ApplicationVersion, 50);
  EXPECT_TRUE(AdMediation::IsInitialized());
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameInstalled));
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted));
  EXPECT_EQ(LS::GetByLanguage(SKe::LevelsetStatus, Language::EN), LevelsetStatus::NotExists);  // none offered
  app.AdvanceTime(1);
  ASSERT_TRUE(UINavigation::Instance()->CurrentScreen());
  EXPECT_EQ(UINavigation::Instance()->CurrentScreen()->ViewId(), "MainView");
  for (const auto& line : app.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
