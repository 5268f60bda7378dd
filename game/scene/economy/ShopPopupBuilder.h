#pragma once
// Scene data of the shop popup: the backdrop, the title, the scrolling list with its section headers
// and one card per product the shop sells (the starter pack and no-ads offers, six gold packs, three
// hint packs), each with its icon, its amounts and its price button.
#include "engine/scene/GameObject.h"
#include "game/economy/ShopPopupView.h"

class ShopPopupBuilder {
 public:
  ShopPopupBuilder() = delete;
  // Builds the popup (inactive) under the popups root.
  static ShopPopupView* Build(engine::GameObject& popupsRoot);
};
