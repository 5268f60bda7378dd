#pragma once
// Scene data of the level-complete popup: a dimmed backdrop and the single-play panel, a card that
// pops in with its congratulations and a shining star.
#include "engine/scene/GameObject.h"

class LevelCompleteView;

class LevelCompleteViewBuilder {
 public:
  // The popup filling `popupLayer`, switched off until a won level opens it.
  static LevelCompleteView* Build(engine::GameObject* popupLayer);
};
