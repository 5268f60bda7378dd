#pragma once
// Why a player is banned from the two-player mode (stored as a number in the rating record).
#include <cstdint>
#include <optional>
#include <string_view>

enum class BanReason : std::int32_t { NoBan, InappropriateUserName, Reason1, Reason2, Reason3, Reason4, Reason5, Reason6, Reason7, Reason8, Reason9 };

inline constexpr int kBanReasonCount = 11;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(BanReason value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<BanReason> ParseBanReason(std::string_view name);
