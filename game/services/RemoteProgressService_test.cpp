#include "game/services/RemoteProgressService.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using platform::testing::Await;

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "a-long-test-passphrase";

// Devices on one server folder: each has its own preference file and data folder. A Run is one
// start of a device: a fresh headless scene with the cloud-save service, the device's store and its
// own connection to the server.
class CloudSaveTest : public ::testing::Test {
 protected:
  class Run {
   public:
    Run(const platform::testing::TempFolder& root, const std::string& device, json settings = json::object()) {
      engine::SetPreferences(std::make_unique<engine::SqlitePreferenceStore>(root / device / "preferences.sqlite"));
      json all{{"databaseDelaySeconds", 0}, {"sdkDelaySeconds", 0}, {"timeoutSeconds", 5},
               {"passwordHashIterations", 1000}};
      all.update(settings);
      platform::ServicesOptions options;
      options.dataDir = root / device / "data";
      options.serverDir = root / "server";
      options.defaultSeedDir = root / "no-seed";
      options.settings = std::move(all);
      services = std::make_shared<platform::Services>(std::move(options));
      platform::Services::SetCurrent(services);
      LSh::DeviceUniqueIdentifier = [device] { return "device-" + device; };
      AS::Language = Language::EN;
      AS::IsBackendReady = true;
      service = engine::GameObject::Create("RemoteProgressService")->AddComponent<RemoteProgressService>();
      Settle();
    }
    ~Run() {
      platform::Services::SetCurrent(nullptr);
      LSh::DeviceUniqueIdentifier = nullptr;
    }

    // Signs in to the one account (made by the first device) and stores a Google sign-in result.
    void Register() {
      auto& auth = services->Auth();
      const auto signIn = Answer(auth.SignInWithEmailAndPasswordAsync(kEmail, kPassword));
      if (signIn.IsFaulted()) Answer(auth.CreateUserWithEmailAndPasswordAsync(kEmail, kPassword)).Result();
      LS::Set(SKe::AuthResult, AuthResult{AuthType::Google, "", "token", true});
    }
    std::string Uid() const { return services->Auth().CurrentUserId(); }

    // Steps frames until the service has nothing running (at most `frames`).
    void Settle(int frames = 600) {
      for (int i = 0; i < frames && (service->IsUploading() || service->IsRestoring() || service->IsCheckingRecord() || i < 3); ++i) {
        engine::MainThreadQueue::WaitForWork(0.002);
        app.Step();
      }
    }
    void FlushAndSettle() {
      RemoteProgressService::Flush();
      Settle();
    }
    void RestoreAndSettle() {
      RemoteProgressService::Restore();
      Settle();
    }

    // The account's record as the server holds it (null when there is none).
    // The services answer on the manual clock, so the clock runs while a call is on its way.
    template <class T>
    engine::Task<T> Answer(engine::Task<T> task) {
      for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
        engine::MainThreadQueue::WaitForWork(0.002);
        app.AdvanceTime(0.25);
      }
      EXPECT_TRUE(task.IsCompleted());
      return task;
    }
    json Record() {
      return Answer(services->RootReference().Child("playerProgress").Child(Uid()).GetValueAsync()).Result().Value();
    }
    static int Level() { return LSh::CurrentLevel(); }
    static int Gold() { return LSh::CurrentGoldAmount(); }

    engine::testing::HeadlessApp app;
    std::shared_ptr<platform::Services> services;
    RemoteProgressService* service = nullptr;
  };

  static int RecordLevel(const json& record) { return record.at("Integers").at("Level_EN").get<int>(); }
  static int RecordGold(const json& record) { return record.at("Integers").at("GoldAmount").get<int>(); }

  platform::testing::TempFolder folder;
};

