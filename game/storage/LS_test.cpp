/*
 * Exercises the storage facade and the LSh shortcuts, checking the values read back as well as the
 * journal that cloud save would drain. Several cases also look at the raw store, which pins key
 * names and encodings. The last case swaps stores by hand to act out a restart. Hooks set on LSh
 * are static and the process reset leaves them in place, so a case that installs one whose lambda
 * captures locals sets it back to null before it ends.
 */
#include "game/storage/LS.h"

#include <gtest/gtest.h>

#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/testing/HeadlessApp.h"
#include "game/storage/GameFlags.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageTestFixture.h"

namespace {
class LSTest : public StorageTestFixture {
 protected:
  const ChangeTrack& Journal() { return LocalStorageManager::GetChangeTrack(); }
};

TEST_F(LSTest, TypedWritesAreJournaledOnlyForRemoteKeysAndAlwaysAnnounced) {
  int announced = 0;
  LS::RegisterListenerOn<bool>(SKe::IsSoundEnabled, [&](const bool&) { ++announced; });
  LS::RegisterListenerOn<int>(SKe::Level, [&](const int&) { ++announced; });
  // Set before Level is written, because the stored name of that key ends in the running language:
  // here Level_DE.
  AS::Language = Language::DE;

  LS::Set(SKe::IsSoundEnabled, false);  // not remote
  LS::Set(SKe::Level, 12);              // remote, language-sensitive
  LS::Set(SKe::Language, Language::DE);
  LS::Set(SKe::UsedLanguages, std::vector<Language>{Language::DE});  // not remote
  LS::Set(SKe::PiggBankGoldAmount, 2.5f);
  LS::Set(SKe::LastSpinDate, engine::DateTime(2025, 1, 2));
  LS::Set(SKe::Brilliance, Score{"A", "u", 3, 0, 1, "alltime", false});
  LS::Set(SKe::MonthlyBrilliance, std::nullopt);  // none: stored as "", not journaled
  LS::Set("GemConfigKeyCC", 3);                    // raw key
  LS::Set("raw_text", "x");
  LS::SetFlag(GameFlags::GlobalABTestInitialized, true);

  // One call for each of the two listeners: the sound setting is announced although it is not
  // journaled.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(LSh::CurrentLevel(), 12);
  EXPECT_FALSE(LS::Get(SKe::IsSoundEnabled));
  EXPECT_EQ(LS::Get("GemConfigKeyCC", 0), 3);
  EXPECT_EQ(LS::Get("raw_text", "d"), "x");
  EXPECT_TRUE(LS::HasFlag(GameFlags::GlobalABTestInitialized));
  // The English level was not written, so the default 1 shows that the German 12 stayed under its
  // own key.
  EXPECT_EQ(LS::GetByLanguage(SKe::Level, Language::EN), 1);

  const ChangeTrack& j = Journal();
  EXPECT_TRUE(j.Booleans.empty());
  // An enumeration is journaled as its number, so DE appears as 6 among the integers. Comparing
  // the whole map also proves that the raw key GemConfigKeyCC stayed out.
  EXPECT_EQ(j.Integers, (std::map<std::string, std::int32_t>{{"Language", 6}, {"Level_DE", 12}}));
  EXPECT_EQ(j.Floats, (std::map<std::string, float>{{"PiggBankGoldAmount", 2.5f}}));
  EXPECT_EQ(j.Dates.size(), 1u);
  EXPECT_EQ(j.Scores.size(), 1u);
  EXPECT_EQ(j.Scores.at("Brilliance").Points, 3);
  // Neither the raw text nor the language list, which is stored as JSON text, may turn up here.
  EXPECT_TRUE(j.Strings.empty());
}

TEST_F(LSTest, MilestonesAreWrittenOnceAndEventsCounted) {
  EXPECT_FALSE(LS::HasMilestoneReached(Milestone::GameInstalled));
  LS::Milestone(Milestone::FirstLanguageSelected);
  // With the journal emptied here, an entry found afterwards could only come from the second
  // Milestone call.
  LocalStorageManager::FlushChanges();
  LS::Milestone(Milestone::FirstLanguageSelected);  // reached already: writes nothing
  EXPECT_TRUE(Journal().Empty());
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
  // Booleans are kept as integers, so a reached milestone is a stored 1.
  EXPECT_EQ(Store().GetInt("GameMilestone__FirstLanguageSelected", 0), 1);

  EXPECT_FALSE(LS::HasEvent(GameEvent::FirstChallengeStarted));
  // Each call reads the count, adds one and overwrites the same journal entry, so three calls
  // leave a single entry of 3.
  for (int i = 0; i < 3; ++i) LS::AddEvent(GameEvent::FirstChallengeStarted);
  EXPECT_EQ(Store().GetInt("GameEvent__FirstChallengeStarted", 0), 3);
  EXPECT_EQ(Journal().Integers.at("GameEvent__FirstChallengeStarted"), 3);
  EXPECT_EQ(LS::EventCount(GameEvent::FirstChallengeStarted), 3);
  EXPECT_TRUE(LS::HasEvent(GameEvent::FirstChallengeStarted));
  EXPECT_EQ(LS::EventCount(GameEvent::UnpauseGame), 0);
}

TEST_F(LSTest, SetLanguageRunsItsStepsInOrder) {
  LS::Set(SKe::UsedLanguages, std::vector<Language>{Language::EN, Language::DE, Language::FR});
  std::vector<std::string> steps;
  // Records what is visible in the middle of the switch: the milestone is already reached, while
  // the stored and the running language are both still EN. std::to_string prints the bool as 1.
  LSh::TextLocalisationSetLanguage = [&](Language lang) {
    steps.push_back("texts " + std::string(EnumName(lang)) + " milestone=" +
                    std::to_string(LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) +
                    " stored=" + std::string(EnumName(LSh::Language())) + " running=" + std::string(EnumName(AS::Language)));
    // This puts the old EN back as the running language, so SetLanguage has to assign the new one
    // after the hook. The "running=DE" seen by the listener proves that it does.
    AS::Language = LSh::Language();  // the catalogue copies the stored language
  };
  LS::RegisterListenerOn<Language>(SKe::Language, [&](const Language& lang) {
    steps.push_back("listener " + std::string(EnumName(lang)) + " running=" + std::string(EnumName(AS::Language)));
  });

  LSh::SetLanguage(Language::DE);
  LSh::TextLocalisationSetLanguage = nullptr;

  EXPECT_EQ(steps, (std::vector<std::string>{"texts DE milestone=1 stored=EN running=EN", "listener DE running=DE"}));
  EXPECT_EQ(LSh::Language(), Language::DE);
  // DE stood between EN and FR; it is taken out and appended, so the list ends with the latest
  // choice and holds DE once.
  EXPECT_EQ(LS::Get(SKe::UsedLanguages), (std::vector<Language>{Language::EN, Language::FR, Language::DE}));
  EXPECT_EQ(Journal().Integers.at("Language"), 6);
  EXPECT_EQ(LSh::CurrentLevel(), 1);  // a language never played starts at level 1
}

TEST_F(LSTest, UserIdKeepsTheFirstAccountIdAndFallsBackToTheDevice) {
  LSh::DeviceUniqueIdentifier = [] { return std::string("device-1"); };
  std::optional<std::string> account;
  LSh::SignedInAccountId = [&] { return account; };

  // AccountId throws before anything is written, which is why the key must still be missing
  // afterwards.
  EXPECT_EQ(LSh::UserId(), "device-1");  // nobody signed in
  EXPECT_FALSE(Store().HasKey("USER_IDENTITY"));

  account = "acc-1";
  EXPECT_EQ(LSh::UserId(), "acc-1");
  account = "acc-2";
  EXPECT_EQ(LSh::UserId(), "acc-1");  // the first id stays

  // The key now exists but holds no id, so UserId passes its missing-key branch and takes the one
  // for an empty text.
  Store().SetString("USER_IDENTITY", "");
  EXPECT_EQ(LSh::UserId(), "device-1");  // finds it empty: writes the account, answers the device
  EXPECT_EQ(LSh::UserId(), "acc-2");
  EXPECT_TRUE(Journal().Empty());

  LSh::DeviceUniqueIdentifier = nullptr;
  LSh::SignedInAccountId = nullptr;
}

TEST_F(LSTest, RegisteredUserNeedsANonAnonymousSignIn) {
  EXPECT_FALSE(LSh::IsRegisteredUser());
  // This record is present and complete, yet must not count: the check is on the sign-in type, not
  // on presence alone.
  LS::Set(SKe::AuthResult, AuthResult{AuthType::Anonymous, "", "", true});
  EXPECT_FALSE(LSh::IsRegisteredUser());
  LS::Set(SKe::AuthResult, AuthResult{AuthType::Google, "", "token", true});
  EXPECT_TRUE(LSh::IsRegisteredUser());
}

TEST_F(LSTest, ActiveChallengeIsSharedAndClearedByTheReset) {
  auto challenge = std::make_shared<Challenge>();
  LSh::SetActiveChallenge(challenge);
  EXPECT_EQ(LSh::ActiveChallenge, challenge);
  LSh::ResetActiveChallenge();
  EXPECT_EQ(LSh::ActiveChallenge, nullptr);
  LSh::SetActiveChallenge(challenge);
  // Runs the reset callback that LSh.cpp registers. The local pointer still holds the object; only
  // the shared slot is emptied.
  engine::ResetProcessState();
  EXPECT_EQ(LSh::ActiveChallenge, nullptr);
}

TEST_F(LSTest, DamagedLevelAndLanguageReadAsTheFirstLevelAndNoChoice) {
  // Covers both sides of the lower bound 1 and both ends of the 32-bit range. The smallest value
  // is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const struct {
    std::int32_t stored;
    int level;
  } levels[] = {{42, 42}, {1, 1}, {0, 1}, {-5, 1}, {-2147483647 - 1, 1}, {2147483647, 2147483647}};
  for (const auto& c : levels) {
    LS::Set(SKe::Level, c.stored);
    EXPECT_EQ(LSh::CurrentLevel(), c.level) << c.stored;
  }

