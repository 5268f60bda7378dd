#pragma once
// The mode of the level being started or played.
#include <cstdint>
#include <optional>
#include <string_view>

enum class GameMode : std::int32_t { SinglePlayer, Challenge, MiniGame, GrammarQuiz, Report };

inline constexpr int kGameModeCount = 5;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(GameMode value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<GameMode> ParseGameMode(std::string_view name);
