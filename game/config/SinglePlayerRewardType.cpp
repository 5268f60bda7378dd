/*
 * Turns reward types into their names and back through one table indexed by the enumerator's
 * value.
 */
#include "game/config/SinglePlayerRewardType.h"

#include <array>

namespace {
// The order must match the enum, since the value is the index: 4 gives "Hint" and "Hint" gives 4.
constexpr std::array<std::string_view, kSinglePlayerRewardTypeCount> kNames = {
    "Gem80", "Gem100", "Gem150", "Gem200", "Hint", "Wand", "TargetedHint", "Gem64", "Gem120", "Gem160", "Gem240"};
}  // namespace

std::string_view EnumName(SinglePlayerRewardType value) {
  const auto v = static_cast<std::int64_t>(value);
  if (v < 0 || v >= kSinglePlayerRewardTypeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<SinglePlayerRewardType> ParseSinglePlayerRewardType(std::string_view name) {
  for (int i = 0; i < kSinglePlayerRewardTypeCount; ++i)
    if (kNames[i] == name) return static_cast<SinglePlayerRewardType>(i);
  return std::nullopt;
}
