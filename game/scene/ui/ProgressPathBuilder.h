#pragma once
// Scene data of the level progress path: the masked strip inside the chrome's path frame, the
// scrolled container of the nodes, the node template with a look for every type and state (plain
// level, current level, passed, mini game, grammar question, new location with its picture, new
// country with its flag and gift), the tooltip banner and the layer a paid gift flies in.
#include "engine/scene/GameObject.h"
#include "game/ui/InGameProgressService.h"

class ProgressPathBuilder {
 public:
  // The strip and the tooltip in `frame` (the chrome's path frame); the service under `giftLayer`,
  // where a paid gift flies.
  static InGameProgressService* Build(engine::GameObject& frame, engine::GameObject& giftLayer);
};
