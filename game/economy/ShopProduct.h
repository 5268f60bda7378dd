#pragma once
// A store product as the shop's views see it: its id, the store's metadata (local price as a number
// and as text, currency) and what it grants. Built anew on every ShopService::GetProducts.
#include <vector>

#include "game/economy/ProductId.h"
#include "game/economy/ShopItem.h"
#include "platform/purchases/StoreTypes.h"

struct ShopProduct {
  ProductId Id = ProductId::no_ads;
  platform::ProductMetadata ProductMetadata;
  // A copy of the product's catalogue row; empty when it has none.
  std::vector<ShopItem> ShopItems;
  // For a "..._<n>discount" product: the discount and the undiscounted product; 0 and the product
  // itself otherwise.
  int DiscountAmount = 0;
  ProductId OriginalProductId = ProductId::no_ads;
};
