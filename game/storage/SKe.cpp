/*
 * Defines the key objects through which the game finds its stored values, and the list that walks
 * them. Each key gets its name, default and flags from SKUtil::CreateKey during static
 * initialization. The language and level flags decide the suffix of the stored name, and the last
 * flag decides whether RemoteSavedKeys considers the key. A key has to be both defined here and
 * listed in All(), because the cloud name table and the listener cleanup at the end reach keys
 * through that list.
 */
#include "game/storage/SKe.h"

#include "engine/core/ProcessState.h"
#include "game/storage/SKUtil.h"

// Arguments: name, default, language-sensitive, level-sensitive, saved remotely.
StorageKey<bool> SKe::AdminPrivileges =
    SKUtil::CreateKey<bool>("AdminPrivileges", false, false, false, false);
// The default doubles as the answer for a device that has never stored the value, so 0 here also
// means "nothing written yet".
StorageKey<std::int32_t> SKe::InstallationVersion =
    SKUtil::CreateKey<std::int32_t>("InstallationVersion", 0, false, false, true);
// MinValue stands for a date that was never stored. No DateTime is earlier, so code comparing
// dates must expect it on a fresh install.
StorageKey<engine::DateTime> SKe::InstallationDate =
    SKUtil::CreateKey<engine::DateTime>("InstallationDate", engine::DateTime::MinValue(), false, false, true);
// One balance for all languages: with both suffix flags off, the stored name is GoldAmount
// whatever language is active.
StorageKey<std::int32_t> SKe::GoldAmount =
    SKUtil::CreateKey<std::int32_t>("GoldAmount", 0, false, false, true);
// Progress is separate per language, stored as Level_EN, Level_DE and so on. A language that was
// never played reads 1, not 0.
StorageKey<std::int32_t> SKe::Level =
    SKUtil::CreateKey<std::int32_t>("Level", 1, true, false, true);
StorageKey<std::string> SKe::FoundPositions =
    SKUtil::CreateKey<std::string>("FoundPositions", std::string(), true, false, false);
// The optional keeps "never stored" (nullopt) apart from a stored map without entries, so readers
// have to check it before use.
StorageKey<std::optional<InsertionOrderedMap<std::string, std::string>>> SKe::LockedWords =
    SKUtil::CreateKey<std::optional<InsertionOrderedMap<std::string, std::string>>>("LockedWords", std::nullopt, true, false, false);
StorageKey<std::string> SKe::FoundBonusWords =
    SKUtil::CreateKey<std::string>("FoundBonusWords", std::string(), true, false, false);
// This key must stay free of a language suffix. Otherwise the language would have to be known
// before the name that stores it could be formed.
StorageKey<::Language> SKe::Language =
    SKUtil::CreateKey<::Language>("Language", ::Language::EN, false, false, true);
StorageKey<std::int32_t> SKe::AutoPlayerId =
    SKUtil::CreateKey<std::int32_t>("AutoPlayerId", 0, false, false, false);
StorageKey<std::string> SKe::AutoPlayerUserId =
    SKUtil::CreateKey<std::string>("AutoPlayerUserId", std::string(), false, false, false);
StorageKey<std::int32_t> SKe::AskForStoreRatingPopupShownAtLevel =
    SKUtil::CreateKey<std::int32_t>("AskForStoreRatingPopupShownAtLevel", 0, false, false, true);
// The false at the end is what keeps this record out of the cloud name table, which skips such
// keys before it looks at their type.
StorageKey<std::optional<::AuthResult>> SKe::AuthResult =
    SKUtil::CreateKey<std::optional<::AuthResult>>("AuthResult", std::nullopt, false, false, false);
// This and the five Score keys that follow are the only object-typed keys here that get a cloud
// group. GroupOfKey compares the type exactly, so changing it to another record would silently
// drop the key from cloud save.
StorageKey<std::optional<::Score>> SKe::Brilliance =
    SKUtil::CreateKey<std::optional<::Score>>("Brilliance", std::nullopt, false, false, true);
StorageKey<std::optional<::Score>> SKe::WeeklyBrilliance =
    SKUtil::CreateKey<std::optional<::Score>>("WeeklyBrilliance", std::nullopt, false, false, true);
StorageKey<std::optional<::Score>> SKe::MonthlyBrilliance =
    SKUtil::CreateKey<std::optional<::Score>>("MonthlyBrilliance", std::nullopt, false, false, true);
