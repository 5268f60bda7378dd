/*
 * Turns a difficulty into its name and back through one table whose positions equal the
 * enumerators' numbers, so 2 gives "Hard", while 3 or a negative number gives the empty text.
 */
#include "game/storage/ChallengeDifficulty.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kChallengeDifficultyCount> kNames = {"Easy", "Medium", "Hard"};
}  // namespace

std::string_view EnumName(ChallengeDifficulty value) {
  const auto v = static_cast<std::int64_t>(value);
  if (v < 0 || v >= kChallengeDifficultyCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<ChallengeDifficulty> ParseChallengeDifficulty(std::string_view name) {
  for (int i = 0; i < kChallengeDifficultyCount; ++i)
    if (kNames[i] == name) return static_cast<ChallengeDifficulty>(i);
  return std::nullopt;
}
