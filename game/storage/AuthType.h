#pragma once
// The kind of the last sign-in (stored as a number in the sign-in record).
#include <cstdint>
#include <optional>
#include <string_view>

enum class AuthType : std::int32_t { Anonymous, Facebook, Google, Apple, Email };

inline constexpr int kAuthTypeCount = 5;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(AuthType value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<AuthType> ParseAuthType(std::string_view name);