// Not to be confused with MultiplayerScore further down, which holds a PlayerScore, is kept per
// language and stays on the device.
StorageKey<std::optional<::Score>> SKe::MultiplayerScoreN =
    SKUtil::CreateKey<std::optional<::Score>>("MultiplayerScoreN", std::nullopt, false, false, true);
StorageKey<std::optional<::Score>> SKe::MultiplayerScoreNWeekly =
    SKUtil::CreateKey<std::optional<::Score>>("MultiplayerScoreNWeekly", std::nullopt, false, false, true);
StorageKey<std::optional<::Score>> SKe::MultiplayerScoreNMonthly =
    SKUtil::CreateKey<std::optional<::Score>>("MultiplayerScoreNMonthly", std::nullopt, false, false, true);
// A new player starts with one of this power-up, as with the next two. Raising the default also
// changes what existing players without a stored amount read.
StorageKey<std::int32_t> SKe::HintAmount =
    SKUtil::CreateKey<std::int32_t>("HintAmount", 1, false, false, true);
StorageKey<std::int32_t> SKe::TargetedHintAmount =
    SKUtil::CreateKey<std::int32_t>("TargetedHintAmount", 1, false, false, true);
StorageKey<std::int32_t> SKe::WandAmount =
    SKUtil::CreateKey<std::int32_t>("WandAmount", 1, false, false, true);
// Unlike the three amounts before it, this one starts at 0. The spelling is part of the stored
// name, so correcting it would leave saved amounts behind under the old name.
StorageKey<std::int32_t> SKe::InsenceAmount =
    SKUtil::CreateKey<std::int32_t>("InsenceAmount", 0, false, false, true);
// The three device settings from here on start switched on and are not saved remotely, so
// restoring a cloud record leaves the choices made on this device alone.
StorageKey<bool> SKe::IsSoundEnabled =
    SKUtil::CreateKey<bool>("IsSoundEnabled", true, false, false, false);
StorageKey<bool> SKe::IsMusicEnabled =
    SKUtil::CreateKey<bool>("IsMusicEnabled", true, false, false, false);
StorageKey<bool> SKe::IsNotificationsEnabled =
    SKUtil::CreateKey<bool>("IsNotificationsEnabled", true, false, false, false);
// True is the state before anything is stored, so a missing value means that ads are shown. Being
// remote, a stored false can come back on another device.
StorageKey<bool> SKe::HasAds =
    SKUtil::CreateKey<bool>("HasAds", true, false, false, true);
StorageKey<std::string> SKe::UserName =
    SKUtil::CreateKey<std::string>("UserName", std::string("Player"), false, false, true);
// -1 keeps "nothing chosen" apart from an avatar numbered 0.
StorageKey<std::int32_t> SKe::AvatarId =
    SKUtil::CreateKey<std::int32_t>("AvatarId", -1, false, false, true);
// Language-sensitive, so the current language has its own record, for example MultiplayerScore_EN.
// It reads nullopt until one is stored.
StorageKey<std::optional<::PlayerScore>> SKe::MultiplayerScore =
    SKUtil::CreateKey<std::optional<::PlayerScore>>("MultiplayerScore", std::nullopt, true, false, false);
StorageKey<std::string> SKe::OpponentPasscode =
    SKUtil::CreateKey<std::string>("OpponentPasscode", std::string(), false, false, false);
// The default needs the leading :: because, after SKe:: in the declarator, a plain
// MultiplayerGameType would find this member instead of the enum.
StorageKey<::MultiplayerGameType> SKe::MultiplayerGameType =
    SKUtil::CreateKey<::MultiplayerGameType>("MultiplayerGameType", ::MultiplayerGameType::OneVOne, false, false, false);
StorageKey<bool> SKe::AmIHostingMultiplayerGame =
    SKUtil::CreateKey<bool>("AmIHostingMultiplayerGame", false, false, false, false);
StorageKey<std::string> SKe::MultiplayerGameId =
    SKUtil::CreateKey<std::string>("MultiplayerGameId", std::string(), false, false, false);
StorageKey<std::int32_t> SKe::ScoresGainedFromLastGame =
    SKUtil::CreateKey<std::int32_t>("ScoresGainedFromLastGame", 0, false, false, false);
// -1 lies before the first index, so nothing served yet differs from index 0 having been served.
// The count that follows is kept per language as well, so the two are read for the same language.
StorageKey<std::int32_t> SKe::LastServedChallengeLevelIndex =
    SKUtil::CreateKey<std::int32_t>("LastServedChallengeLevelIndex", -1, true, false, false);
