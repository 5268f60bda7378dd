#pragma once
// Scene data of the intermission popup: the run's logo and title, its stars, the result and the
// buttons of the way on (next game, a video for the next try, the hub, the main menu).
#include "engine/scene/GameObject.h"

class ChallengeInterPopupView;

class ChallengeInterPopupBuilder {
 public:
  static ChallengeInterPopupView* Build(engine::GameObject& popupLayer);
};
