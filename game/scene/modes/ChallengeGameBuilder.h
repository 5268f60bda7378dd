#pragma once
// Scene data of the challenge game on the gameplay screen: the versus header, the lock overlay and
// the three challenge managers (level picker, start countdown, opponent), wired to the screen; and
// the challenge broker among the services.
#include "engine/scene/GameObject.h"

class ChallengeBroker;
class GameplayView;

class ChallengeGameBuilder {
 public:
  // Under the screen's playing area; call once the board, preview, wheel and drag are built, and
  // last, so the overlay lies over all of them. `boardArea` is the object the board is laid out in;
  // while the versus header shows, it takes the room between the header and the wheel's plate.
  static void Build(GameplayView& view, engine::GameObject* safeArea, engine::GameObject* boardArea);
  static ChallengeBroker* BuildBroker(engine::GameObject* services, const GameplayView& view);
};
