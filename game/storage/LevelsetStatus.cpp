/*
 * Translates level-set states to names and back by their position in one table.
 */
#include "game/storage/LevelsetStatus.h"

#include <array>

namespace {
// Must follow the enumerators' order, since the index is the stored number.
constexpr std::array<std::string_view, kLevelsetStatusCount> kNames = {"NotExists", "Downloading", "Healty", "Unhealty", "UnknownError", "NotAsked"};
}  // namespace

std::string_view EnumName(LevelsetStatus value) {
  const auto v = static_cast<std::int64_t>(value);
  // Checked before indexing, so a damaged 6 or -1 answers the empty text.
  if (v < 0 || v >= kLevelsetStatusCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<LevelsetStatus> ParseLevelsetStatus(std::string_view name) {
  for (int i = 0; i < kLevelsetStatusCount; ++i)
    if (kNames[i] == name) return static_cast<LevelsetStatus>(i);
  return std::nullopt;
}
