#pragma once
// The per-language state of the level-set choice (stored as a number). Only NotAsked, Healty and
// NotExists are ever written; the others exist so stored numbers keep their meaning.
#include <cstdint>
#include <optional>
#include <string_view>

enum class LevelsetStatus : std::int32_t { NotExists, Downloading, Healty, Unhealty, UnknownError, NotAsked };

inline constexpr int kLevelsetStatusCount = 6;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(LevelsetStatus value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<LevelsetStatus> ParseLevelsetStatus(std::string_view name);
