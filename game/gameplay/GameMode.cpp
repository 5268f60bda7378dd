/*
 * Turns a game mode into its name and back through one table indexed by the enumerator's value.
 */
#include "game/gameplay/GameMode.h"

#include <array>

namespace {
// Must keep the enumerators' order: MiniGame has the value 2 and reads entry 2.
constexpr std::array<std::string_view, kGameModeCount> kNames = {"SinglePlayer", "Challenge", "MiniGame", "GrammarQuiz", "Report"};
}  // namespace

std::string_view EnumName(GameMode value) {
  const auto v = static_cast<std::int64_t>(value);
  // An enum can hold a number cast from elsewhere, so the range is checked before indexing.
  if (v < 0 || v >= kGameModeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
  for (int i = 0; i < kGameModeCount; ++i)
    if (kNames[i] == name) return static_cast<GameMode>(i);
  return std::nullopt;
}
