#pragma once
// Where an ad is shown; the enumerator name is the placement text given to the ad network.
#include <cstdint>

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
