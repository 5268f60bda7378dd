/*
 * Pins down the key table, the stored names, the defaults and the listener rules against the real
 * SKe keys. Names and defaults are compared as literal values, because a change to either would
 * stop the game from finding or reading data that players have already saved. The listener tests
 * write through LS::Set, so they cover the path that game code takes.
 */
#include "game/storage/SKe.h"

#include <gtest/gtest.h>

#include <set>

#include "game/storage/GameFlags.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKUtil.h"
#include "game/storage/StorageTestFixture.h"

namespace {
class SKeTest : public StorageTestFixture {};

TEST_F(SKeTest, TableHoldsEveryKeyInOrderWithItsFlags) {
  // A few fixed positions stand in for the whole order; a key inserted before one of them shifts
  // it and fails the check.
  const auto& all = SKe::All();
  ASSERT_EQ(all.size(), 94u);
  EXPECT_EQ(all.front(), &SKe::AdminPrivileges);
  EXPECT_EQ(all[8], &SKe::Language);
  EXPECT_EQ(all[71], &SKe::ActedProgressItems);
  EXPECT_EQ(all.back(), &SKe::FBNonFlushedCount);

  int language = 0, remote = 0;
  std::set<std::string> names;
  for (const IStorageKey* key : all) {
    // Adding a bool adds 1 for true, so these become counts of flagged keys.
    language += key->IsLanguageSensitive();
    remote += key->SaveRemote();
    names.insert(key->KeyByLanguage(Language::EN));
  }
  EXPECT_EQ(language, 21);
  EXPECT_EQ(remote, 33);
  // A set drops duplicates, so two keys sharing a stored name would give 93.
  EXPECT_EQ(names.size(), 94u);  // the two "ProgressAnimationPlayedFor" keys never meet
  EXPECT_TRUE(SKe::ActedProgressItems.IsLevelSensitive());
  EXPECT_TRUE(SKe::ActedProgressItems.SaveRemote());

  ASSERT_EQ(GameFlags::All().size(), 2u);
  EXPECT_EQ(GameFlags::LanguageABTestInitialized.Key(), "LanguageABTestInitialized");
  EXPECT_FALSE(GameFlags::GlobalABTestInitialized.SaveRemote());
}

TEST_F(SKeTest, StoredKeyNamesFollowLanguageAndLevel) {
  struct Case {
    std::string got;
    std::string want;
  };
  StorageKey<int> levelOnly = SKUtil::CreateKey<int>("Name", 0, false, true, false);
  StorageKey<int> languageOnly = SKUtil::CreateKey<int>("Name", 0, true, false, false);
  // Key() fills in the current language, so it is fixed before the expected names are built.
  AS::Language = Language::EN;
  const Case cases[] = {
      {SKe::GoldAmount.Key(), "GoldAmount"},
      {SKe::GoldAmount.KeyByLanguage(Language::DE), "GoldAmount"},
      {SKe::Level.Key(), "Level_EN"},
      {SKe::Level.KeyByLanguage(Language::DE), "Level_DE"},
      {SKe::Level.KeyByLanguageLevel(Language::JPH, 12), "Level_JPH"},  // not level-sensitive
      {SKe::ActedProgressItems.Key(), "ProgressAnimationPlayedFor_EN_0"},
      {SKe::ActedProgressItems.KeyByLanguageLevel(Language::EN, 57), "ProgressAnimationPlayedFor_EN_57"},
      {SKe::ProgressAnimationPlayedFor.KeyByLanguageLevel(Language::EN, 57), "ProgressAnimationPlayedFor_EN"},
      {levelOnly.Key(), "Name_EN_0"},  // level-sensitive implies language-sensitive
      {languageOnly.KeyByLanguageLevel(Language::DE, 12), "Name_DE"},
      {languageOnly.KeyByLanguage(static_cast<Language>(40)), "Name_40"},  // damaged language keeps its number
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_TRUE(levelOnly.IsLanguageSensitive());
}

TEST_F(SKeTest, UntypedViewGivesKindAndDefault) {
  EXPECT_EQ(SKe::Language.ValueKind(), StorageValueKind::Enumeration);
  EXPECT_EQ(SKe::Brilliance.ValueKind(), StorageValueKind::Object);
  EXPECT_EQ(SKe::InstallationDate.ValueKind(), StorageValueKind::Date);
  EXPECT_EQ(SKe::PiggBankGoldAmount.ValueKind(), StorageValueKind::Floating);
  EXPECT_EQ(std::any_cast<Language>(SKe::Language.DefaultValueAsObject()), Language::EN);
  EXPECT_EQ(std::any_cast<std::string>(SKe::UserName.DefaultValueAsObject()), "Player");
  // The default of -1 does not influence the type, which comes from the template argument.
  EXPECT_EQ(SKe::AvatarId.Type(), std::type_index(typeid(std::int32_t)));
}

TEST_F(SKeTest, FreshInstallReadsTheDefaults) {
  // Nothing has been stored yet, so each read falls back to the key's default.
  EXPECT_EQ(LSh::CurrentLevel(), 1);
  EXPECT_EQ(LSh::CurrentGoldAmount(), 0);
  EXPECT_EQ(LS::Get(SKe::HintAmount), 1);
  EXPECT_EQ(LS::Get(SKe::TargetedHintAmount), 1);
  EXPECT_EQ(LS::Get(SKe::WandAmount), 1);
  EXPECT_EQ(LS::Get(SKe::InsenceAmount), 0);
  EXPECT_TRUE(LS::Get(SKe::IsSoundEnabled) && LS::Get(SKe::IsMusicEnabled) && LS::Get(SKe::IsNotificationsEnabled));
  EXPECT_TRUE(LSh::HasAds());
  EXPECT_EQ(LSh::UserName(), "Player");
  EXPECT_EQ(LS::Get(SKe::AvatarId), -1);
  EXPECT_EQ(LS::Get(SKe::MultiplayerGameType), MultiplayerGameType::OneVOne);
  EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);
  EXPECT_EQ(LS::Get(SKe::UserCountry), Countries::Unknown);
  EXPECT_EQ(LS::Get(SKe::ChallengeLevelCount), 1000);
  EXPECT_EQ(LS::Get(SKe::LastSpinDate), engine::DateTime::MinValue());
  EXPECT_EQ(LS::Get(SKe::Brilliance), std::nullopt);
  EXPECT_EQ(LS::Get(SKe::UsedLanguages), std::nullopt);
}

TEST_F(SKeTest, ListenersRunInOrderTwiceWhenAddedTwiceAndOverASnapshot) {
  // A local key outside SKe::All(), so these listeners cannot leak into the shared table.
  StorageKey<int> key = SKUtil::CreateKey<int>("K", 0, false, false, false);
  key.InvokeListeners(1);  // none registered: nothing happens
  std::vector<std::string> calls;
  // Declared before the listeners because the second one captures both handles by reference, and c
  // is assigned only later.
  engine::EventHandle c;
  engine::EventHandle late;
  const auto a = LS::RegisterListenerOn<int>(key, [&](const int& v) { calls.push_back("a" + std::to_string(v)); });
  LS::RegisterListenerOn<int>(key, [&](const int&) {
    calls.push_back("b");
    LS::RemoveListenerOn(key, c);  // removed while notifying: not called any more
    // The check on the handle adds this listener once, although the second write runs the same
    // code again.
    if (!late) late = LS::RegisterListenerOn<int>(key, [&](const int&) { calls.push_back("late"); });
  });
  c = LS::RegisterListenerOn<int>(key, [&](const int&) { calls.push_back("c"); });
  auto twice = [&](const int&) { calls.push_back("t"); };
  LS::RegisterListenerOn<int>(key, twice);
  // The same callable registers twice and is called twice; registrations are not merged.
  LS::RegisterListenerOn<int>(key, twice);

  LS::Set(key, 5);
  // The removed c is missing although it was registered when the write began, so removal takes
  // effect at once while additions wait.
  EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b", "t", "t"}));  // "late" waits for the next write

  calls.clear();
  LS::RemoveListenerOn(key, a);
  LS::RemoveListenerOn(key, a);  // not registered any more: nothing
  LS::Set(key, 6);
  // The a listener is gone, and late now runs last because it was added last.
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "t", "t", "late"}));
}

TEST_F(SKeTest, ListenerFailureReachesTheCallerAfterTheValueIsStored) {
  bool laterCalled = false;
  LS::RegisterListenerOn<int>(SKe::GoldAmount, [](const int&) { throw std::runtime_error("listener"); });
  LS::RegisterListenerOn<int>(SKe::GoldAmount, [&](const int&) { laterCalled = true; });
  // The exception leaves LS::Set itself, so a caller cannot take a throw to mean that nothing was
  // written.
  EXPECT_THROW(LS::Set(SKe::GoldAmount, 70), std::runtime_error);
  EXPECT_EQ(LSh::CurrentGoldAmount(), 70);
  // The first failure ends the notification, so listeners registered after it miss this write.
  EXPECT_FALSE(laterCalled);
  // Needed here because GoldAmount is a shared static key: the throwing listener would otherwise
  // still be attached when other code writes to it.
  engine::ResetProcessState();  // drops the table's listeners
  EXPECT_EQ(SKe::GoldAmount.ValueListenerCount(), 0u);
}
}  // namespace
