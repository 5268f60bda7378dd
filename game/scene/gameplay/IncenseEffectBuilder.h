#pragma once
// Scene data of the incense power-up: the effect it raises over the board (the stick, its sparks and
// its smoke), kept switched off as the template, and the markers it rises between.
#include "engine/scene/GameObject.h"
#include "game/gameplay/IncenseManager.h"

class IncenseEffectBuilder {
 public:
  // Under the gameplay screen's safe area.
  static void Build(engine::GameObject& safeArea, IncenseManager& manager);
};
