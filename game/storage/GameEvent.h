#pragma once
// Counted events of the game, each count stored under "GameEvent__" and the member's name.
#include <cstdint>
#include <optional>
#include <string_view>

enum class GameEvent : std::int32_t { FirstExtraWord, ThirdTutorialCompleted, FourthTutorialCompleted, FifthTutorialCompleted, FirstCardUnlocked, TutorialCompleted, RespondedToAskForRating, SeenCardDownloadInfo, MultiplayerFirstGameStart, MultiplayerFirstGamePlay, UnpauseGame, FirstChallengePlayed, FirstChallengeStarted };

inline constexpr int kGameEventCount = 13;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(GameEvent value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<GameEvent> ParseGameEvent(std::string_view name);
