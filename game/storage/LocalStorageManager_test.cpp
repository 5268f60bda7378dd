/*
 * Checks how LocalStorageManager keeps values of each kind in the store and in the journal of
 * changes meant for the cloud. Some tests write with Set and compare the raw entry in Store(),
 * while others plant a raw entry and see what Get makes of it. Set's last argument decides whether
 * a write may enter the journal. From there FlushChanges hands the entries over, and
 * ConfirmChanges drops them or ReturnChanges puts them back. The later tests call Restart between
 * these steps, so that only what reached the store can be seen afterwards.
 */
#include "game/storage/LocalStorageManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Language.h"
#include "game/storage/Countries.h"
#include "game/storage/LevelsetStatus.h"
#include "game/storage/StorageTestFixture.h"

namespace {
using LSM = LocalStorageManager;

class LocalStorageManagerTest : public StorageTestFixture {};

Score SampleScore() { return Score{"Ann", "u1", 40, 2, 7, "alltime", false}; }

TEST_F(LocalStorageManagerTest, EveryKindIsStoredInItsFixedFormAndReadsBack) {
  // Local rather than Unspecified, so that the loss of the kind shows when the date is read back.
  const engine::DateTime date(2024, 3, 5, 14, 7, 9, engine::DateTimeKind::Local);
  LSM::Set("b1", true, false);
  LSM::Set("b0", false, false);
  LSM::Set("i", std::int32_t{-5}, false);
  LSM::Set("e", Language::DE, false);
  // The value does not fit in 32 bits, so a form that cut it to an int would not read back equal.
  LSM::Set("l", std::int64_t{-1234567890123}, false);
  LSM::Set("f", 1.5f, false);
  LSM::Set("d", 0.1, false);
  LSM::Set("t", date, false);
  // The bar separates items in the list helpers, but inside a single text it has to come back
  // unchanged, as does the non-ASCII letter.
  LSM::Set("s", std::string("a|b é"), false);
  LSM::Set("empty", std::string(), false);
  LSM::Set("rec", SampleScore(), false);
  LSM::Set("none", std::optional<Score>(), false);
  LSM::Set("list", std::vector<Language>{Language::EN, Language::DE}, false);
  LSM::Set("map", std::map<std::string, std::string>{{"12", "CAT"}}, false);

  // The stored forms are the file format.
  EXPECT_EQ(Store().GetInt("b1", -1), 1);
  EXPECT_EQ(Store().GetInt("b0", -1), 0);
  EXPECT_EQ(Store().GetInt("e", -1), 6);
  EXPECT_EQ(Store().GetString("l", ""), "-1234567890123");
  EXPECT_EQ(Store().GetFloat("d", 0), 0.1f);
  EXPECT_EQ(Store().GetString("t", ""), std::to_string(date.Ticks()));
  EXPECT_EQ(Store().GetString("rec", ""),
            R"({"UserName":"Ann","UserId":"u1","Points":40,"Order":2,"AvatarId":7,"LeaderBoardId":"alltime","IB":false})");
  EXPECT_EQ(Store().GetString("none", "x"), "");
  // The members are stored by number, EN as 7 and DE as 6, in the order of the list and not
  // sorted.
  EXPECT_EQ(Store().GetString("list", ""), "[7,6]");
  EXPECT_EQ(Store().GetString("map", ""), R"({"12":"CAT"})");

  // The defaults passed from here on differ from the stored values, so a Get that wrongly fell
  // back to its default would fail.
  EXPECT_TRUE(LSM::Get("b1", false));
  EXPECT_FALSE(LSM::Get("b0", true));
  EXPECT_EQ(LSM::Get("i", std::int32_t{0}), -5);
  EXPECT_EQ(LSM::Get("e", Language::EN), Language::DE);
  EXPECT_EQ(LSM::Get("l", std::int64_t{0}), -1234567890123);
  EXPECT_EQ(LSM::Get("f", 0.0f), 1.5f);
  EXPECT_EQ(LSM::Get("d", 0.0), static_cast<double>(0.1f));  // narrowed to single precision
  const engine::DateTime back = LSM::Get("t", engine::DateTime());
  EXPECT_EQ(back.Ticks(), date.Ticks());
  EXPECT_EQ(back.Kind(), engine::DateTimeKind::Unspecified);  // the kind is not stored
  EXPECT_EQ(LSM::Get("s", std::string("x")), "a|b é");
  EXPECT_EQ(LSM::Get("empty", std::string("x")), "");  // an empty text is a value, not the default
  EXPECT_EQ(LSM::Get("rec", Score{}), SampleScore());
  EXPECT_EQ(LSM::Get("none", std::optional<Score>(SampleScore())), SampleScore());  // "" reads as the default
  // Read as text, the same key gives "" and not "x": storing an absent record leaves an entry
  // behind instead of removing the key.
  EXPECT_EQ(LSM::Get("none", std::string("x")), "");
  EXPECT_EQ(LSM::Get("list", std::optional<std::vector<Language>>()),
            (std::vector<Language>{Language::EN, Language::DE}));
  EXPECT_EQ((LSM::Get("map", std::map<std::string, std::string>())),
            (std::map<std::string, std::string>{{"12", "CAT"}}));
}

TEST_F(LocalStorageManagerTest, MissingAndDamagedValuesReadAsTheDefault) {
  Store().SetInt("int2", 2);
  Store().SetInt("int99", 99);
  Store().SetString("text", "abc");
  Store().SetString("emptyText", "");
  // This parses as a number, but a tick count below zero is no date.
  Store().SetString("negTicks", "-1");
  // Twenty digits, beyond the largest 64-bit integer (9223372036854775807), so the parse itself
  // overflows.
  Store().SetString("hugeTicks", "99999999999999999999");
  Store().SetString("badJson", "{\"UserName\":");
  Store().SetString("array", "[1,2]");
  // Well-formed JSON with one member of the wrong type. The whole record falls back to the
  // default, not just Points.
  Store().SetString("wrongMember", R"({"Points":"many"})");
  Store().SetString("nullJson", "null");
  Store().SetFloat("float", 2.5f);

  EXPECT_FALSE(LSM::Get("int2", true));                     // only 1 is true
  EXPECT_TRUE(LSM::Get("text", true));                      // another kind
  EXPECT_TRUE(LSM::Get("missing", true));
  EXPECT_EQ(LSM::Get("text", std::int32_t{4}), 4);
  EXPECT_EQ(LSM::Get("float", std::int32_t{4}), 4);
  EXPECT_EQ(LSM::Get("int99", LevelsetStatus::NotAsked), LevelsetStatus::NotAsked);  // no member: damaged
  EXPECT_EQ(LSM::Get("text", LevelsetStatus::NotAsked), LevelsetStatus::NotAsked);
  EXPECT_EQ(LSM::Get("text", std::int64_t{8}), 8);
  EXPECT_EQ(LSM::Get("emptyText", std::int64_t{8}), 8);
  EXPECT_EQ(LSM::Get("int2", std::int64_t{8}), 8);
  const engine::DateTime fallback(2020, 1, 1);
  EXPECT_EQ(LSM::Get("negTicks", fallback), fallback);
  EXPECT_EQ(LSM::Get("hugeTicks", fallback), fallback);
  EXPECT_EQ(LSM::Get("text", fallback), fallback);
  EXPECT_EQ(LSM::Get("int2", std::string("d")), "d");
  EXPECT_EQ(LSM::Get("missing", std::string("d")), "d");
  EXPECT_EQ(LSM::Get("text", 1.25f), 1.25f);
  EXPECT_EQ(LSM::Get("text", 1.25), 1.25);
  EXPECT_EQ(LSM::Get("int2", 1.25), 1.25);
  // Differs from a default-constructed Score, so returning an empty record instead of the passed
  // default would be noticed.
  const Score fallbackScore{"x", "", 1, 0, 0, "", false};
  for (const char* key : {"badJson", "array", "wrongMember", "text", "emptyText", "int2", "missing"})
    EXPECT_EQ(LSM::Get(key, fallbackScore), fallbackScore) << key;
  // With an optional, a stored null means "no record" and wins over the default, whereas damaged
  // text in the next check yields the default.
  EXPECT_EQ(LSM::Get("nullJson", std::optional<Score>(fallbackScore)), std::nullopt);  // null is a value
  EXPECT_EQ(LSM::Get("badJson", std::optional<Score>(fallbackScore)), fallbackScore);
}

TEST_F(LocalStorageManagerTest, StoredEnumerationsOutsideTheirMembersAreDamaged) {
  // Has to exist before the reads below, because the warning checked at the end is logged while
  // they run.
  engine::LogCapture log;
  // Valid numbers run from 0 (AZ) to 30 (UK), so 31 is the first one past the end. 256 + 7 is
  // there because cutting 263 to one byte would give 7 and pass for EN.
  const struct {
    std::int32_t stored;
    Language expected;
  } languages[] = {{0, Language::AZ}, {30, Language::UK}, {7, Language::EN}, {31, Language::DE},
                   {99, Language::DE}, {-1, Language::DE}, {255, Language::DE}, {256 + 7, Language::DE}};
  for (const auto& c : languages) {
    Store().SetInt("lang", c.stored);
    EXPECT_EQ(LSM::Get("lang", Language::DE), c.expected) << c.stored;
  }
  // Here -1 is a real member, Asked, so a check that refused all negative numbers would be wrong;
  // -2 is the first damaged value below it.
  const struct {
    std::int32_t stored;
    Countries expected;
  } countries[] = {{-1, Countries::Asked}, {1, Countries::AR}, {-2, Countries::Unknown}, {1000, Countries::Unknown}};
  for (const auto& c : countries) {
    Store().SetInt("country", c.stored);
    EXPECT_EQ(LSM::Get("country", Countries::Unknown), c.expected) << c.stored;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored value \"lang\" is damaged"));
}

