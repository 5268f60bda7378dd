#pragma once
// Where an ad is shown; the enumerator name is the placement text given to the ad network.
#include <cstdint>
#include <string_view>

enum class AdsPlacement : std::int32_t {
  SinglePlayerBanner = 0,
  ChallengeBanner = 1,
  MultiplayerBanner = 2,
  SinglePlayerIntersititial = 3,
  ChallengeIntersititial = 4,
  MultiplayerIntersititial = 5,
  LuckyWheelRewarded = 6,
  ChallengeRewarded = 7,
  HundoRewarded = 8,
  PiggyBankRewarded = 9,
  AdBlockRewarded = 10,
};

// The enumerator's name; the decimal value for a value outside the enumeration.
std::string EnumName(AdsPlacement value);
