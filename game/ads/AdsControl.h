#pragma once
// The ad-free offer: how many rewarded videos are left before banners and interstitials stay away
// for some hours (or the time left of a running ad-free period), a button that plays the next video,
// and the no-ads product with its price. The period is counted and measured by AdsService on the
// server clock. Opened only through the ads-control action button and the level-start choice.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/economy/ProductId.h"
#include "platform/purchases/StoreTypes.h"

class AdsControl : public PopupView<AdsControl> {
 public:
  static constexpr std::string_view ViewName = "AdsControl";
  static constexpr float kCountdownSeconds = 0.3f;
  static constexpr float kShadeAlpha = 0.77254903f;

  AdsControl() = default;
  AdsControl(const AdsControl&) = default;

  // Scene data.
  engine::Ref<engine::Button> closeButton, backgroundButton, buyButton, watchButton;
  engine::Ref<engine::GameObject> adsControlButtonTemplate;
  engine::Ref<engine::RectTransform> box;
  engine::Ref<engine::CanvasGroup> shade;
  engine::Ref<engine::GameObject> timerObject, hoursObject;
  engine::Ref<engine::Text> timerText, hoursText, watchText, watchedCountText, priceText;
  // The gameplay's ads-control button, switched off once no-ads is bought (none when absent).
  engine::Ref<engine::GameObject> adsControlButton;

  void ButtonClick();
  void Buy();
  void Watch();
  void OnPurchaseCompleted(ProductId id);
  void OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason);
  void OnClosePopup();

  // "HH:MM:SS" of the time left in the ad-free period ("00:00:00" when none runs).
  static std::string TimeLeft();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw();
  void WriteTexts();
  engine::Routine Countdown();
  engine::Routine AfterVideo(bool viewed);
  void Listen(engine::Button* button, void (AdsControl::*action)(), engine::EventHandle& handle);
  void Unlisten();

  engine::Ref<engine::GameObject> buttonCopy;
  engine::EventHandle closeHandle, backgroundHandle, buyHandle, watchHandle, completedHandle, errorHandle;
  bool subscribed = false;
};
