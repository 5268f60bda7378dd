#pragma once
// Test fixture piece: the game's screens as the game builds them (main screen, gameplay screen, the
// navigator), on a headless app with platform services whose events can be read back. The main
// screen is current.
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessApp.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"
#include "platform/Services.h"
#include "platform/testing/TestServices.h"

class GameplaySceneFixture {
 public:
  GameplaySceneFixture() {
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &*services));
    AS::Language = LSh::Language();
    WorldTourData::Configure();
    const GameplaySceneBuilder::Built built = GameplaySceneBuilder::Build();
    navigation = built.navigation;
    broker = built.broker;
    mainView = built.mainView;
    view = built.gameplayView;
    navigation->ToScreen<MainView>();
  }
  ~GameplaySceneFixture() { platform::Services::SetCurrent(nullptr); }

  bool Current(IGameView* screen) const { return navigation->CurrentScreen() == screen; }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : services->EmbeddedAttribution().Log().Recent()) names.push_back(event.name);
    return names;
  }

  // Services first: they install their own clock, which the app then replaces with its own.
  platform::testing::TestServices services;
  engine::testing::HeadlessApp app;
  UINavigation* navigation = nullptr;
  SinglePlayerBroker* broker = nullptr;
  MainView* mainView = nullptr;
  GameplayView* view = nullptr;
};