StorageKey<std::int32_t> SKe::ChallengeLevelCount =
    SKUtil::CreateKey<std::int32_t>("ChallengeLevelCount", 1000, true, false, false);
StorageKey<std::int32_t> SKe::ButterflyActivationLevel =
    SKUtil::CreateKey<std::int32_t>("ButterflyActivationLevel", 7, false, false, false);
// A float, so its cloud group is the one for floating values and not the integer group that
// GoldAmount uses. The two are not interchangeable in a cloud record.
StorageKey<float> SKe::PiggBankGoldAmount =
    SKUtil::CreateKey<float>("PiggBankGoldAmount", 0.0f, false, false, true);
// This date, the next one and the count after them stay on the device, so a restore does not bring
// back when an offer was last shown.
StorageKey<engine::DateTime> SKe::NoAdsOfferShowDate =
    SKUtil::CreateKey<engine::DateTime>("NoAdsOfferShowDate", engine::DateTime::MinValue(), false, false, false);
StorageKey<engine::DateTime> SKe::AdsControlShowDate =
    SKUtil::CreateKey<engine::DateTime>("AdsControlShowDate", engine::DateTime::MinValue(), false, false, false);
StorageKey<std::int32_t> SKe::NoAdsOfferShowCount =
    SKUtil::CreateKey<std::int32_t>("NoAdsOfferShowCount", 0, false, false, false);
StorageKey<std::string> SKe::DayAndNightImagesFolderName =
    SKUtil::CreateKey<std::string>("DayAndNightImagesFolderName", std::string(), false, false, false);
StorageKey<std::int32_t> SKe::LastServedDayImage =
    SKUtil::CreateKey<std::int32_t>("LastServedDayImage", 0, false, false, false);
StorageKey<std::int32_t> SKe::LastServedNightImage =
    SKUtil::CreateKey<std::int32_t>("LastServedNightImage", 0, false, false, false);
StorageKey<engine::DateTime> SKe::DayImageServeDate =
    SKUtil::CreateKey<engine::DateTime>("DayImageServeDate", engine::DateTime::MinValue(), false, false, false);
StorageKey<engine::DateTime> SKe::NightImageServeDate =
    SKUtil::CreateKey<engine::DateTime>("NightImageServeDate", engine::DateTime::MinValue(), false, false, false);
StorageKey<engine::DateTime> SKe::AdblockActiveTime =
    SKUtil::CreateKey<engine::DateTime>("AdblockActiveTime", engine::DateTime::MinValue(), false, false, false);
StorageKey<std::int32_t> SKe::AdblockVideoCount =
    SKUtil::CreateKey<std::int32_t>("AdblockVideoCount", 0, false, false, false);
// The spin count and the two dates after it are all saved remotely. Making just one of them local
// would let a restore mix the state of two devices.
StorageKey<std::int32_t> SKe::LuckyWheelSpinCount =
    SKUtil::CreateKey<std::int32_t>("LuckyWheelSpinCount", 0, false, false, true);
StorageKey<engine::DateTime> SKe::LastSpinDate =
    SKUtil::CreateKey<engine::DateTime>("LastSpinDate", engine::DateTime::MinValue(), false, false, true);
StorageKey<engine::DateTime> SKe::SpinnerRenewalTime =
    SKUtil::CreateKey<engine::DateTime>("SpinnerRenewalTime", engine::DateTime::MinValue(), false, false, true);
// An enumeration, so it travels as an integer. Status, name and count of a level set carry the
// same flags, which keeps the three together per language and in the cloud.
StorageKey<::LevelsetStatus> SKe::LevelsetStatus =
    SKUtil::CreateKey<::LevelsetStatus>("LevelsetStatus", ::LevelsetStatus::NotAsked, true, false, true);
StorageKey<std::string> SKe::LevelsetName =
    SKUtil::CreateKey<std::string>("LevelsetName", std::string(), true, false, true);
StorageKey<std::int32_t> SKe::LevelsetCount =
    SKUtil::CreateKey<std::int32_t>("LevelsetCount", 0, true, false, true);
// Local, unlike the LevelsetName and LevelsetCount keys, so a restore leaves this index at what
// the device itself has recorded.
StorageKey<std::int32_t> SKe::LastDownloadedChallengeLevelIndex =
    SKUtil::CreateKey<std::int32_t>("LastDownloadedChallengeLevelIndex", -1, true, false, false);
