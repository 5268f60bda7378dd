/*
 * Gives the rest of the game typed access to its stored values: code passes one of these static
 * keys to LS::Get or LS::Set, and the key's type fixes what goes in and out. The keys are shared
 * by the whole process, so a listener added to one through any component hears writes made by
 * others. Code that handles all values alike uses the untyped IStorageKey view from All() instead.
 * Adding a value takes a declaration here, a definition with its default and flags, and an entry
 * in All().
 */
#pragma once
// The table of every typed value the game keeps on the device, one storage key per value, in the
// order cloud save walks it (All). The stored key of each is its field name (ActedProgressItems is
// stored as "ProgressAnimationPlayedFor" with a level suffix, so it never meets the key of that name).
// Changing a name, a type or a default here changes the stored format.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/storage/Countries.h"
#include "game/storage/LevelsetStatus.h"
#include "game/core/InsertionOrderedMap.h"
#include "game/core/Language.h"
#include "game/storage/Challenge.h"
#include "game/storage/AuthResult.h"
#include "game/storage/MultiplayerGameType.h"
#include "game/storage/PlayerScore.h"
#include "game/storage/Score.h"
#include "game/storage/StorageKey.h"
#include "game/storage/ProgressItemType.h"

// The members are objects, not values: they describe where a value is stored and hold its
// listeners. They are not const, so a setter called on one changes it for all users.
class SKe {
 public:
  // The class serves as a namespace for static members, so creating an instance is an error at
  // compile time.
  SKe() = delete;

  // Every key in table order.
  static const std::vector<IStorageKey*>& All();

