/*
 * Translates product ids to names and back through one table indexed by the enum's value, so both
 * directions agree as long as the table keeps the enum's order.
 */
#include "game/economy/ProductId.h"

#include <array>

namespace {
// A missing entry still compiles: the array is then filled up with an empty name at its end.
constexpr std::array<std::string_view, kProductIdCount> kNames = {
    "no_ads",           "bundle_1",         "bundle_2",         "bundle_3",         "bundle_4",
    "gem_1",            "gem_2",            "gem_3",            "gem_4",            "gem_5",
    "gem_6",            "hintpack_pu1x20",  "hintpack_pu1x50",  "hintpack_pu1x100", "hintpack_pu1x200",
    "hintpack_pu2x20",  "hintpack_pu2x50",  "hintpack_pu2x100", "hintpack_pu2x200", "hintpack_pu3x20",
    "hintpack_pu3x50",  "hintpack_pu3x100", "hintpack_pu3x200", "hintpack_pu4x20",  "hintpack_pu4x50",
    "hintpack_pu4x100", "hintpack_pu4x200", "starter_pack"};
}  // namespace

std::string_view EnumName(ProductId value) {
  const auto v = static_cast<std::int64_t>(value);
  // Checks both ends, since a cast can put any 32-bit number into the enum.
  if (v < 0 || v >= kProductIdCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<ProductId> ParseProductId(std::string_view name) {
  for (int i = 0; i < kProductIdCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<ProductId>(i);
  return std::nullopt;
}