// Play on A, restore on B, play on B, back to A: no device's stale values ever reach the record,
// and each restore brings the device up without taking a level or gold down.
TEST_F(CloudSaveTest, TwoDevicesTakeTurnsOnOneAccountAndLoseNothing) {
  {
    Run a(folder, "A");
    a.Register();
    LS::Set(SKe::Level, 5);
    LS::Set(SKe::GoldAmount, 300);
    a.FlushAndSettle();
    const json record = a.Record();
    EXPECT_EQ(RecordLevel(record), 5);
    EXPECT_EQ(RecordGold(record), 300);
    EXPECT_EQ(record["Integers"]["HintAmount"], 1) << "the first flush carries the full snapshot";
    EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());
  }
  {
    Run b(folder, "B");
    LS::Set(SKe::GoldAmount, 100);
    b.Register();
    RemoteProgressService::FlushIfNotExists();  // the account has a record ahead of this device
    b.Settle();
    b.FlushAndSettle();  // the gameplay screen opens: the fresh device's snapshot must not go up
    EXPECT_TRUE(b.service->IsHeldForRestore());
    EXPECT_EQ(RecordLevel(b.Record()), 5);
    EXPECT_EQ(RecordGold(b.Record()), 300);

    b.RestoreAndSettle();
    EXPECT_FALSE(b.service->IsHeldForRestore());
    EXPECT_EQ(Run::Level(), 5);
    EXPECT_EQ(Run::Gold(), 300);
    LS::Set(SKe::Level, 6);
    LS::Set(SKe::GoldAmount, 250);  // spent here: the record's gold came from this device's restore
    b.FlushAndSettle();
    EXPECT_EQ(RecordLevel(b.Record()), 6);
    EXPECT_EQ(RecordGold(b.Record()), 250);
    EXPECT_EQ(b.Record()["Integers"]["HintAmount"], 1);
  }
  {
    Run a(folder, "A");
    EXPECT_EQ(Run::Level(), 5);
    LS::Set(SKe::GoldAmount, 320);  // earned here meanwhile
    a.FlushAndSettle();
    EXPECT_TRUE(a.service->IsHeldForRestore()) << "B went further: A waits for a restore";
    EXPECT_EQ(RecordLevel(a.Record()), 6);
    EXPECT_EQ(RecordGold(a.Record()), 250);
    EXPECT_EQ(LocalStorageManager::GetChangeTrack().Integers.at("GoldAmount"), 320) << "kept, not dropped";

    a.RestoreAndSettle();
    EXPECT_EQ(Run::Level(), 6);
    EXPECT_EQ(Run::Gold(), 320) << "the restore never takes gold down";
    a.FlushAndSettle();
    EXPECT_EQ(RecordLevel(a.Record()), 6);
    EXPECT_EQ(RecordGold(a.Record()), 320);
  }
}

TEST_F(CloudSaveTest, UploadsMadeOfflineWaitInTheJournalAndGoUpOnReconnect) {
  Run a(folder, "A");
  a.Register();
  a.FlushAndSettle();
  auto& faults = a.services->EmbeddedDb().Faults();
  faults.SetOffline(true);
  LS::Set(SKe::Level, 7);
  RemoteProgressService::Flush();
  a.app.AdvanceTime(6);  // past the database's time-out
  a.Settle();
  LS::Set(SKe::GoldAmount, 42);
  RemoteProgressService::Flush();
  a.app.AdvanceTime(6);
  a.Settle();
  EXPECT_FALSE(a.service->IsUploading());
  const ChangeTrack& journal = LocalStorageManager::GetChangeTrack();
  EXPECT_EQ(journal.Integers.at("Level_EN"), 7);
  EXPECT_EQ(journal.Integers.at("GoldAmount"), 42);

  faults.SetOffline(false);
  a.FlushAndSettle();
  EXPECT_EQ(RecordLevel(a.Record()), 7);
  EXPECT_EQ(RecordGold(a.Record()), 42);
  EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());
}

// Flushes that follow each other while an upload is on its way: one upload at a time, each round
// taking everything journaled meanwhile, so the record ends with the newest values.
TEST_F(CloudSaveTest, OverlappingFlushesLandInOrder) {
  Run a(folder, "A", {{"databaseDelaySeconds", 1}});
  a.Register();
  a.FlushAndSettle();
  for (int level = 2; level <= 4; ++level) {
    LS::Set(SKe::Level, level);
    RemoteProgressService::Flush();
    a.app.AdvanceTime(0.4);
    EXPECT_TRUE(a.service->IsUploading());
  }
  LS::Set(SKe::GoldAmount, 9);
  RemoteProgressService::Flush();
  for (int i = 0; i < 40 && a.service->IsUploading(); ++i) {
    a.app.AdvanceTime(0.5);
    engine::MainThreadQueue::WaitForWork(0.002);
  }
  a.Settle();
  EXPECT_EQ(RecordLevel(a.Record()), 4);
  EXPECT_EQ(RecordGold(a.Record()), 9);
  EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());
}

TEST_F(CloudSaveTest, ARestoreTakesOnlyTheCarriedNamesOfARecord) {
  Run a(folder, "A");
  a.Register();
  const json record = {
      {"Booleans", {{"AdminPrivileges", true}, {"HasAds", false}}},
      {"Integers", {{"Level_EN", 9}, {"GoldAmount", 70}, {"AllowedOfflineTime", 1}, {"HintAmount", "many"}}},
      {"Strings", {{"AuthResult", R"({"LoginType":0,"IsSuccess":true})"}, {"UserName", "Zoe"}, {"GoldAmount", "999"}}},
      {"Elsewhere", {{"Level_EN", 99}}},
  };
  a.Answer(a.services->RootReference().Child("playerProgress").Child(a.Uid()).SetValueAsync(record)).Wait();
  a.RestoreAndSettle();
  EXPECT_EQ(Run::Level(), 9);
  EXPECT_EQ(Run::Gold(), 70);
  EXPECT_EQ(LSh::UserName(), "Zoe");
  EXPECT_FALSE(LSh::HasAds());
  // Never taken from a record:
  EXPECT_FALSE(LSh::IsAdmin());
  EXPECT_TRUE(LSh::IsRegisteredUser()) << "the sign-in result stays the device's own";
  EXPECT_EQ(LS::Get(SKe::AllowedOfflineTime), 14400);
  EXPECT_EQ(LS::Get(SKe::HintAmount), 1);
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::RemoteProgressCreated));
}

