#pragma once
// A gift popup that pays the amount its opener set in RewardAmount; nothing in the game opens it yet.
#include <string_view>

#include "game/economy/PlainGiftView.h"

class GiftView : public PlainGiftView<GiftView> {
 public:
  static constexpr std::string_view ViewName = "GiftView";

  GiftView() = default;
  GiftView(const GiftView&) = default;
};
