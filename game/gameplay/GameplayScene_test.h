#pragma once
// Test fixture piece: the smallest scene a single-play level opens in: the bootstrap, the broker,
// the main screen and the gameplay screen with its managers (built switched off, as the screen
// switches them on), on a headless app with platform services whose events can be read back.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/setup/AS.h"
#include "game/storage/LSh.h"
#include "game/tracking/TrackingManager.h"
#include "game/ui/MainView.h"
#include "platform/Services.h"
#include "platform/testing/TestServices.h"

class GameplaySceneFixture {
 public:
  GameplaySceneFixture() {
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &*services));
    AS::Language = LSh::Language();
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<Bootstrap>();
    broker = engine::GameObject::Create("SinglePlayerBroker", root)->AddComponent<SinglePlayerBroker>();
    auto* mainObject = engine::GameObject::Create("MainView", root);
    mainView = mainObject->AddComponent<MainView>();
    auto* gameplayObject = engine::GameObject::Create("GameplayView", root);
    gameplayObject->SetActive(false);
    view = gameplayObject->AddComponent<GameplayView>();
    view->safeArea = engine::GameObject::Create("SafeArea", gameplayObject);
    view->selectedWordView = Manager<SelectedWordView>("SelectedWordView");
    view->gameplayActionsManager = Manager<GameplayActionsManager>("GameplayActionsManager");
    view->trackingManager = Manager<TrackingManager>("TrackingManager");
    view->incenseManager = Manager<IncenseManager>("IncenseManager");
    GameplayNavigation::ToScreen(mainView);
  }
  ~GameplaySceneFixture() { platform::Services::SetCurrent(nullptr); }

  template <class T>
  T* Manager(const char* name) {
    auto* object = engine::GameObject::Create(name, &*view->safeArea);
    object->SetActive(false);
    return object->template AddComponent<T>();
  }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : services->EmbeddedAttribution().Log().Recent()) names.push_back(event.name);
    return names;
  }

  // Services first: they install their own clock, which the app then replaces with its own.
  platform::testing::TestServices services;
  engine::testing::HeadlessApp app;
  SinglePlayerBroker* broker = nullptr;
  MainView* mainView = nullptr;
  GameplayView* view = nullptr;
};
