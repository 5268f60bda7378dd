#include <gtest/gtest.h>

#include "game/ads/AdMediation.h"
#include "game/content/AvatarImageService.h"
#include "game/content/BackgroundImageService.h"
#include "game/content/MainMenuBackgroundImagesService.h"
#include "game/localisation/TextLocalisation.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/core/UINavigation.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/setup/AC.h"
#include "game/core/AS.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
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

// A language change on the main screen redraws the chrome's level name for the new language's level,
// and the picture services are part of the scene.
TEST_F(GameScene, ALanguageChangeRedrawsTheMainScreen) {
  LS::Milestone(Milestone::FirstLanguageSelected);
  LS::Set(SKe::Language, Language::EN);
  LS::Set(SKe::Level.KeyByLanguage(Language::EN), 5);
  LS::Set(SKe::Level.KeyByLanguage(Language::DE), 9);
  GameSceneBuilder::Build();
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 1200));
  app.AdvanceTime(1);
  EXPECT_TRUE(engine::FindObjectOfType<BackgroundImageService>());
  EXPECT_TRUE(engine::FindObjectOfType<MainMenuBackgroundImagesService>());
  EXPECT_TRUE(engine::FindObjectOfType<AvatarImageService>());
  MenuDisplayUtility* chrome = MenuDisplayUtility::FindInstance();
  ASSERT_TRUE(chrome && chrome->levelNameText3);
  ASSERT_EQ(chrome->levelNameText3->text(), TextLocalisation::Text(TextNames::LevelText, Language::EN, true) + " 5");
  LSh::SetLanguage(Language::DE);  // as the language popup changes it
  EXPECT_EQ(chrome->levelNameText3->text(), TextLocalisation::Text(TextNames::LevelText, Language::DE, true) + " 9");
}

}  // namespace
