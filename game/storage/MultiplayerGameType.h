#pragma once
// The kind of a two-player game; the number is stored, the name is part of remote paths.
#include <cstdint>
#include <optional>
#include <string_view>

enum class MultiplayerGameType : std::int32_t { COOP, OneVOne, WFriend };

inline constexpr int kMultiplayerGameTypeCount = 3;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(MultiplayerGameType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<MultiplayerGameType> ParseMultiplayerGameType(std::string_view name);
