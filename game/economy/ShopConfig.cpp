/*
 * Holds the fixed table of what each product grants and translates between product ids and store
 * identifiers. Lookups return copies or an empty result, so callers need no check for a missing
 * row.
 */
#include "game/economy/ShopConfig.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

const std::map<ProductId, std::vector<ShopItem>>& ShopConfig::ShopItemsByProductId() {
  using T = ShopItemType;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::map<ProductId, std::vector<ShopItem>> catalogue{
      {ProductId::gem_1, {{T::Gem, 500}}},
      {ProductId::gem_2, {{T::Gem, 1600}}},
      {ProductId::gem_3, {{T::Gem, 2700}}},
      {ProductId::gem_4, {{T::Gem, 5500}}},
      {ProductId::gem_5, {{T::Gem, 12000}}},
      {ProductId::gem_6, {{T::Gem, 25000}}},
      {ProductId::no_ads, {{T::NoAds, 1}}},
      {ProductId::hintpack_pu1x20, {{T::PU1, 20}}},
      {ProductId::hintpack_pu1x50, {{T::PU1, 50}}},
      {ProductId::hintpack_pu1x100, {{T::PU1, 100}}},
      // The first-purchase offer: some gold and power-ups to go on with, and no more ads.
      {ProductId::starter_pack, {{T::Gem, 1000}, {T::PU1, 10}, {T::PU2, 5}, {T::NoAds, 1}}},
  };
  return catalogue;
}

std::vector<ShopItem> ShopConfig::ItemsOf(ProductId id) {
  const auto& catalogue = ShopItemsByProductId();
  auto it = catalogue.find(id);
  return it == catalogue.end() ? std::vector<ShopItem>{} : it->second;
}

std::string ShopConfig::ProductIdToString(ProductId id) { return std::string(EnumName(id)); }

std::optional<ProductId> ShopConfig::StringToProductId(std::string_view storeId) {
  // The prefix goes first, so "lv_gem_3" is parsed as "gem_3" and "lv_noads1" also reaches the
  // no-ads case below.
  const std::string name = ReplaceAll(std::string(storeId), "lv_", "");
  if (name == "noads1") return ProductId::no_ads;
  return ParseProductId(name);
}
