#pragma once
// One card of the shop: its product's local price and the amounts it grants, and a buy button that
// starts the purchase. Which product a card sells, its art, name and icon are scene data.
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"
#include "game/economy/ProductId.h"
#include "game/economy/ShopProduct.h"

class ShopItemView : public BrindleBehaviour {
 public:
  ShopItemView() = default;
  ShopItemView(const ShopItemView&) = default;

  // Scene data.
  ProductId shopProductId = ProductId::gem_1;
  // One per granted item of the product, in item order ("x500").
  std::vector<engine::Ref<engine::Text>> shopItemAmounts;
  engine::Ref<engine::Text> shopItemPrice;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Image> iconTexture;

  // The first button among the card's children, found when the card is created.
  engine::Ref<engine::Button> buyButton;
  // The last local price drawn, and its currency.
  double shopItemPriceValue = 0;
  std::string isoCurrencyCode;

  // Draws the card from the store's product.
  void UpdateView(const ShopProduct& product);
  // What the buy button does.
  void OnBuyClick();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventHandle buyHandle;
  bool listening = false;
};
