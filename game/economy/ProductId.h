#pragma once
// The store products the game sells. The enumerator name is the product's store identifier and the
// form the analytics events carry.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ProductId : std::int32_t {
  no_ads,
  bundle_1, bundle_2, bundle_3, bundle_4,
  gem_1, gem_2, gem_3, gem_4, gem_5, gem_6,
  hintpack_pu1x20, hintpack_pu1x50, hintpack_pu1x100, hintpack_pu1x200,
  hintpack_pu2x20, hintpack_pu2x50, hintpack_pu2x100, hintpack_pu2x200,
  hintpack_pu3x20, hintpack_pu3x50, hintpack_pu3x100, hintpack_pu3x200,
  hintpack_pu4x20, hintpack_pu4x50, hintpack_pu4x100, hintpack_pu4x200,
  starter_pack,
};

inline constexpr int kProductIdCount = 28;

// The enumerator name ("gem_1"); the empty text for a value without a member.
std::string_view EnumName(ProductId value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<ProductId> ParseProductId(std::string_view name);
