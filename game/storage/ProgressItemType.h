#pragma once
// The kind of a node of the level progress path, and of the entries of the per-level list of path
// items already acted on (stored as numbers).
#include <cstdint>
#include <optional>
#include <string_view>

enum class ProgressItemType : std::int32_t { None, Normal, Gift, MiniGame, CountryChange, LocationChange, GrammarQuiz };

inline constexpr int kProgressItemTypeCount = 7;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(ProgressItemType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<ProgressItemType> ParseProgressItemType(std::string_view name);