TEST_F(CloudSaveTest, ARegisteredPlayerWithoutASignedInUserKeepsTheJournal) {
  Run a(folder, "A");
  a.Register();
  a.FlushAndSettle();
  const std::string uid = a.Uid();
  a.services->Auth().SignOut();
  LS::Set(SKe::Level, 8);
  a.FlushAndSettle();
  EXPECT_EQ(LocalStorageManager::GetChangeTrack().Integers.at("Level_EN"), 8);
  a.Register();
  ASSERT_EQ(a.Uid(), uid);
  a.FlushAndSettle();
  EXPECT_EQ(RecordLevel(a.Record()), 8);
}

// Unregistered: below level 100 nothing flushes; from there the snapshot is taken and every journal
// is drained and dropped. Registering then uploads everything, not only what changed since.
TEST_F(CloudSaveTest, RegisteringAfterTheSnapshotUploadsAFullOneAgain) {
  Run a(folder, "A");
  LS::Set(SKe::Level, 99);
  a.FlushAndSettle();
  EXPECT_FALSE(LS::HasMilestoneReached(Milestone::RemoteProgressCreated));
  EXPECT_EQ(LocalStorageManager::GetChangeTrack().Integers.at("Level_EN"), 99) << "the journal grows";

  LS::Set(SKe::Level, 100);
  LS::Set(SKe::UserName, std::string("Kim"));
  a.FlushAndSettle();
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::RemoteProgressCreated));
  EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());
  LS::Set(SKe::GoldAmount, 5);
  a.FlushAndSettle();
  EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());

  a.Register();
  EXPECT_TRUE(a.Record().is_null());
  RemoteProgressService::FlushIfNotExists();
  a.Settle();
  const json record = a.Record();
  EXPECT_EQ(RecordLevel(record), 100);
  EXPECT_EQ(RecordGold(record), 5);
  EXPECT_EQ(record["Strings"]["UserName"], "Kim");
}

TEST_F(CloudSaveTest, WithoutAnAccountRecordTheRestoreFallsBackToTheDeviceRecord) {
  // The device records come with the server's seed; clients only read them.
  const json seed = {{"deviceProgress", {{"device-A", {{"Integers", {{"Level_EN", 4}}}}}}}};
  fs::create_directories(folder / "no-seed");
  std::ofstream(folder / "no-seed" / "database.json") << seed.dump();
  {
    Run a(folder, "A");
    a.Register();
    a.RestoreAndSettle();
    EXPECT_EQ(Run::Level(), 4);
  }
  Run b(folder, "B");  // unregistered, and no record of this device either
  LS::Set(SKe::Level, 3);
  b.RestoreAndSettle();
  EXPECT_EQ(Run::Level(), 3);
  EXPECT_FALSE(LS::HasMilestoneReached(Milestone::RemoteProgressCreated));
}

// A device killed with SIGKILL while its upload is on the way: at the next start the journal still
// holds every change, and the next flush puts them in the record.
TEST_F(CloudSaveTest, AKillDuringAnUploadLosesNothingThatWasJournaled) {
  {
    Run a(folder, "A");
    a.Register();
    a.FlushAndSettle();
  }
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    ::setenv("TMPDIR", folder.Path().c_str(), 1);  // the child's scene folders go with the test's
    try {
      Run a(folder, "A", {{"databaseDelaySeconds", 3}});
      a.Register();
      LS::Set(SKe::Level, 12);
      LS::Set(SKe::GoldAmount, 77);
      RemoteProgressService::Flush();
      a.app.Step(3);  // the record is being read: the upload is on its way
      const char on = a.service->IsUploading() ? 1 : 0;
      (void)!::write(ready[1], &on, 1);
      for (;;) ::pause();
    } catch (...) {
      ::_exit(4);
    }
  }
  ::close(ready[1]);
  char uploading = 0;
  ASSERT_EQ(::read(ready[0], &uploading, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(uploading, 1) << "the kill came during the upload";

  {
    engine::SqlitePreferenceStore store(folder / "A" / "preferences.sqlite");
    const json kept = json::parse(store.GetString("ChangeTrack__journal", "{}"));
    EXPECT_EQ(kept["Integers"]["Level_EN"], 12);
    EXPECT_EQ(kept["Integers"]["GoldAmount"], 77);
  }
  Run a(folder, "A");  // the service's first flush at start sends them
  EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty());
  EXPECT_EQ(RecordLevel(a.Record()), 12);
  EXPECT_EQ(RecordGold(a.Record()), 77);
}

}  // namespace