  // The declared type decides the storage kind: bool here, while integers, floats, text, dates and
  // enumerations each have their own. Records and lists count as objects.
  static StorageKey<bool> AdminPrivileges;
  static StorageKey<std::int32_t> InstallationVersion;
  static StorageKey<engine::DateTime> InstallationDate;
  static StorageKey<std::int32_t> GoldAmount;
  static StorageKey<std::int32_t> Level;
  static StorageKey<std::string> FoundPositions;
  // Optional records and lists such as this one read as nullopt until first stored, so check
  // before dereferencing.
  static StorageKey<std::optional<InsertionOrderedMap<std::string, std::string>>> LockedWords;
  static StorageKey<std::string> FoundBonusWords;
  // The leading :: is required. From here on, a plain Language inside the class means this member
  // and not the enum, and the same holds for the other keys named after their type.
  static StorageKey<::Language> Language;
  static StorageKey<std::int32_t> AutoPlayerId;
  static StorageKey<std::string> AutoPlayerUserId;
  static StorageKey<std::int32_t> AskForStoreRatingPopupShownAtLevel;
  static StorageKey<std::optional<::AuthResult>> AuthResult;
  // The Score keys are independent of each other: storing a new Brilliance does not change the
  // weekly or monthly one.
  static StorageKey<std::optional<::Score>> Brilliance;
  static StorageKey<std::optional<::Score>> WeeklyBrilliance;
  static StorageKey<std::optional<::Score>> MonthlyBrilliance;
  static StorageKey<std::optional<::Score>> MultiplayerScoreN;
  static StorageKey<std::optional<::Score>> MultiplayerScoreNWeekly;
  static StorageKey<std::optional<::Score>> MultiplayerScoreNMonthly;
  static StorageKey<std::int32_t> HintAmount;
  static StorageKey<std::int32_t> TargetedHintAmount;
  static StorageKey<std::int32_t> WandAmount;
  static StorageKey<std::int32_t> InsenceAmount;
  static StorageKey<bool> IsSoundEnabled;
  static StorageKey<bool> IsMusicEnabled;
  static StorageKey<bool> IsNotificationsEnabled;
  static StorageKey<bool> HasAds;
  static StorageKey<std::string> UserName;
  static StorageKey<std::int32_t> AvatarId;
  // Holds a PlayerScore, a different type from the Score in the three MultiplayerScoreN keys, so
  // the compiler rejects mixing them up.
  static StorageKey<std::optional<::PlayerScore>> MultiplayerScore;
  static StorageKey<std::string> OpponentPasscode;
  static StorageKey<::MultiplayerGameType> MultiplayerGameType;
  static StorageKey<bool> AmIHostingMultiplayerGame;
  static StorageKey<std::string> MultiplayerGameId;
  static StorageKey<std::int32_t> ScoresGainedFromLastGame;
  static StorageKey<std::int32_t> LastServedChallengeLevelIndex;
  static StorageKey<std::int32_t> ChallengeLevelCount;
  static StorageKey<std::int32_t> ButterflyActivationLevel;
  // A float, while GoldAmount is an integer; moving gold between the two needs a deliberate
  // conversion.
  static StorageKey<float> PiggBankGoldAmount;
  static StorageKey<engine::DateTime> NoAdsOfferShowDate;
  static StorageKey<engine::DateTime> AdsControlShowDate;
  static StorageKey<std::int32_t> NoAdsOfferShowCount;
  static StorageKey<std::string> DayAndNightImagesFolderName;
  static StorageKey<std::int32_t> LastServedDayImage;
  static StorageKey<std::int32_t> LastServedNightImage;
  static StorageKey<engine::DateTime> DayImageServeDate;
  static StorageKey<engine::DateTime> NightImageServeDate;
  static StorageKey<engine::DateTime> AdblockActiveTime;
  static StorageKey<std::int32_t> AdblockVideoCount;
  static StorageKey<std::int32_t> LuckyWheelSpinCount;
  static StorageKey<engine::DateTime> LastSpinDate;
  static StorageKey<engine::DateTime> SpinnerRenewalTime;
  static StorageKey<::LevelsetStatus> LevelsetStatus;
  static StorageKey<std::string> LevelsetName;
  static StorageKey<std::int32_t> LevelsetCount;
  static StorageKey<std::int32_t> LastDownloadedChallengeLevelIndex;
  static StorageKey<float> UserOfflineTime;
  static StorageKey<std::int32_t> AllowedOfflineTime;
  static StorageKey<std::int32_t> OfflineBan;
  static StorageKey<engine::DateTime> LastNotificationSentFor;
  // Stores enum values, so renumbering the languages would change what existing lists mean.
  static StorageKey<std::optional<std::vector<::Language>>> UsedLanguages;
  static StorageKey<bool> HasUserShopped;
  static StorageKey<engine::DateTime> LuckyWheelShowTime;
  static StorageKey<bool> HasBoughtStarterPack;
  static StorageKey<engine::DateTime> ButterflyLastShorted;
  static StorageKey<std::int32_t> LastButterflyGiftDuration;
  static StorageKey<std::int32_t> CacheBoxMaxGold;
  static StorageKey<std::int32_t> ProgressAnimationPlayedFor;
  static StorageKey<std::int32_t> MaxWheelLetter;
  static StorageKey<std::int32_t> LastGivenMiniIdx5;
  static StorageKey<std::int32_t> LastGivenMiniIdx6;
  // Addressed by language and level together. Key() uses the current ones; KeyByLanguageLevel
  // names the list of a chosen level.
  static StorageKey<std::optional<std::vector<::ProgressItemType>>> ActedProgressItems;
  static StorageKey<std::optional<std::vector<::Challenge>>> Challenges;
  static StorageKey<std::optional<::Challenge>> CurrentChallenge;
  static StorageKey<std::optional<std::vector<std::int32_t>>> AnsweredGrammarQuestions;
  static StorageKey<std::int32_t> CorrectQuestionCount;
  static StorageKey<std::int32_t> WrongQuestionCount;
  static StorageKey<::Countries> UserCountry;
  static StorageKey<std::optional<std::vector<std::int32_t>>> CompletedExpeditions;
  // Uses the Challenge record too, so code written for challenges accepts it, but it is stored
  // under its own name.
  static StorageKey<std::optional<::Challenge>> CurrentExpedition;
  static StorageKey<std::string> CurrentChallengeId;
  static StorageKey<std::string> CurrentExpeditionId;
  static StorageKey<std::string> LastPromotedChallengeId;
  static StorageKey<std::int32_t> DailyChallengePromotionDayBuffer;
  static StorageKey<std::int32_t> ExpeditionPromotionDayBuffer;
  static StorageKey<std::int32_t> ChallengePromotionLevelBuffer;
  static StorageKey<engine::DateTime> LastExpeditionPlayed;
  static StorageKey<std::int32_t> LastChallengePromotedLevel;
  static StorageKey<std::int32_t> ExpeditionPromotionLevelBuffer;
  static StorageKey<std::int32_t> ExpeditionPromotionSequentialIgnore;
  static StorageKey<float> TotalAdRevenue;
  static StorageKey<float> AdCount;
  static StorageKey<float> FBNonFlushedRevenue;
  static StorageKey<float> FBNonFlushedCount;
};
