#pragma once
// Every key the game keeps in the preference store outside the key table, with the part of the game
// that owns it. These names are part of the stored format. Values under them are written with the
// raw-key operations of LS (or the store directly) and are neither journaled nor announced.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace StorageRawKeys {

// Milestones and event counters (LS): prefix + the member's name.
inline constexpr std::string_view MilestonePrefix = "GameMilestone__";
inline constexpr std::string_view EventPrefix = "GameEvent__";
// The user id (LSh::UserId, the store directly).
inline constexpr std::string_view UserIdentity = "USER_IDENTITY";
// The day of a daily value (LocalStorageManager's daily helpers): prefix + the value's key.
inline constexpr std::string_view DailyPrefix = "DAY_OF____";
// The economy profile (economy profiles; integer).
inline constexpr std::string_view GemConfig = "GemConfigKeyCC";
// An A/B test's value (A/B tests, the store directly; integer): the test's class name + suffix.
inline constexpr std::string_view ABTestValueSuffix = "__ABTEST__value";
// Challenge-level index (level download; JSON text).
inline constexpr std::string_view ChallengeLevelIndex = "challenge_level_idx";
// Daily quest counters (integers): prefix + today's date as "dd_MM_yyyy".
inline constexpr std::string_view PlayedQuestLevelPrefix = "played_quest_level__";
inline constexpr std::string_view GivenQuestLevelPrefix = "rgiven_quest_level__";
// Notifications (the store directly; integer).
inline constexpr std::string_view LastNotificationId = "last_notification_id";
// The change journal of cloud save, kept between runs (LocalStorageManager; JSON text): what was
// journaled and not yet confirmed by the cloud, so a run that ends early loses none of it.
inline constexpr std::string_view ChangeJournal = "ChangeTrack__journal";
// The gold of the cloud record as this device last uploaded or restored it (cloud save; integer), so
// gold spent here is told apart from gold another device put in the record.
inline constexpr std::string_view CloudGoldSeen = "ChangeTrack__cloudGold";
// Server clock (the store directly; text).
inline constexpr std::string_view ServerTimeRemote = "server_time_remote";
inline constexpr std::string_view ServerTimeLocal = "server_time_local";
// Play statistics (the store directly) use "{0}_{1}_game_start_counter", "{0}_{1}_{2}_{3}",
// "{0}_unmatched_words_string" and keys beginning "word_found_"; the progress path keeps its acted
// items under SKe::ActedProgressItems' KeyByLanguageLevel with the raw-key operations.

// Challenge levels already used (challenge levels; integer): challenge type and language.
inline std::string ChallengeLevelUsedIndex(std::string_view challengeType, std::string_view language) {
  return fmt::format("challenge_level_used_idx_{0}_{1}", challengeType, language);
}
// Challenges of a month (challenge reward views; integer).
inline std::string MonthlyChallengeCount(int year, int month) {
  return fmt::format("MonthlyChallengeCount___{0}__{1}", year, month);
}

}  // namespace StorageRawKeys
