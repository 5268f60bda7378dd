#pragma once
// Scene data of the two challenge tutorials: the hub's (the daily challenges and the expeditions
// with their tickets) and the race's (a small board filled by both players).
#include "engine/scene/GameObject.h"

class ChallengeTutorialView;
class ChallengeTutorialView2;

class ChallengeTutorialBuilder {
 public:
  static ChallengeTutorialView* BuildRace(engine::GameObject& popupLayer);
  static ChallengeTutorialView2* BuildHub(engine::GameObject& popupLayer);
};
