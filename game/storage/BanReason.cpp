/*
 * Translates ban reasons to names and back by position in one table, so a new reason needs its
 * name at the same index and a higher count.
 */
#include "game/storage/BanReason.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kBanReasonCount> kNames = {"NoBan", "InappropriateUserName", "Reason1", "Reason2", "Reason3", "Reason4", "Reason5", "Reason6", "Reason7", "Reason8", "Reason9"};
}  // namespace

std::string_view EnumName(BanReason value) {
  const auto v = static_cast<std::int64_t>(value);
  // Guards the table index: 1 gives "InappropriateUserName", while -1 and 11 give the empty text.
  if (v < 0 || v >= kBanReasonCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<BanReason> ParseBanReason(std::string_view name) {
  for (int i = 0; i < kBanReasonCount; ++i)
    if (kNames[i] == name) return static_cast<BanReason>(i);
  return std::nullopt;
}
