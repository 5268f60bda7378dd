#pragma once
// The popups of the challenge modes: the hub, the intermission, the two tutorials and the promotion.
#include "engine/scene/GameObject.h"

class ChallengePopupsBuilder {
 public:
  static void Build(engine::GameObject& popupLayer);
};
