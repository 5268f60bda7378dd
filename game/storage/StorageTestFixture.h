#pragma once
// Test fixture for storage tests: a fresh in-memory preference store, the process state reset, English
// as the running language and a manual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TimeSource.h"
#include "game/core/AS.h"

class StorageTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    clock = std::make_shared<engine::ManualTimeSource>(engine::DateTime(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::SetTimeSource(clock);
    engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    AS::Language = Language::EN;
  }
  void TearDown() override {
    engine::ResetProcessState();
    engine::SetTimeSource(nullptr);
  }

  engine::PreferenceStore& Store() { return engine::Preferences(); }

  std::shared_ptr<engine::ManualTimeSource> clock;
};
