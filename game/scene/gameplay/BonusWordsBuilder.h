#pragma once
// Scene data of the bonus words: the jar button beside the wheel with its count badge, and the
// bonus-words popup with the list of found words, the piggy bank (its jar, amount and collect
// buttons) and the report button. The piggy bank's service sits with the scene's services.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "game/economy/PiggyBankService.h"
#include "game/gameplay/powerups/BonusWords.h"
#include "game/gameplay/ui/BonusWordsPopupView.h"

class BonusWordsBuilder {
 public:
  // The button under the gameplay screen's safe area, centred on the point from its bottom edge.
  static BonusWords* BuildButton(engine::GameObject* safeArea, engine::Vector2 at);
  // The popup on the popup layer and the piggy bank's service under `services`.
  static BonusWordsPopupView* BuildPopup(engine::GameObject* popupLayer, engine::GameObject* services);

  static constexpr float kButtonSize = 150.f;
};
