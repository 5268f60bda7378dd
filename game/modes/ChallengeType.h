#pragma once
// The kinds of challenge. Their enumerator names appear in remote paths and in the names of
// prefetched challenge-level files.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ChallengeType : std::int32_t { None = -99, Daily = -1, Tutorial = 0, Easy = 1, Medium = 2, Hard = 3 };

// Every member in declaration order.
inline constexpr std::array<ChallengeType, 6> kChallengeTypes = {ChallengeType::None,     ChallengeType::Daily,
                                                                 ChallengeType::Tutorial, ChallengeType::Easy,
                                                                 ChallengeType::Medium,   ChallengeType::Hard};

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(ChallengeType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<ChallengeType> ParseChallengeType(std::string_view name);
