#pragma once
// Scene data of the challenge promotion: its button on the gameplay screen (switched off) and its
// popup with the daily challenge's or the next expedition's way in.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

class ChallengePromoButton;
class ChallengePromoView;

class ChallengePromoBuilder {
 public:
  static ChallengePromoButton* BuildButton(engine::GameObject& safeArea, engine::Vector2 at);
  static ChallengePromoView* BuildPopup(engine::GameObject& popupLayer);
};
