#pragma once
// Scene data of the main screen: "MainView" over the whole canvas. The menu shown on it (header,
// logo, challenge card, menu buttons, progress path and play button) is the chrome above the screens.
#include "engine/scene/GameObject.h"
#include "game/ui/MainView.h"

class MainViewBuilder {
 public:
  // Under the navigator's screens container.
  static MainView* Build(engine::GameObject* screensRoot);
};
