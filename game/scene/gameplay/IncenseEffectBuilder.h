#pragma once
// Scene data of the gameplay screen's boosters: the incense effect it raises over the board (the
// stick, its sparks and its smoke) with the markers it rises between, and the butterfly with the
// points it flies from and off to. The effects are kept switched off as templates.
#include "engine/scene/GameObject.h"
#include "game/gameplay/ButterflyManager.h"
#include "game/gameplay/IncenseManager.h"

class IncenseEffectBuilder {
 public:
  // Under the gameplay screen's safe area.
  static void Build(engine::GameObject& safeArea, IncenseManager& manager);
  static void BuildButterfly(engine::GameObject& safeArea, ButterflyManager& manager);
};
