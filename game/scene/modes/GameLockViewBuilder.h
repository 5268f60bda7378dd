#pragma once
// Scene data of the challenge lock overlay: a dark shade over the whole playing area that takes the
// touches, a turning ring while the level loads, and the round countdown box in the middle.
#include "engine/scene/GameObject.h"

class GameLockView;

class GameLockViewBuilder {
 public:
  // Over everything else under `parent` (the gameplay screen's playing area); built hidden.
  static GameLockView* Build(engine::GameObject* parent);
};
