#pragma once
// Fixture for the download tests: a headless app (temporary persistent data folder, in-memory
// preferences, log capture), and on demand a device whose embedded server is seeded with a tree and
// file-store objects the test gives, signed in anonymously and installed as the process's services.
// Worker jobs run on the engine's thread pool, so remote reads complete there and the test can wait
// for them without pumping the main thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/BackgroundImages.h"
#include "game/content/LevelServerHelper.h"
#include "game/core/WorkerJobs.h"
#include "game/core/AS.h"
#include "platform/Services.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"

class DownloadsTestFixture : public ::testing::Test {
 protected:
  DownloadsTestFixture() {
    AS::Language = Language::EN;
    LevelServerHelper::SetPersistentDataPath(Persistent().string());
    BackgroundImages::SetPersistentDataPath(Persistent());
    WorkerJobs::Redirect([](std::function<void()> job) { engine::Task<void>::Run(std::move(job)); });
  }
  ~DownloadsTestFixture() override {
    platform::Services::SetCurrent(nullptr);
    services.reset();
  }

  void StartServer(const nlohmann::json& tree, const std::map<std::string, std::string>& files = {}) {
    platform::files::WriteFileAtomically(seed / "database.json", tree.dump());
    for (const auto& [name, bytes] : files) platform::files::WriteFileAtomically(seed / "files" / name, bytes);
    StartServerFromSeed(seed.Path());
  }
  // The same against a seed folder ("database.json" and "files/").
  void StartServerFromSeed(const std::filesystem::path& seedFolder) {
    services.emplace(nlohmann::json{{"seedDir", seedFolder.string()}});
    platform::testing::Await((*services)->Auth().SignInAnonymouslyAsync());
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &**services));
  }

  // Runs a download off the main thread and waits for it to end (its continuations then stay off the
  // main thread, as on the workers).
  template <class F>
  static void OffMain(F start) {
    engine::Task<void>::Run([start]() mutable { start().Wait(); }).Wait();
  }

  // Runs the main-thread queue until the task ends (reads started on the main thread resume there).
  template <class T>
  static engine::Task<T> Pump(engine::Task<T> task) {
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
      engine::MainThreadQueue::WaitForWork(5);
      engine::MainThreadQueue::Drain();
    }
    EXPECT_TRUE(task.IsCompleted());
    return task;
  }

  // A small picture of the given size as PNG bytes.
  static std::string Picture(int width = 4, int height = 3) {
    const auto bytes = engine::Texture::Create(width, height)->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  }

  std::filesystem::path Persistent() const { return app.persistentDataPath(); }

  // The names of the files in a folder (none when it is missing).
  static std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing::HeadlessApp app;
  platform::testing::TempFolder seed;
  std::optional<platform::testing::TestServices> services;
};
