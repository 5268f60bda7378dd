#pragma once
// A discounted no-ads offer: the full price struck beside the offered one, with a buy button. Each
// showing counts, and from the tenth on the discount is 50 % instead of 25 %. The discounted store
// products are not in the catalogue, so the offer sells the full no-ads product and says so in the
// log. Nothing in the game opens it. Main thread only.
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/economy/ProductId.h"
#include "platform/purchases/StoreTypes.h"

class NoAdsDiscountPopupView : public PopupView<NoAdsDiscountPopupView> {
 public:
  static constexpr std::string_view ViewName = "NoAdsDiscountPopupView";

  NoAdsDiscountPopupView() = default;
  NoAdsDiscountPopupView(const NoAdsDiscountPopupView&) = default;

  // Scene data.
  engine::Ref<engine::Button> closeButton, buyButton;
  engine::Ref<engine::Text> discountText, fullPriceText, offerPriceText;

  // The discount of this showing (25 or 50) and the offered product (none: no such product).
  int Discount() const { return discount; }
  std::optional<ProductId> OfferedProduct() const { return offered; }

  void OnBuy();
  void Close();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChooseDiscount();
  void Draw();
  void OnPurchaseCompleted(ProductId id);
  void OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason);

  int discount = 25;
  std::optional<ProductId> offered;
  engine::EventHandle closeHandle, buyHandle, completedHandle, errorHandle;
  bool subscribed = false;
};
