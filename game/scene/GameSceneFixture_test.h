#pragma once
// Scene-test fixture of the whole game: the start-up's services, the game's scene built and loaded
// in English, and every popup of the start-up (the lucky wheel) closed again.
#include <gtest/gtest.h>

#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

class GameSceneFixture : public StartupFixture {
 public:
  void SetUp() override {
    StartupFixture::SetUp();
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Set(SKe::Language, Language::EN);
    GameSceneBuilder::Build();
    ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 1200));
    app.AdvanceTime(2);
    UINavigation::Instance()->CloseAllPopups();
    app.AdvanceTime(1);
  }
};
