#pragma once
// Scene data of the game's two full screens in their present form: the main screen (the game's name,
// the stored level and the play button) under the screens root, and the gameplay screen with its
// managers (built switched off; the screen switches them on) under the game-views root. Both start
// hidden; the navigator registers them and shows one at a time.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

class GameplayView;
class MainView;

class GameScreensBuilder {
 public:
  struct Built {
    MainView* mainView = nullptr;
    GameplayView* gameplayView = nullptr;
    engine::Button* luckyWheelButton = nullptr;
  };

  static Built Build(engine::GameObject& screensRoot, engine::GameObject& gameViewsRoot);
};
