#pragma once
// The second gift popup that pays the amount its opener set in RewardAmount; nothing in the game opens it yet.
#include <string_view>

#include "game/economy/PlainGiftView.h"

class GiftView2 : public PlainGiftView<GiftView2> {
 public:
  static constexpr std::string_view ViewName = "GiftView2";

  GiftView2() = default;
  GiftView2(const GiftView2&) = default;
};
