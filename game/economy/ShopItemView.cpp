/*
 * Connects one shop card to its buy button and fills it from a store product. The click listener
 * lives exactly as long as the card is enabled, and a click reports and buys with the values of
 * the last UpdateView.
 */
#include "game/economy/ShopItemView.h"

#include <fmt/format.h>

#include "game/ads/AdsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/ShopService.h"
#include "game/tracking/Tracking.h"

void ShopItemView::Awake() {
  // A button assigned in the scene wins; the search only fills an empty ref.
  if (!buyButton) buyButton = gameObject().GetComponentInChildren<engine::Button>(true);
}

void ShopItemView::OnEnable() {
  // The listening flag keeps a repeated enabling from adding a second listener, which would start
  // two purchases per click.
  if (engine::Button* button = buyButton.Get(); button && !listening) {
    const engine::Ref<ShopItemView> self(this);
    buyHandle = button->onClick().Add([self] {
      if (ShopItemView* view = self.Get()) view->OnBuyClick();
    });
    listening = true;
  }
}

void ShopItemView::OnDisable() {
  if (engine::Button* button = buyButton.Get(); button && listening) button->onClick().Remove(buyHandle);
  listening = false;
}

void ShopItemView::UpdateView(const ShopProduct& product) {
  shopItemPriceValue = product.ProductMetadata.localizedPrice;
  isoCurrencyCode = product.ProductMetadata.isoCurrencyCode;
  if (engine::Text* price = shopItemPrice.Get()) price->SetText(product.ProductMetadata.localizedPriceString);
  // The ad-free offers leave the shop once ads are off (no-ads would only be refused by the store).
  if (shopProductId == ProductId::no_ads || shopProductId == ProductId::starter_pack) {
    // The popup activates the card before it calls UpdateView, so this decision about ads has the
    // last word over that activation.
    gameObject().SetActive(AdsConfig::HasAds());
  }
  for (std::size_t i = 0; i < shopItemAmounts.size(); ++i) {
    engine::Text* amount = shopItemAmounts[i].Get();
    if (!amount) continue;
    // Labels beyond the granted items are blanked. The starter pack's four items draw x1000, x10,
    // x5 and x1, and a fifth label would be empty.
    amount->SetText(i < product.ShopItems.size() ? fmt::format("x{}", product.ShopItems[i].Amount) : std::string());
  }
}

void ShopItemView::OnBuyClick() {
  // Before the first UpdateView the price is 0 and the currency is empty.
  Tracking::TrackPurchaseInitiated(shopProductId, shopItemPriceValue, isoCurrencyCode);
  if (ShopService* shop = ShopService::Instance()) shop->InitiatePurchase(ShopConfig::ProductIdToString(shopProductId));
}

void ShopItemView::VisitRefs(engine::RefVisitor& visitor) {
  BrindleBehaviour::VisitRefs(visitor);
  visitor(shopItemPrice, itemName, iconTexture, buyButton);
  for (auto& amount : shopItemAmounts) visitor(amount);
}
