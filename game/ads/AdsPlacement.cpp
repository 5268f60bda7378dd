/*
 * Turns a placement into its text by using the enumerator's value as an index, so the name table
 * must keep the enumeration's order.
 */
#include "game/ads/AdsPlacement.h"

#include <array>
#include <string>

std::string EnumName(AdsPlacement value) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "SinglePlayerBanner",        "ChallengeBanner",      "MultiplayerBanner",
      "SinglePlayerIntersititial", "ChallengeIntersititial", "MultiplayerIntersititial",
      "LuckyWheelRewarded",        "ChallengeRewarded",    "HundoRewarded",
      "PiggyBankRewarded",         "AdBlockRewarded"};
  const auto index = static_cast<std::int32_t>(value);
  // Checked while still signed, so -1 comes back as "-1".
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::to_string(index);
  return std::string(kNames[static_cast<std::size_t>(index)]);
}