TEST_F(LocalStorageManagerTest, StoredJsonDeeperThanTheCapReadsAsTheDefault) {
  // Every bracket is closed, so the text is not refused for a syntax error. The three-level list
  // below shows that ordinary nesting still reads.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  Store().SetString("deep", deep);
  Store().SetString("list", "[[[7]]]");
  const std::vector<std::vector<std::vector<int>>> fallback{{{1}}};
  EXPECT_EQ(LSM::Get("deep", fallback), fallback);
  EXPECT_EQ(LSM::Get("list", fallback), (std::vector<std::vector<std::vector<int>>>{{{7}}}));
}

TEST_F(LocalStorageManagerTest, JournaledWritesEnterTheirGroupUnderTheFullKey) {
  const engine::DateTime date(2024, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc);
  LSM::Set("b", true, true);
  LSM::Set("i", std::int32_t{3}, true);
  LSM::Set("e", Language::FR, true);
  LSM::Set("l", std::int64_t{1} << 40, true);
  LSM::Set("f", 0.1, true);
  LSM::Set("t", date, true);
  LSM::Set("s", std::string("v"), true);
  LSM::Set("score", SampleScore(), true);
  // An optional that holds a score is journaled like a plain one; the empty optional under "auth"
  // is not.
  LSM::Set("optScore", std::optional<Score>(SampleScore()), true);
  // Stored but never journaled: other records, lists, none, and writes not asked to be.
  LSM::Set("list", std::vector<int>{1}, true);
  LSM::Set("auth", std::optional<Score>(), true);
  LSM::Set("quiet", std::int32_t{9}, false);
  LSM::Set("i", std::int32_t{4}, true);  // replaces the entry

  const ChangeTrack& j = LSM::GetChangeTrack();
  EXPECT_EQ(j.Booleans, (std::map<std::string, bool>{{"b", true}}));
  // Enumerations share the integer group as their numbers, FR being 10. The key "i" was written as
  // 3 and then 4, and only the last value is kept.
  EXPECT_EQ(j.Integers, (std::map<std::string, std::int32_t>{{"e", 10}, {"i", 4}}));
  EXPECT_EQ(j.Longs, (std::map<std::string, std::int64_t>{{"l", std::int64_t{1} << 40}}));
  EXPECT_EQ(j.Floats, (std::map<std::string, float>{{"f", 0.1f}}));
  ASSERT_EQ(j.Dates.size(), 1u);
  EXPECT_EQ(j.Dates.at("t").Kind(), engine::DateTimeKind::Utc);  // as written, kind included
  EXPECT_EQ(j.Strings, (std::map<std::string, std::string>{{"s", "v"}}));
  EXPECT_EQ(j.Scores, (std::map<std::string, Score>{{"optScore", SampleScore()}, {"score", SampleScore()}}));
  // Staying out of the journal does not keep a value out of the store.
  EXPECT_TRUE(Store().HasKey("list"));
  EXPECT_TRUE(Store().HasKey("quiet"));
}

