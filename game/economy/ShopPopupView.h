#pragma once
// The shop popup. In this form it carries what the wallet needs of it: its view id, under which the
// navigator opens it, and the no-gold context that the wallet sets when it sends a player who ran
// short of gold; the shop's own cards and purchases come with the shop. Main thread only.
#include <string_view>

#include "game/core/PopupView.h"

class ShopPopupView : public PopupView<ShopPopupView> {
 public:
  static constexpr std::string_view ViewName = "ShopPopupView";

  ShopPopupView() = default;
  ShopPopupView(const ShopPopupView&) = default;

  // Set by the wallet right before it opens the shop because gold ran short.
  static bool NoGoldContext;
};
