#pragma once
// The power-ups the player owns and buys; the name keys the power-up amounts of a challenge.
#include <cstdint>
#include <optional>
#include <string_view>

enum class PowerUpType : std::int32_t { None, Hint, TargetedHint, Wand, Incense };

inline constexpr int kPowerUpTypeCount = 5;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(PowerUpType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<PowerUpType> ParsePowerUpType(std::string_view name);
