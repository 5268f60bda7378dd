/*
 * Translates sign-in kinds to names and back by position in one table, so the table must keep the
 * enum's order.
 */
#include "game/storage/AuthType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kAuthTypeCount> kNames = {"Anonymous", "Facebook", "Google", "Apple", "Email"};
}  // namespace

std::string_view EnumName(AuthType value) {
  const auto v = static_cast<std::int64_t>(value);
  // Stored numbers are cast unchecked elsewhere, so the range is tested before indexing: -1 and 5
  // give the empty text.
  if (v < 0 || v >= kAuthTypeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<AuthType> ParseAuthType(std::string_view name) {
  for (int i = 0; i < kAuthTypeCount; ++i)
    if (kNames[i] == name) return static_cast<AuthType>(i);
  return std::nullopt;
}
