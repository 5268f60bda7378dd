/*
 * Maps the index in the preference store to one of five fixed profiles and forwards each getter to
 * it. GetProfile reads the index on each call, so a Set takes effect at the next read with nothing
 * to refresh. Both the read and the write check the range, which covers an index that reached the
 * store by another way than Set. The two location lists pass through GoldOnly on their way out;
 * the other values are handed on as the profile gives them.
 */
#include "game/config/GemConfig.h"

#include <array>
#include <string>

#include "engine/core/ProcessState.h"
#include "game/config/GemProfiles.h"
#include "game/storage/LS.h"

namespace {

using Profile = std::shared_ptr<const IGemConfig>;

const std::array<Profile, GemConfig::ProfileCount>& Options() {
  // The tables live for the whole process: the handles share them without owning them.
  const auto table = [](const GemProfile& profile) { return Profile(Profile(), &profile); };
  // The position in this array is the stored index, so reordering the entries would move players
  // who have an index stored to another profile.
  static const std::array<Profile, GemConfig::ProfileCount> opt = {
      table(GemProfiles::A()), table(GemProfiles::B()), table(GemProfiles::C()), table(GemProfiles::D()),
      table(GemProfiles::E())};
  return opt;
}

// Guards the array access in GetProfile: 0 to 4 pass, -1 and 5 do not.
bool HoldsIndex(int index) { return index >= 0 && index < GemConfig::ProfileCount; }

// The profile found by the last lookup (kept for diagnostics; nothing reads it).
Profile& LastProfile() {
  static Profile gemConfig;
  // A static initializer runs once, so the reset hook is registered on the first call and not
  // again on later ones.
  static const bool hooked = engine::OnProcessReset([] { gemConfig.reset(); });
  (void)hooked;
  return gemConfig;
}

std::vector<SinglePlayerRewardType> GoldOnly(const std::vector<SinglePlayerRewardType>& list) {
  std::vector<SinglePlayerRewardType> gold;
  for (const auto entry : list) {
    // The filter goes by the enumerator's name: Gem80 stays, Hint and Wand go. Repeated entries
    // stay repeated, so the gold amounts keep their weights relative to each other.
    if (EnumName(entry).starts_with("Gem")) gold.push_back(entry);
  }
  return gold;
}

}  // namespace

std::shared_ptr<const IGemConfig> GemConfig::GetProfile() {
  const int index = LS::Get<int>(std::string(key), 0);
  // The cast comes after the range check, since a negative index would turn into a huge one.
  Profile profile = Options()[HoldsIndex(index) ? static_cast<std::size_t>(index) : 0];
  LastProfile() = profile;
  return profile;
}

// An index out of range replaces the earlier choice: after Set(4), Set(7) stores 0 and profile A
// is active.
void GemConfig::Set(int option) { LS::Set<int>(std::string(key), HoldsIndex(option) ? option : 0); }

int GemConfig::InstallGemAmount() { return GetProfile()->InstallGemAmount(); }
int GemConfig::MiniGameWheelLetterMultiplier() { return GetProfile()->MiniGameWheelLetterMultiplier(); }
int GemConfig::MiniGameNotFoundLetterDiminisher() { return GetProfile()->MiniGameNotFoundLetterDiminisher(); }
std::vector<IGemConfig::SpinnerReward> GemConfig::SpinnerRewards() { return GetProfile()->SpinnerRewards(); }
int GemConfig::HundoReward() { return GetProfile()->HundoVideoReward(); }
std::vector<SinglePlayerRewardType> GemConfig::CountryChangeRewardPossibilities() {
  return GoldOnly(GetProfile()->CountryChangeRewardPossibilities());
}
std::vector<SinglePlayerRewardType> GemConfig::CountryChangeRewardPossibilities2() {
  return GoldOnly(GetProfile()->CountryChangeRewardPossibilities2());
}
int GemConfig::MorningEveningChallengeReward() { return GetProfile()->MorningEveningChallengeReward(); }
std::vector<int> GemConfig::MonthlyChallengeMilestones() { return GetProfile()->MonthlyChallengeMilestones(); }
std::vector<int> GemConfig::MonthlyChallengeGemRewards() { return GetProfile()->MonthlyChallengeGemRewards(); }
IGemConfig::PowerupRewards GemConfig::MonthlyChallengePowerupRewards() {
  return GetProfile()->MonthlyChallengePowerupRewards();
}
int GemConfig::CacheBoxMaxGold() { return GetProfile()->CacheBoxMaxGold(); }
int GemConfig::CacheBoxStartMax() { return GetProfile()->CacheBoxStartMax(); }
int GemConfig::CacheBoxIncrement() { return GetProfile()->CacheBoxIncrement(); }
int GemConfig::CacheBoxSecretWordReward() { return GetProfile()->CacheBoxSecretWordReward(); }
int GemConfig::CacheBoxBonusWordReward() { return GetProfile()->CacheBoxBonusWordReward(); }
int GemConfig::MultiplayerLoseAward() { return GetProfile()->MultiplayerLoseAward(); }
int GemConfig::MultiplayerDrawAward() { return GetProfile()->MultiplayerDrawAward(); }
int GemConfig::MultiplayerWinAward() { return GetProfile()->MultiplayerWinAward(); }
int GemConfig::DailyQuestRewardAmount() { return GetProfile()->DailyQuestRewardAmount(); }
int GemConfig::ExpeditionCost() { return GetProfile()->ExpeditionCost(); }
