#pragma once
// The rewards of a location change on the progress path. In the members whose name begins with
// "Gem" the number is the gold amount.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SinglePlayerRewardType : std::int32_t {
  Gem80,
  Gem100,
  Gem150,
  Gem200,
  Hint,
  Wand,
  TargetedHint,
  Gem64,
  Gem120,
  Gem160,
  Gem240,
};

inline constexpr int kSinglePlayerRewardTypeCount = 11;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(SinglePlayerRewardType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<SinglePlayerRewardType> ParseSinglePlayerRewardType(std::string_view name);
