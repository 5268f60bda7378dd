#pragma once
// Scene data of the main screen in its first form: "MainView" over the whole canvas with the title,
// the stored level and the play button.
#include "engine/scene/GameObject.h"
#include "game/ui/MainView.h"

class MainViewBuilder {
 public:
  // Under the navigator's screens container.
  static MainView* Build(engine::GameObject* screensRoot);
};
