#pragma once
// Scene data of the challenge panel of the level-complete popup: the trophy, the run's name, the
// month's line and progress toward forty wins, the four monthly gift boxes and the two buttons.
#include "engine/scene/GameObject.h"

class ChallengeCompletedView;

class ChallengeCompletedViewBuilder {
 public:
  // The panel filling the level-complete popup's `root`, switched off until a won run shows it.
  static ChallengeCompletedView* Build(engine::GameObject& root);
};
