#pragma once
// Scene data of the discounted no-ads offer: a card with the no-ads mark, the discount line, the full
// price struck through, the offered price on the buy button and a close button.
#include "engine/scene/GameObject.h"
#include "game/economy/NoAdsDiscountPopupView.h"

class NoAdsDiscountPopupBuilder {
 public:
  NoAdsDiscountPopupBuilder() = delete;
  static NoAdsDiscountPopupView* Build(engine::GameObject& popupsRoot);
};