  EXPECT_FALSE(LSh::IsLanguageChosen());  // never picked
  LS::Milestone(Milestone::FirstLanguageSelected);
  EXPECT_TRUE(LSh::IsLanguageChosen());  // picked before the language was stored: the default
  // 30 is the last number accepted and 31 the first refused. The -1 row equals the default that
  // IsLanguageChosen passes for a value that is not a number.
  const struct {
    std::int32_t stored;
    bool chosen;
  } languages[] = {{7, true}, {0, true}, {30, true}, {31, false}, {99, false}, {-1, false}, {255, false}};
  for (const auto& c : languages) {
    // Goes past LS to plant numbers that no Language member has, without touching the journal or
    // calling listeners.
    Store().SetInt(SKe::Language.Key(), c.stored);
    EXPECT_EQ(LSh::IsLanguageChosen(), c.chosen) << c.stored;
  }
  // A text under this key makes the integer read answer its default of -1, which is no language.
  Store().SetString(SKe::Language.Key(), "EN");
  EXPECT_FALSE(LSh::IsLanguageChosen());
}

TEST(LSRestart, StoredValuesSurviveARestartOfTheStore) {
  engine::testing::HeadlessApp app;
  const auto file = app.persistentDataPath() / "preferences.db";
  const engine::DateTime installed(2024, 6, 1, 8, 30, 0, engine::DateTimeKind::Local);
  engine::SetPreferences(std::make_unique<engine::SqlitePreferenceStore>(file));
  AS::Language = Language::DE;
  LS::Set(SKe::Level, 42);
  LS::Set(SKe::InstallationDate, installed);
  LS::Set(SKe::PiggBankGoldAmount, 12.75f);
  LS::Set(SKe::Brilliance, Score{"Ann", "u1", 900, 0, 3, "alltime", false});
  LS::Set(SKe::UsedLanguages, std::vector<Language>{Language::EN, Language::DE});
  LS::Milestone(Milestone::GameInstalled);

  // Takes the first SQLite store out of use before the file is opened again. Without this step the
  // second store would be constructed while the first was still installed, since an argument is
  // evaluated before the call.
  engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());  // the process ends
  engine::SetPreferences(std::make_unique<engine::SqlitePreferenceStore>(file));
  EXPECT_EQ(LSh::CurrentLevel(), 42);
  // Ticks are compared because the kind is not stored: the date was written as Local and comes
  // back as Unspecified.
  EXPECT_EQ(LS::Get(SKe::InstallationDate).Ticks(), installed.Ticks());
  // 12.75 has an exact binary form, so an exact comparison is sound.
  EXPECT_EQ(LS::Get(SKe::PiggBankGoldAmount), 12.75f);
  EXPECT_EQ(LS::Get(SKe::Brilliance)->Points, 900);
  EXPECT_EQ(LS::Get(SKe::UsedLanguages), (std::vector<Language>{Language::EN, Language::DE}));
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameInstalled));
  // Replaces the SQLite store while app still exists, so the global preferences do not go on using
  // its file after the test.
  engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
}
}  // namespace
