/*
 * Converts events to names and back by position in one table, so its order must follow the
 * enumeration; a swapped pair would give each event the other's name and, with it, the other's
 * stored count.
 */
#include "game/storage/GameEvent.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kGameEventCount> kNames = {"FirstExtraWord", "ThirdTutorialCompleted", "FourthTutorialCompleted", "FifthTutorialCompleted", "FirstCardUnlocked", "TutorialCompleted", "RespondedToAskForRating", "SeenCardDownloadInfo", "MultiplayerFirstGameStart", "MultiplayerFirstGamePlay", "UnpauseGame", "FirstChallengePlayed", "FirstChallengeStarted"};
}  // namespace

std::string_view EnumName(GameEvent value) {
  const auto v = static_cast<std::int64_t>(value);
  if (v < 0 || v >= kGameEventCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<GameEvent> ParseGameEvent(std::string_view name) {
  for (int i = 0; i < kGameEventCount; ++i)
    if (kNames[i] == name) return static_cast<GameEvent>(i);
  return std::nullopt;
}
