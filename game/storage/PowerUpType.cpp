/*
 * Converts power-ups to their names and back through one table, indexed by the enum's numeric
 * value.
 */
#include "game/storage/PowerUpType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kPowerUpTypeCount> kNames = {"None", "Hint", "TargetedHint", "Wand", "Incense"};
}  // namespace

std::string_view EnumName(PowerUpType value) {
  const auto v = static_cast<std::int64_t>(value);
  // The range check must come before the indexing: 4 gives "Incense", while 5 or -1 would read
  // outside the table.
  if (v < 0 || v >= kPowerUpTypeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<PowerUpType> ParsePowerUpType(std::string_view name) {
  for (int i = 0; i < kPowerUpTypeCount; ++i)
    if (kNames[i] == name) return static_cast<PowerUpType>(i);
  return std::nullopt;
}
