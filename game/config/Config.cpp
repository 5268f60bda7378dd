/*
 * Maps each setting to a lookup of one text key with a fallback written beside it. Values pass
 * through unchanged except for the switches, which are compared with 1, the avatar maximum, which
 * is checked, and the ad count, which is widened to float. The wheel table is built locally and
 * does not consult the sheets, while the list of backgrounds is cut from a text setting on each
 * call.
 */
#include "game/config/Config.h"

#include "game/config/ConfigPieces.h"
#include "game/config/RemoteConfig.h"

// The quoted key must match the sheet's entry; if it is changed on one side alone, the setting
// stays at its default, here 100.
std::int32_t Config::ChallengeBasePrice() { return RemoteConfig::GetValue("ChallengeBasePrice", 100); }
// The f suffix matters: the default's type decides the type of the lookup, so a plain 3 would ask
// for an integer.
float Config::AdblockRewardTimeInHours() { return RemoteConfig::GetValue("AdblockRewardTimeInHours", 3.0f); }
std::int32_t Config::AdCountForAdblockReward() { return RemoteConfig::GetValue("AdCountForAdblockReward", 5); }
float Config::FacebookMaxAdCountBeforeFlush() {
  // Read as an integer and only then widened, so a remote "7.5" does not count and the result is
  // 5.0.
  return static_cast<float>(RemoteConfig::GetValue("FacebookMaxAdCountBeforeFlush", 5));
}
std::int32_t Config::ShuffleEnableLevel() { return RemoteConfig::GetValue("ShuffleEnableLevel", 2); }
std::int32_t Config::HintPrice() { return RemoteConfig::GetValue("HintPrice", 100); }
std::int32_t Config::HintEnableLevel() { return RemoteConfig::GetValue("HintEnableLevel", 3); }
std::int32_t Config::TargetedHintPrice() { return RemoteConfig::GetValue("TargetedHintPrice", 200); }
std::int32_t Config::TargetedHintEnableLevel() { return RemoteConfig::GetValue("TargetedHintEnableLevel", 4); }
std::int32_t Config::WandPrice() { return RemoteConfig::GetValue("WandPrice", 300); }
std::int32_t Config::WandEnableLevel() { return RemoteConfig::GetValue("WandEnableLevel", 6); }
std::int32_t Config::LuckyWheelButtonEnableLevel() { return RemoteConfig::GetValue("LuckyWheelButtonEnableLevel", 5); }
std::int32_t Config::ButterflyGiftWaitDurationInSeconds() {
  return RemoteConfig::GetValue("ButterflyGiftWaitDurationInSeconds", 5);
}
std::int32_t Config::ButterflyRewardAmount() { return RemoteConfig::GetValue("ButterflyRewardAmount", 30); }
std::int32_t Config::ButterflyStartLevel() { return RemoteConfig::GetValue("ButterflyStartLevel", 7); }
std::int32_t Config::IncenseLetterCount() { return RemoteConfig::GetValue("IncenseLetterCount", 5); }
std::string Config::DayAndNightImagesFolderName() {
  return RemoteConfig::GetValue("DayAndNightImagesFolderName", "DayAndNightImages1");
}
std::int32_t Config::MaxAvatarId() {
  // Ids are drawn from 1 to the maximum: a remote maximum below 1 leaves no id, so it is not used.
  constexpr std::int32_t kDefault = 30;
  const std::int32_t value = RemoteConfig::GetValue("MaxAvatarId", kDefault);
  // A remote 0 or -4 gives 30, while 1 is accepted and leaves a single id to draw.
  return value >= 1 ? value : kDefault;
}
// These three keys differ from the brilliance keys below only by the missing b, so a slip would
// silently read the other group's number.
std::int32_t Config::MultiplayerWeeklyUserCount() { return RemoteConfig::GetValue("CNT1", 16000); }
std::int32_t Config::MultiplayerMonthlyUserCount() { return RemoteConfig::GetValue("CNT2", 97000); }
std::int32_t Config::MultiplayerAlltimeUserCount() { return RemoteConfig::GetValue("CNT3", 343000); }
std::int32_t Config::BrillianceWeeklyUserCount() { return RemoteConfig::GetValue("bCNT1", 36000); }
std::int32_t Config::BrillianceMonthlyUserCount() { return RemoteConfig::GetValue("bCNT2", 147000); }
std::int32_t Config::BrillianceAlltimeUserCount() { return RemoteConfig::GetValue("bCNT3", 643000); }
std::int32_t Config::BannerStartLevel() { return RemoteConfig::GetValue("BannerStartLevel", 5); }
std::int32_t Config::AskRatingStartLevel() { return RemoteConfig::GetValue("AskRatingStartLevel", 12); }
std::int32_t Config::AskRatingBuffer() { return RemoteConfig::GetValue("AskRatingBuffer", 50); }
std::int32_t Config::InstersitialAdsStartLevel() { return RemoteConfig::GetValue("InstersitialAdsStartLevel", 13); }
// An integer other than 1, such as 2 or -1, means off; a missing entry means on, through the
// default 1.
bool Config::HasUnlimitedRewarded() { return RemoteConfig::GetValue("HasUnlimitedRewarded", 1) == 1; }
bool Config::UMPOn() { return RemoteConfig::GetValue("UMPOn", 1) == 1; }
std::int32_t Config::LuckyWheelBufferInMinutes() { return RemoteConfig::GetValue("LuckyWheelBufferInMinutes", 15); }
float Config::BotRequestWaitTimeOneVOne() { return RemoteConfig::GetValue("BotRequestWaitTimeOneVOne", 5.0f); }
float Config::BotRequestWaitTimeCOOP() { return RemoteConfig::GetValue("BotRequestWaitTimeCOOP", 15.0f); }
std::int32_t Config::InterBuffer() { return RemoteConfig::GetValue("InterBuffer", 0); }
std::int32_t Config::SpinnerRenewalTimeInHours() { return RemoteConfig::GetValue("SpinnerRenewalTimeInHours", 3); }
std::string Config::ChallengeSolveSpeedConfig() {
  return RemoteConfig::GetValue("ChallengeSolveSpeedConfig", "20-18-15");
}
std::string Config::ChallengePowerupMapConfig() {
  // By default the first difficulty gets 1 hint and 1 targeted hint, the second 2 and 1, the third
  // 3 and 2.
  return RemoteConfig::GetValue("ChallengePowerupMapConfig", "1-1|2-1|3-2");
}
float Config::AdsControlHourDiff() { return RemoteConfig::GetValue("AdsControlHourDiff", 1.5f); }
std::string Config::NotAllowed() { return RemoteConfig::GetValue("NotAllowed", ""); }
std::int32_t Config::AppleTrackABTestPercentage() { return RemoteConfig::GetValue("AppleTrackABTestPercentage", 101); }
std::int32_t Config::MiniGameTime() { return RemoteConfig::GetValue("MiniGameTime", 30); }

const std::vector<Config::SpinnerConfig::SpinnerReward>& Config::SpinnerConfig::Rewards() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<SpinnerReward> rewards = EqualSectors({100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10});
  return rewards;
}

std::vector<Config::SpinnerConfig::SpinnerReward> Config::SpinnerConfig::EqualSectors(const std::vector<int>& values) {
  std::vector<SpinnerReward> sectors;
  sectors.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The weight does not depend on the list's length: twelve values add up to 1, while six would
    // reach only 0.5. The loop index becomes the wheel position, so the caller's order is the
    // wheel's order.
    sectors.emplace_back(1.0f / 12.0f, values[i], static_cast<int>(i));
  }
  return sectors;
}

// A setting of "3|12" gives the two ids "3" and "12".
std::vector<std::string> Config::BacgroundAnimConfig::NotAllowedBgs() { return ConfigPieces::Split(NotAllowed(), '|'); }
