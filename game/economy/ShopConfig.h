#pragma once
// The built-in catalogue of the shop: what each store product grants, and the conversions between
// product ids and store identifiers. Every product the shop shows has its row; the others (bundles,
// the larger and the other power-up packs) have none and grant nothing. Immutable; any thread.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ProductId.h"
#include "game/economy/ShopItem.h"

class ShopConfig {
 public:
  ShopConfig() = delete;

  static const std::map<ProductId, std::vector<ShopItem>>& ShopItemsByProductId();
  // The product's row; empty when it has none.
  static std::vector<ShopItem> ItemsOf(ProductId id);

  // The store identifier: the enumerator name.
  static std::string ProductIdToString(ProductId id);
  // A store identifier back to its product: "lv_" prefixes are dropped and the old no-ads
  // identifier "noads1" is no_ads. An identifier that names no product is none (never a
  // product that would be granted by mistake).
  static std::optional<ProductId> StringToProductId(std::string_view storeId);
};