StorageKey<float> SKe::UserOfflineTime =
    SKUtil::CreateKey<float>("UserOfflineTime", 0.0f, false, false, true);
// Local, while UserOfflineTime before it is remote: a restore can change the time recorded but not
// the limit stored here.
StorageKey<std::int32_t> SKe::AllowedOfflineTime =
    SKUtil::CreateKey<std::int32_t>("AllowedOfflineTime", 14400, false, false, false);
StorageKey<std::int32_t> SKe::OfflineBan =
    SKUtil::CreateKey<std::int32_t>("OfflineBan", 0, false, false, true);
StorageKey<engine::DateTime> SKe::LastNotificationSentFor =
    SKUtil::CreateKey<engine::DateTime>("LastNotificationSentFor", engine::DateTime::MinValue(), false, false, false);
// One list shared by all languages, so it has no suffix. It reads nullopt, not an empty list,
// until the first write.
StorageKey<std::optional<std::vector<::Language>>> SKe::UsedLanguages =
    SKUtil::CreateKey<std::optional<std::vector<::Language>>>("UsedLanguages", std::nullopt, false, false, false);
StorageKey<bool> SKe::HasUserShopped =
    SKUtil::CreateKey<bool>("HasUserShopped", false, false, false, true);
StorageKey<engine::DateTime> SKe::LuckyWheelShowTime =
    SKUtil::CreateKey<engine::DateTime>("LuckyWheelShowTime", engine::DateTime::MinValue(), false, false, false);
StorageKey<bool> SKe::HasBoughtStarterPack =
    SKUtil::CreateKey<bool>("HasBoughtStarterPack", false, false, false, true);
StorageKey<engine::DateTime> SKe::ButterflyLastShorted =
    SKUtil::CreateKey<engine::DateTime>("ButterflyLastShorted", engine::DateTime::MinValue(), false, false, false);
// -1 separates "no duration stored yet" from a stored duration of 0.
StorageKey<std::int32_t> SKe::LastButterflyGiftDuration =
    SKUtil::CreateKey<std::int32_t>("LastButterflyGiftDuration", -1, false, false, false);
// Also -1 when unset, but saved remotely, so a value from a cloud record can replace that marker.
StorageKey<std::int32_t> SKe::CacheBoxMaxGold =
    SKUtil::CreateKey<std::int32_t>("CacheBoxMaxGold", -1, false, false, true);
// Its base name is also used by ActedProgressItems. This one has a language suffix only, giving
// ProgressAnimationPlayedFor_EN, and must not become level-sensitive, or both keys would use the
// same names for different types.
StorageKey<std::int32_t> SKe::ProgressAnimationPlayedFor =
    SKUtil::CreateKey<std::int32_t>("ProgressAnimationPlayedFor", 0, true, false, true);
StorageKey<std::int32_t> SKe::MaxWheelLetter =
    SKUtil::CreateKey<std::int32_t>("MaxWheelLetter", 3, true, false, false);
// This index and the next are separate keys, each also split by language, so advancing one leaves
// the other where it was.
StorageKey<std::int32_t> SKe::LastGivenMiniIdx5 =
    SKUtil::CreateKey<std::int32_t>("LastGivenMiniIdx5", 0, true, false, false);
StorageKey<std::int32_t> SKe::LastGivenMiniIdx6 =
    SKUtil::CreateKey<std::int32_t>("LastGivenMiniIdx6", 0, true, false, false);
// The only level-sensitive key in the table. For English at level 57 its name is
// ProgressAnimationPlayedFor_EN_57, so each level has its own list. The remote flag is set, but
// the cloud name table leaves the key out because a list has no group there.
StorageKey<std::optional<std::vector<::ProgressItemType>>> SKe::ActedProgressItems =
    SKUtil::CreateKey<std::optional<std::vector<::ProgressItemType>>>("ProgressAnimationPlayedFor", std::nullopt, true, true, true);
StorageKey<std::optional<std::vector<::Challenge>>> SKe::Challenges =
    SKUtil::CreateKey<std::optional<std::vector<::Challenge>>>("Challenges", std::nullopt, true, false, false);
// Stored apart from the Challenges list, as a whole Challenge of its own. Writing one of the two
// keys does not update the other.
StorageKey<std::optional<::Challenge>> SKe::CurrentChallenge =
    SKUtil::CreateKey<std::optional<::Challenge>>("CurrentChallenge", std::nullopt, true, false, false);
