#pragma once
// The gift popups that pay an amount their opener chose: the opener sets the class's RewardAmount
// and opens the popup, which stores that gold as it opens (so closing it early loses nothing) and
// shows it with the gift routine.
#include <cstdint>

#include "engine/core/ProcessState.h"
#include "game/economy/GiftPopupView.h"
#include "game/economy/Wallet.h"

template <class T>
class PlainGiftView : public GiftPopupView<T> {
 public:
  // The gold of the next opening; 0 unless an opener sets it. Cleared by the process reset.
  static inline std::int32_t RewardAmount = 0;

  std::int32_t Amount() const override { return paidAmount; }

 protected:
  PlainGiftView() = default;
  PlainGiftView(const PlainGiftView&) = default;

  void OnOpening() override {
    paidAmount = RewardAmount;
    Wallet::StoreEarnedGold(paidAmount);
  }

 private:
  static inline const bool resetHooked = engine::OnProcessReset([] { RewardAmount = 0; });
  std::int32_t paidAmount = 0;
};
