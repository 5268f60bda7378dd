#pragma once
// How hard a challenge run is (stored as a number).
#include <cstdint>
#include <optional>
#include <string_view>

enum class ChallengeDifficulty : std::int32_t { Easy, Medium, Hard };

inline constexpr int kChallengeDifficultyCount = 3;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(ChallengeDifficulty value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<ChallengeDifficulty> ParseChallengeDifficulty(std::string_view name);
