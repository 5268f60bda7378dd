/*
 * Turns game types into their names and back through one table kept in the enum's order.
 */
#include "game/storage/MultiplayerGameType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kMultiplayerGameTypeCount> kNames = {"COOP", "OneVOne", "WFriend"};
}  // namespace

std::string_view EnumName(MultiplayerGameType value) {
  const auto v = static_cast<std::int64_t>(value);
  // A number such as 3 has no entry and gives the empty name instead of reading past the table.
  if (v < 0 || v >= kMultiplayerGameTypeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<MultiplayerGameType> ParseMultiplayerGameType(std::string_view name) {
  for (int i = 0; i < kMultiplayerGameTypeCount; ++i)
    if (kNames[i] == name) return static_cast<MultiplayerGameType>(i);
  return std::nullopt;
}