// The answered list and the two counters after it are three independent values per language. Code
// that records an answer has to write each one it wants changed.
StorageKey<std::optional<std::vector<std::int32_t>>> SKe::AnsweredGrammarQuestions =
    SKUtil::CreateKey<std::optional<std::vector<std::int32_t>>>("AnsweredGrammarQuestions", std::nullopt, true, false, false);
StorageKey<std::int32_t> SKe::CorrectQuestionCount =
    SKUtil::CreateKey<std::int32_t>("CorrectQuestionCount", 0, true, false, false);
StorageKey<std::int32_t> SKe::WrongQuestionCount =
    SKUtil::CreateKey<std::int32_t>("WrongQuestionCount", 0, true, false, false);
// Unknown is an ordinary enumerator, so callers always get a value and must test for it instead of
// for a missing one.
StorageKey<::Countries> SKe::UserCountry =
    SKUtil::CreateKey<::Countries>("UserCountry", ::Countries::Unknown, false, false, false);
StorageKey<std::optional<std::vector<std::int32_t>>> SKe::CompletedExpeditions =
    SKUtil::CreateKey<std::optional<std::vector<std::int32_t>>>("CompletedExpeditions", std::nullopt, false, false, false);
// Same record type as CurrentChallenge but without a language suffix, so an expedition in progress
// is shared by all languages.
StorageKey<std::optional<::Challenge>> SKe::CurrentExpedition =
    SKUtil::CreateKey<std::optional<::Challenge>>("CurrentExpedition", std::nullopt, false, false, false);
StorageKey<std::string> SKe::CurrentChallengeId =
    SKUtil::CreateKey<std::string>("CurrentChallengeId", std::string(), false, false, false);
StorageKey<std::string> SKe::CurrentExpeditionId =
    SKUtil::CreateKey<std::string>("CurrentExpeditionId", std::string(), false, false, false);
StorageKey<std::string> SKe::LastPromotedChallengeId =
    SKUtil::CreateKey<std::string>("LastPromotedChallengeId", std::string(), false, false, false);
// The promotion buffers here and below have nonzero defaults (1, 3, 14 and 5), so they take effect
// before anything is stored. None of them is saved remotely.
StorageKey<std::int32_t> SKe::DailyChallengePromotionDayBuffer =
    SKUtil::CreateKey<std::int32_t>("DailyChallengePromotionDayBuffer", 1, false, false, false);
StorageKey<std::int32_t> SKe::ExpeditionPromotionDayBuffer =
    SKUtil::CreateKey<std::int32_t>("ExpeditionPromotionDayBuffer", 3, false, false, false);
StorageKey<std::int32_t> SKe::ChallengePromotionLevelBuffer =
    SKUtil::CreateKey<std::int32_t>("ChallengePromotionLevelBuffer", 14, false, false, false);
StorageKey<engine::DateTime> SKe::LastExpeditionPlayed =
    SKUtil::CreateKey<engine::DateTime>("LastExpeditionPlayed", engine::DateTime::MinValue(), false, false, false);
StorageKey<std::int32_t> SKe::LastChallengePromotedLevel =
    SKUtil::CreateKey<std::int32_t>("LastChallengePromotedLevel", 0, false, false, false);
StorageKey<std::int32_t> SKe::ExpeditionPromotionLevelBuffer =
    SKUtil::CreateKey<std::int32_t>("ExpeditionPromotionLevelBuffer", 5, false, false, false);
// Starts at 0, like a counter with nothing counted, while the buffers around it start at a working
// value.
StorageKey<std::int32_t> SKe::ExpeditionPromotionSequentialIgnore =
    SKUtil::CreateKey<std::int32_t>("ExpeditionPromotionSequentialIgnore", 0, false, false, false);
StorageKey<float> SKe::TotalAdRevenue =
    SKUtil::CreateKey<float>("TotalAdRevenue", 0.0f, false, false, false);
// Held as a float, which represents whole numbers exactly up to 16,777,216. From there on, adding
// 1 no longer changes the value.
StorageKey<float> SKe::AdCount =
    SKUtil::CreateKey<float>("AdCount", 0.0f, false, false, false);
// This amount and the next count are separate from the totals before them, so clearing these two
// leaves TotalAdRevenue and AdCount as they were.
StorageKey<float> SKe::FBNonFlushedRevenue =
    SKUtil::CreateKey<float>("FBNonFlushedRevenue", 0.0f, false, false, false);
