#include "engine/core/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/core/TempFolder_test.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace engine {
namespace {

// Both backends keep the same rules; the sqlite one also across reopening.
class PreferenceStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<PreferenceStore> Make() {
    if (GetParam()) return std::make_unique<SqlitePreferenceStore>(folder_ / "prefs.db");
    return std::make_unique<MemoryPreferenceStore>();
  }
  TempFolder folder_;
};

TEST_P(PreferenceStoreTest, AKeyHoldsOneValueOfOneKind) {
  auto store = Make();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins", 5), 5);
  EXPECT_EQ(store->GetString("coins", "none"), "none");

  store->SetInt("coins", 120);
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins", 5), 120);
  // Reading another kind gives the default.
  EXPECT_EQ(store->GetFloat("coins", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("coins", "d"), "d");

  // Setting another kind replaces value and kind.
  store->SetString("coins", "many");
  EXPECT_EQ(store->GetInt("coins", -1), -1);
  EXPECT_EQ(store->GetString("coins"), "many");
  store->SetFloat("coins", 0.25f);
  EXPECT_EQ(store->GetFloat("coins"), 0.25f);
  EXPECT_EQ(store->GetString("coins", "d"), "d");

  store->SetInt("min", INT32_MIN);
  store->SetString("empty", "");
  store->DeleteKey("coins");
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_TRUE(store->HasKey("empty"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("min"));
  EXPECT_FALSE(store->HasKey("empty"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferenceStoreTest, SavedValuesComeBackAfterReopening) {
  TempFolder folder;
  auto Make = [&] { return std::make_unique<SqlitePreferenceStore>(folder / "prefs.db"); };
  // Keys and texts that would break a statement made by pasting text together.
  const std::string odd = "it's \"x\"; DROP TABLE preferences; --";
  {
    auto store = Make();
    store->SetInt("level", 42);
    store->SetFloat("volume", 0.7f);
    store->SetString(odd, odd);
    store->SetString("unicode", "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93");
    store->SetInt("gone", 1);
    store->Save();
    store->DeleteKey("gone");
    store->SetInt("level", 43);
    store->Save();
    store->SetInt("unsaved", 9);  // saved when the store closes
  }
  auto store = Make();
  EXPECT_EQ(store->GetInt("level"), 43);
  EXPECT_EQ(store->GetFloat("volume"), 0.7f);
  EXPECT_EQ(store->GetString(odd), odd);
  EXPECT_EQ(store->GetString("unicode"), "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("unsaved"), 9);

  store->DeleteAll();
  store->SetInt("after", 1);
  store->Save();
  store.reset();
  store = Make();
  EXPECT_FALSE(store->HasKey("level"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

// A child process saves batches of values and reports each finished Save through a pipe; it is
// killed with SIGKILL while it goes on saving. Every reported batch must be there, and the batch it
// was writing when it died either whole or not at all.
TEST(SqlitePreferenceStoreTest, EverySavedValueSurvivesAKilledProcess) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  constexpr int kBatchSize = 8;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    SqlitePreferenceStore store(file);
    for (int batch = 0;; ++batch) {
      for (int k = 0; k < kBatchSize; ++k) store.SetInt("b" + std::to_string(batch) + "_" + std::to_string(k), batch);
      store.SetString("last", std::to_string(batch));
      store.Save();
      if (write(pipeFds[1], &batch, sizeof batch) != sizeof batch) _exit(1);
    }
  }
  close(pipeFds[1]);
  int acknowledged = -1;
  int value = 0;
  while (acknowledged < 40 && read(pipeFds[0], &value, sizeof value) == sizeof value) acknowledged = value;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Reports written before it died.
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) acknowledged = value;
  close(pipeFds[0]);
  ASSERT_GE(acknowledged, 40);

  SqlitePreferenceStore store(file);
  ASSERT_TRUE(store.IsPersistent());
  for (int batch = 0; batch <= acknowledged; ++batch)
    for (int k = 0; k < kBatchSize; ++k)
      ASSERT_EQ(store.GetInt("b" + std::to_string(batch) + "_" + std::to_string(k), -1), batch) << batch;
  const int last = std::stoi(store.GetString("last", "-1"));
  EXPECT_GE(last, acknowledged);
  EXPECT_LE(last, acknowledged + 1);
  for (int k = 0; k < kBatchSize; ++k)
    EXPECT_TRUE(store.HasKey("b" + std::to_string(last) + "_" + std::to_string(k)));
  EXPECT_FALSE(store.HasKey("b" + std::to_string(last + 1) + "_0"));
}

// A file that is no store is kept under another name and a new store takes its place: later saves
// reach the disk instead of being lost with the process.
TEST(SqlitePreferenceStoreTest, AFileThatIsNoStoreIsMovedAsideForANewStore) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  const std::string junk = "this is not a database, only some text that is long enough to look like a header....";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    {
      std::FILE* f = std::fopen(file.c_str(), "wb");
      ASSERT_TRUE(f);
      std::fputs(junk.c_str(), f);
      std::fclose(f);
    }
    LogCapture log;
    {
      SqlitePreferenceStore store(file);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "moved to"));
      ASSERT_TRUE(store.movedAside());
      // A second unreadable file does not overwrite the first one moved aside.
      EXPECT_EQ(store.movedAside()->file.filename().string(), "prefs.db.unreadable-" + std::to_string(round));
      std::ifstream kept(store.movedAside()->file);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);
      store.SetInt("coins", 3);
      store.Save();
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_FALSE(reopened.movedAside());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
  }
}

// Where no store can be made at all (the folder is a file), values stay in memory for the run.
TEST(SqlitePreferenceStoreTest, WithoutAPlaceForAStoreValuesStayInMemory) {
  TempFolder folder;
  const auto blocker = folder / "not-a-folder";
  { std::ofstream(blocker) << "x"; }
  LogCapture log;
  SqlitePreferenceStore store(blocker / "prefs.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(store.movedAside());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "values stay in memory"));
  store.SetInt("coins", 3);
  store.Save();
  EXPECT_EQ(store.GetInt("coins"), 3);
}

TEST(SqlitePreferenceStoreTest, StoredNumbersThatDoNotFitTheirKindAreRefusedAsDamaged) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  { SqlitePreferenceStore(file).SetInt("made", 1); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // kind 0 = integer, 1 = float, 2 = text
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO preferences VALUES ('max', 0, 2147483647), ('min', 0, -2147483648),"
                         "('over', 0, 2147483648), ('under', 0, -2147483649), ('text', 0, 'abc'),"
                         "('real', 0, 2.5), ('f', 1, 1.5), ('hugeF', 1, 1e300), ('textF', 1, 'x')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  LogCapture log;
  SqlitePreferenceStore store(file);
  EXPECT_EQ(store.GetInt("max", 0), 2147483647);
  EXPECT_EQ(store.GetInt("min", 0), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("f", 0), 1.5f);
  for (const char* damaged : {"over", "under", "text", "real", "hugeF", "textF"}) {
    EXPECT_FALSE(store.HasKey(damaged)) << damaged;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("preference \"") + damaged + "\"")) << damaged;
  }
}

TEST(PreferencesTest, TheProcessStoreIsReplaceable) {
  LogCapture log;
  SetPreferences(nullptr);
  Preferences().SetInt("a", 1);  // no store set: memory, with a warning
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "before a store was set"));
  auto memory = std::make_unique<MemoryPreferenceStore>();
  PreferenceStore* raw = memory.get();
  SetPreferences(std::move(memory));
  EXPECT_EQ(&Preferences(), raw);
  EXPECT_FALSE(Preferences().HasKey("a"));
  SetPreferences(nullptr);
}

}  // namespace
}  // namespace engine