TEST_F(LocalStorageManagerTest, FlushChangesHandsOverTheJournalAndStartsAnEmptyOne) {
  EXPECT_TRUE(LSM::FlushChanges().Empty());  // none yet: an empty one
  LSM::Set("a", std::int32_t{1}, true);
  const ChangeTrack first = LSM::FlushChanges();
  EXPECT_EQ(first.Integers.at("a"), 1);
  EXPECT_TRUE(LSM::FlushChanges().Empty());
  LSM::Set("b", std::int32_t{2}, true);
  // The flushed journal is detached: the later write of "b" shows up only in the new one.
  EXPECT_EQ(first.Integers.count("b"), 0u);
  EXPECT_EQ(LSM::GetChangeTrack().Integers.at("b"), 2);
}

TEST_F(LocalStorageManagerTest, ListHelpersJoinWithBarsWithoutEscaping) {
  // The middle item is empty: as an int it cannot be parsed and throws, as a text it is a valid
  // "".
  Store().SetString("gap", "1||3");
  EXPECT_THROW(LSM::GetList<int>("gap"), std::invalid_argument);
  EXPECT_EQ(LSM::GetList<std::string>("gap"), (std::vector<std::string>{"1", "", "3"}));
  EXPECT_TRUE(LSM::GetList<int>("missing").empty());

  LSM::SaveList<int>("n", {4});
  EXPECT_EQ(Store().GetString("n", ""), "4");
  // Both calls append to the stored text, so "4" grows to "4|5" and then to "4|5|6|-7".
  LSM::AddToList("n", 5);
  LSM::ExtenList<int>("n", {6, -7});
  EXPECT_EQ(Store().GetString("n", ""), "4|5|6|-7");
  LSM::SaveList<bool>("flags", {true, false});
  EXPECT_EQ(LSM::GetList<bool>("flags"), (std::vector<bool>{true, false}));
  // One item goes in and two come out, so texts kept with these helpers must not contain a bar.
  LSM::SaveList<std::string>("bar", {"a|b"});
  EXPECT_EQ(LSM::GetList<std::string>("bar").size(), 2u);
  // Saving an empty list removes the key, which then reads like one that was never written.
  LSM::SaveList<int>("n", {});
  EXPECT_FALSE(Store().HasKey("n"));
  EXPECT_TRUE(LSM::GetList<int>("n").empty());
  // None of the list helpers above adds to the journal.
  EXPECT_TRUE(LSM::GetChangeTrack().Empty());
}

