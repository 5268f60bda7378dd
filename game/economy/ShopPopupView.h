#pragma once
// The shop: a popup with a scrolling list of product cards (ShopItemView), each with the store's
// local price and what it grants. It waits for the store, draws the cards of the products the store
// lists (hiding the rest, the power-up packs it does not sell, and the starter pack once bought or
// once anything was bought in this visit), and redraws after each purchase. Opened because gold ran
// short (NoGoldContext), leaving it without buying leads on to the free-gold offer. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PopupView.h"
#include "game/economy/ProductId.h"
#include "game/economy/ShopItemView.h"
#include "platform/purchases/StoreTypes.h"

class ShopPopupView : public PopupView<ShopPopupView> {
 public:
  static constexpr std::string_view ViewName = "ShopPopupView";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kScaleSeconds = 0.4f;
  static constexpr float kListSettleSeconds = 0.41f;
  static constexpr float kToBottomSeconds = 0.8f;

  ShopPopupView() = default;
  ShopPopupView(const ShopPopupView&) = default;

  // Set by the wallet right before it opens the shop because gold ran short.
  static bool NoGoldContext;
  // The free-gold offer after a visit for lack of gold (the lucky wheel when a spin is left, else
  // the rewarded-video gold); wired by the scene.
  static std::function<void()> OpenFreeGoldOffer;

  // Scene data.
  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<engine::GameObject> headerExtras;
  std::vector<engine::Ref<engine::RectTransform>> headers;
  engine::Ref<engine::ScrollRect> scroll;

  // The cards: every active ShopItemView among the children when the popup was created.
  std::vector<engine::Ref<ShopItemView>> shopItemViews;
  bool isPurchaseCompleted = false;
  bool toBottom = false;

  // The next list update slides the list to its bottom.
  void ToBottom() { toBottom = true; }
  // Back: the cards shrink, the backdrop fades, then the popup closes (and the free-gold offer may follow).
  void OnBackClick() override;
  // Closes at once, without the animation and without the free-gold offer.
  void OnClosePopup();
  void ClosePopup() override;

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine UpdateList(bool afterPurchase);
  void OnPurchaseCompleted(ProductId id);
  void OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason);
  void OpenFreeCoinsView(bool purchased);
  void ScrollTo(float y, float seconds);

  engine::EventHandle completedHandle, errorHandle;
  bool subscribed = false;
  bool closing = false;
};
