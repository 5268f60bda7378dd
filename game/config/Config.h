#pragma once
// The game's remotely tunable numbers and switches: each property looks up one key of the remote
// configuration sheets with its built-in default, afresh on every read (nothing is cached, so a
// sheet that arrives later changes every later read). A switch is read as an integer and is on
// exactly when it equals 1. The amounts that differ by economy profile live in GemConfig.
//
// Main thread only (the sheets are main-thread state).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Config {
 public:
  Config() = delete;

  // no effect.
  static std::int32_t ChallengeBasePrice();
  // hours of ad-free time after the required rewarded videos.
  static float AdblockRewardTimeInHours();
  // rewarded videos needed for that ad-free time.
  static std::int32_t AdCountForAdblockReward();
  // ad impressions gathered before their revenue is sent as one purchase.
  static float FacebookMaxAdCountBeforeFlush();
  // first level with the shuffle button.
  static std::int32_t ShuffleEnableLevel();
  // gold price of a hint.
  static std::int32_t HintPrice();
  // first level with the hint button.
  static std::int32_t HintEnableLevel();
  // gold price of a targeted hint.
  static std::int32_t TargetedHintPrice();
  // no effect.
  static std::int32_t TargetedHintEnableLevel();
  // gold price of a wand.
  static std::int32_t WandPrice();
  // no effect.
  static std::int32_t WandEnableLevel();
  // first level at whose start the lucky wheel may open.
  static std::int32_t LuckyWheelButtonEnableLevel();
  // no effect.
  static std::int32_t ButterflyGiftWaitDurationInSeconds();
  // gold of the butterfly gift.
  static std::int32_t ButterflyRewardAmount();
  // level from which the butterfly gift is offered.
  static std::int32_t ButterflyStartLevel();
  // letters that incense reveals.
  static std::int32_t IncenseLetterCount();
  // no effect.
  static std::string DayAndNightImagesFolderName();
  // highest avatar id; random avatars are drawn from 1 to it. A remote value below 1 gives the default.
  static std::int32_t MaxAvatarId();
  // no effect.
  static std::int32_t MultiplayerWeeklyUserCount();
  // no effect.
  static std::int32_t MultiplayerMonthlyUserCount();
  // no effect.
  static std::int32_t MultiplayerAlltimeUserCount();
  // assumed players on the weekly brilliance board.
  static std::int32_t BrillianceWeeklyUserCount();
  // assumed players on the monthly brilliance board.
  static std::int32_t BrillianceMonthlyUserCount();
  // assumed players on the all-time brilliance board.
  static std::int32_t BrillianceAlltimeUserCount();
  // first level that shows banners.
  static std::int32_t BannerStartLevel();
  // level of the first rating request.
  static std::int32_t AskRatingStartLevel();
  // levels between later rating requests.
  static std::int32_t AskRatingBuffer();
  // first level that shows interstitials.
  static std::int32_t InstersitialAdsStartLevel();
  // spent lucky-wheel spins turn the wheel into the video-for-gold offer.
  static bool HasUnlimitedRewarded();
  // the user-consent step at start-up runs.
  static bool UMPOn();
  // minutes between two automatic openings of the lucky wheel.
  static std::int32_t LuckyWheelBufferInMinutes();
  // no effect.
  static float BotRequestWaitTimeOneVOne();
  // no effect.
  static float BotRequestWaitTimeCOOP();
  // minimum seconds between two interstitials.
  static std::int32_t InterBuffer();
  // hours after which used lucky-wheel spins renew.
  static std::int32_t SpinnerRenewalTimeInHours();
  // the simulated opponent's speed per challenge difficulty: three floats joined by '-'.
  static std::string ChallengeSolveSpeedConfig();
  // hints and targeted hints per challenge difficulty: three "hints-targeted" pieces joined by '|'.
  static std::string ChallengePowerupMapConfig();
  // no effect.
  static float AdsControlHourDiff();
  // location ids without background animation, joined by '|'.
  static std::string NotAllowed();
  // no effect.
  static std::int32_t AppleTrackABTestPercentage();
  // seconds on the mini game's clock.
  static std::int32_t MiniGameTime();

  // Constants, not tunable.
  static constexpr engine::Color MyMultiplayerColor{8.0f / 255.0f, 94.0f / 255.0f, 23.0f / 255.0f, 1.0f};
  static constexpr engine::Color OpponentMultiplayerColor{1.0f, 0.0f, 0.0f, 1.0f};

  // The lucky wheel's built-in sector table (the wheel itself takes its sectors from the active
  // economy profile, whose profiles A and D hold this same table).
  class SpinnerConfig {
   public:
    SpinnerConfig() = delete;

    // Declared with the wheel; used nowhere.
    enum class SpinnerRewardType : std::int32_t { Coins, SingleLetterPowerUp, NoAdsForDays };

    // One sector of the lucky wheel.
    class SpinnerReward {
     public:
      SpinnerReward(float probability, int rewardValue, int wheelIndex)
          : Probability(probability), Value(rewardValue), WheelIndex(wheelIndex) {}

      float Probability;  // weight of the sector in the weighted draw
      int Value;          // gold
      int WheelIndex;     // position 0 to 11 on the wheel
      // The scene object that shows the sector; set and read by the lucky-wheel popup.
      engine::Ref<engine::GameObject> RewardObject;
    };

    // Lucky-wheel spins per renewal period.
    static constexpr int MaxDailySpinCount = 6;
    // Twelve equally likely sectors (probability 1/12 each) in wheel order.
    static const std::vector<SpinnerReward>& Rewards();
    // Twelve sectors with the given gold amounts in wheel order, each with probability 1/12.
    static std::vector<SpinnerReward> EqualSectors(const std::vector<int>& values);
  };

  // Backgrounds that stay without animation.
  class BacgroundAnimConfig {
   public:
    BacgroundAnimConfig() = delete;

    // NotAllowed split at every '|' (empty pieces kept), a new list on every read: the location
    // ids, in decimal, whose background is not animated.
    static std::vector<std::string> NotAllowedBgs();
  };
};
