#pragma once
// Scene data of the game's screens as far as they exist: the services (the bootstrap, the sound
// service tagged "AudioManager", the single-play broker, the wallet, the ad service with its
// executors), the navigator's canvas over the current location's picture, the main screen, the
// gameplay screen, the menu chrome over them and the level-complete popup, registered with the
// navigator.
// Nothing is opened: the caller goes to its first screen.
#include "game/scene/NavigationSceneBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/ui/MainView.h"

class GameplaySceneBuilder {
 public:
  struct Built {
    UINavigation* navigation = nullptr;
    SinglePlayerBroker* broker = nullptr;
    MainView* mainView = nullptr;
    GameplayView* gameplayView = nullptr;
    engine::GameObject* canvas = nullptr;
    // The menu's lucky-wheel button, the opener the loader hands the wheel.
    engine::Button* luckyWheelButton = nullptr;
    // The navigator's four roots and the loading overlay.
    NavigationSceneBuilder::Built roots;
  };

  static Built Build();
};
