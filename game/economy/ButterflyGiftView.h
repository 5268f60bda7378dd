#pragma once
// The butterfly gift's reward popup: the gift box opens and its gem's gold (the remote setting
// "ButterflyRewardAmount") flies to the gold counter. The butterfly service has stored that gold
// when the player collected the gift; this popup only shows it, then leaves the menu's gift mode.
#include <cstdint>
#include <string_view>

#include "game/economy/GiftPopupView.h"

class ButterflyGiftView : public GiftPopupView<ButterflyGiftView> {
 public:
  static constexpr std::string_view ViewName = "ButterflyGiftView";

  ButterflyGiftView() = default;
  ButterflyGiftView(const ButterflyGiftView&) = default;

  // The amount shown, read from the remote settings at each opening.
  std::int32_t rewardAmount = 0;

  std::int32_t Amount() const override { return rewardAmount; }

 protected:
  void OnOpening() override;
  void AfterClose() override;
};