TEST_F(LocalStorageManagerTest, DailyValueLapsesWhenTheLocalDayChanges) {
  LSM::SetDaily("quest", std::int32_t{3});
  // One hour must stay within the same local day for the 3 to survive; the further 24 hours always
  // reach another day.
  clock->Advance(3600);
  EXPECT_EQ(LSM::GetDaily("quest", std::int32_t{0}), 3);
  clock->Advance(24 * 3600);
  EXPECT_EQ(LSM::GetDaily("quest", std::int32_t{0}), 0);
  // Reading the lapsed value also deletes it, while its day stamp stays in the store.
  EXPECT_FALSE(Store().HasKey("quest"));
  EXPECT_TRUE(Store().HasKey("DAY_OF____quest"));

  LSM::SetDaily("late", std::int32_t{5});
  clock->SetUtcNow(engine::DateTime(2025, 3, 1, 0, 0, 0, engine::DateTimeKind::Utc));  // clock set back
  // Moving the clock back does not make the value lapse.
  EXPECT_EQ(LSM::GetDaily("late", std::int32_t{0}), 5);
}
}  // namespace

namespace {

// A restart: the process's memory goes, the store stays.
void Restart() { engine::ResetProcessState(); }

TEST_F(LocalStorageManagerTest, TheJournalOutlivesTheRunUntilTheCloudConfirmsIt) {
  const engine::DateTime date(2024, 1, 2, 3, 4, 5, 600, engine::DateTimeKind::Local);
  LSM::Set("i", std::int32_t{3}, true);
  LSM::Set("t", date, true);
  LSM::Set("score", SampleScore(), true);
  LSM::Set("quiet", std::int32_t{9}, false);
  // A copy taken before the restart, to compare with the journal rebuilt from the store.
  const ChangeTrack written = LSM::GetChangeTrack();
  Restart();
  EXPECT_EQ(LSM::GetChangeTrack(), written);
  // Unlike a date stored by Set and read by Get, a journaled date keeps its kind across the
  // restart.
  EXPECT_EQ(LSM::GetChangeTrack().Dates.at("t").Kind(), engine::DateTimeKind::Local);

  // Handed to an upload and cut off by the end of the run: all of it is back at the next start.
  const ChangeTrack sent = LSM::FlushChanges();
  // Written after the flush and before any confirmation, so the next start has to merge it with
  // the entries already handed over.
  LSM::Set("j", std::int32_t{1}, true);
  Restart();
  ChangeTrack expected = written;
  expected.Integers["j"] = 1;
  EXPECT_EQ(LSM::GetChangeTrack(), expected);

  // Confirmed: gone for good, except a key written again since.
  const ChangeTrack second = LSM::FlushChanges();
  // The batch in flight holds "i" as 3. Confirming it must not drop the newer 4, which the cloud
  // has not received yet.
  LSM::Set("i", std::int32_t{4}, true);
  LSM::ConfirmChanges(second);
  Restart();
  EXPECT_EQ(LSM::GetChangeTrack().Integers, (std::map<std::string, std::int32_t>{{"i", 4}}));
  EXPECT_EQ(LSM::GetChangeTrack().Count(), 1u);
  LSM::ConfirmChanges(LSM::FlushChanges());
  EXPECT_FALSE(Store().HasKey("ChangeTrack__journal")) << "nothing left to keep";
}

TEST_F(LocalStorageManagerTest, ReturnedChangesGoBackUnderWhatWasWrittenSince) {
  LSM::Set("a", std::int32_t{1}, true);
  LSM::Set("b", std::int32_t{1}, true);
  const ChangeTrack unsent = LSM::FlushChanges();
  // Newer than the 1 in the unsent batch, so returning that batch restores "b" but leaves "a" at
  // 2.
  LSM::Set("a", std::int32_t{2}, true);
  LSM::ReturnChanges(unsent);
  EXPECT_EQ(LSM::GetChangeTrack().Integers, (std::map<std::string, std::int32_t>{{"a", 2}, {"b", 1}}));
  Restart();
  EXPECT_EQ(LSM::GetChangeTrack().Integers, (std::map<std::string, std::int32_t>{{"a", 2}, {"b", 1}}));
}

TEST_F(LocalStorageManagerTest, AnUnreadableKeptJournalStartsEmpty) {
  Store().SetString("ChangeTrack__journal", "{not json");
  EXPECT_TRUE(LSM::GetChangeTrack().Empty());
  // The damaged text does not block later writes: this one replaces it and survives the restart.
  LSM::Set("a", std::int32_t{1}, true);
  Restart();
  EXPECT_EQ(LSM::GetChangeTrack().Integers.at("a"), 1);
}

}  // namespace