StorageKey<float> SKe::FBNonFlushedCount =
    SKUtil::CreateKey<float>("FBNonFlushedCount", 0.0f, false, false, false);

// Returns the same vector each time, built on the first call. The pointers lead to static members,
// so they stay valid while the program runs and must not be deleted. Take care before calling it
// from another file's static initializer, since the keys may not be constructed yet at that point.
const std::vector<IStorageKey*>& SKe::All() {
  // Keep this in the order of the definitions. The unit test checks the size of 94 and a few
  // positions, so inserting a key means updating those numbers as well. A key missing here still
  // works for direct reads and writes, but is neither offered to cloud save nor cleared on a
  // process reset.
  static const std::vector<IStorageKey*> all = {
      &AdminPrivileges,
      &InstallationVersion,
      &InstallationDate,
      &GoldAmount,
      &Level,
      &FoundPositions,
      &LockedWords,
      &FoundBonusWords,
      &Language,
      &AutoPlayerId,
      &AutoPlayerUserId,
      &AskForStoreRatingPopupShownAtLevel,
      &AuthResult,
      &Brilliance,
      &WeeklyBrilliance,
      &MonthlyBrilliance,
      &MultiplayerScoreN,
      &MultiplayerScoreNWeekly,
      &MultiplayerScoreNMonthly,
      &HintAmount,
      &TargetedHintAmount,
      &WandAmount,
      &InsenceAmount,
      &IsSoundEnabled,
      &IsMusicEnabled,
      &IsNotificationsEnabled,
      &HasAds,
      &UserName,
      &AvatarId,
      &MultiplayerScore,
      &OpponentPasscode,
      &MultiplayerGameType,
      &AmIHostingMultiplayerGame,
      &MultiplayerGameId,
      &ScoresGainedFromLastGame,
      &LastServedChallengeLevelIndex,
      &ChallengeLevelCount,
      &ButterflyActivationLevel,
      &PiggBankGoldAmount,
      &NoAdsOfferShowDate,
      &AdsControlShowDate,
      &NoAdsOfferShowCount,
      &DayAndNightImagesFolderName,
      &LastServedDayImage,
      &LastServedNightImage,
      &DayImageServeDate,
      &NightImageServeDate,
      &AdblockActiveTime,
      &AdblockVideoCount,
      &LuckyWheelSpinCount,
      &LastSpinDate,
      &SpinnerRenewalTime,
      &LevelsetStatus,
      &LevelsetName,
      &LevelsetCount,
      &LastDownloadedChallengeLevelIndex,
      &UserOfflineTime,
      &AllowedOfflineTime,
      &OfflineBan,
      &LastNotificationSentFor,
      &UsedLanguages,
      &HasUserShopped,
      &LuckyWheelShowTime,
      &HasBoughtStarterPack,
      &ButterflyLastShorted,
      &LastButterflyGiftDuration,
      &CacheBoxMaxGold,
      &ProgressAnimationPlayedFor,
      &MaxWheelLetter,
      &LastGivenMiniIdx5,
      &LastGivenMiniIdx6,
      &ActedProgressItems,
      &Challenges,
      &CurrentChallenge,
      &AnsweredGrammarQuestions,
      &CorrectQuestionCount,
      &WrongQuestionCount,
      &UserCountry,
      &CompletedExpeditions,
      &CurrentExpedition,
      &CurrentChallengeId,
      &CurrentExpeditionId,
      &LastPromotedChallengeId,
      &DailyChallengePromotionDayBuffer,
      &ExpeditionPromotionDayBuffer,
      &ChallengePromotionLevelBuffer,
      &LastExpeditionPlayed,
      &LastChallengePromotedLevel,
      &ExpeditionPromotionLevelBuffer,
      &ExpeditionPromotionSequentialIgnore,
      &TotalAdRevenue,
      &AdCount,
      &FBNonFlushedRevenue,
      &FBNonFlushedCount
  };
  return all;
}

namespace {
// Listeners belong to components of a scene; none may outlive it into the next.
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  // Covers the keys of this table only; a key created elsewhere with SKUtil keeps its listeners.
  // Stored values are not touched, only the callbacks, whose captured references could otherwise
  // dangle.
  for (IStorageKey* key : SKe::All()) key->RemoveAllListeners();
});
}  // namespace
