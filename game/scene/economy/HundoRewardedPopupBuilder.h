#pragma once
// Builds the rewarded-gold popup under the popup layer: a card with the offer, the video button and
// the lucky wheel's renewal countdown. The popup starts switched off.
#include "engine/scene/GameObject.h"

class HundoRewardedPopupView;

class HundoRewardedPopupBuilder {
 public:
  static HundoRewardedPopupView* Build(engine::GameObject* popupLayer);
};
