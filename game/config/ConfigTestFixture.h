#pragma once
// Test fixture for the configuration tests: a fresh in-memory preference store, the process state
// reset, English as the running language, a temporary persistent data folder, and (on demand) a
// device whose remote database is seeded with a tree the test gives, signed in anonymously.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Task.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "platform/Services.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"

class ConfigTestFixture : public ::testing::Test {
 public:
  void SetUp() override {
    engine::ResetProcessState();
    engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    engine::ApplicationConfig app;
    app.persistentDataPath = dataFolder();
    engine::Application::Configure(app);
    AS::Language = Language::EN;
  }
  void TearDown() override {
    platform::Services::SetCurrent(nullptr);
    engine::ResetProcessState();
    services.reset();
  }

  std::filesystem::path dataFolder() const { return folder / "data"; }

  // A device against a server seeded with `tree` (the whole remote tree), signed in anonymously and
  // installed as the process's services.
  void StartServer(const nlohmann::json& tree) {
    platform::files::WriteFileAtomically(folder / "seed" / "database.json", tree.dump());
    StartServerFromSeed(folder / "seed");
  }
  // The same against a seed folder ("database.json" and "files/").
  void StartServerFromSeed(const std::filesystem::path& seed) {
    services.emplace(nlohmann::json{{"seedDir", seed.string()}});
    platform::testing::Await((*services)->Auth().SignInAnonymouslyAsync());
    platform::Services::SetCurrent(
        std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &**services));
  }

  // Runs the main-thread queue until the task ends (the remote reads resume there).
  template <class T>
  static engine::Task<T> Pump(engine::Task<T> task) {
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
      engine::MainThreadQueue::WaitForWork(5);
      engine::MainThreadQueue::Drain();
    }
    EXPECT_TRUE(task.IsCompleted());
    return task;
  }

  static void ChooseLanguage(Language language) {
    AS::Language = language;
    LS::Milestone(Milestone::FirstLanguageSelected);
  }

  platform::testing::TempFolder folder;
  std::optional<platform::testing::TestServices> services;
};
