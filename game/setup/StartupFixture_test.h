#pragma once
// Scene-test fixture of the start-up: a headless engine (manual clock, in-memory preferences,
// temporary folders) with the embedded platform services on a temporary server folder, answering
// without delay. Routines run on a bare runner object.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "platform/Services.h"

class StartupFixture : public ::testing::Test {
 public:
  struct Runner : engine::Behaviour {};

  void SetUp() override { StartServices(); }
  void TearDown() override {
    platform::Services::SetCurrent(nullptr);
    services.reset();
  }

  // A device named `device` (its own data folder) on the one server folder.
  void StartServices(nlohmann::json settings = nlohmann::json::object(), const std::string& device = "device") {
    platform::Services::SetCurrent(nullptr);
    services.reset();
    nlohmann::json all{{"databaseDelaySeconds", 0}, {"sdkDelaySeconds", 0}, {"timeoutSeconds", 5},
                       {"passwordHashIterations", 1000}};
    all.update(settings);
    platform::ServicesOptions options;
    options.dataDir = app.persistentDataPath() / device;
    options.serverDir = app.dataPath() / "server";
    options.defaultSeedDir = app.dataPath() / "no-seed";
    options.settings = std::move(all);
    services = std::make_shared<platform::Services>(std::move(options));
    platform::Services::SetCurrent(services);
  }

  Runner& runner() {
    if (!runner_) runner_ = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    return *runner_;
  }

  // Steps frames until the condition holds (at most `frames`); before each frame it gives the
  // services' threads a moment to post their completions. True when the condition held.
  template <class Condition>
  bool StepUntil(Condition condition, int frames = 600) {
    for (int i = 0; i < frames && !condition(); ++i) {
      engine::MainThreadQueue::WaitForWork(0.002);
      app.Step();
    }
    return condition();
  }

  engine::testing::HeadlessApp app;
  std::shared_ptr<platform::Services> services;

 private:
  Runner* runner_ = nullptr;
};
