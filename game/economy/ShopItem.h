#pragma once
// One thing a store product grants: gold, the removal of ads, or a number of one power-up.
#include <cstdint>

enum class ShopItemType : std::int32_t { Gem = 0, NoAds = 1, PU1 = 2, PU2 = 3, PU3 = 4, PU4 = 5 };

struct ShopItem {
  ShopItemType ItemType = ShopItemType::Gem;
  std::int32_t Amount = 0;

  bool operator==(const ShopItem&) const = default;
};
