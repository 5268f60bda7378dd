#pragma once
// Fixture for content tests: a headless app (in-memory preferences, temporary persistent-data
// folder, log capture), a temporary resource root for fake built-in resources, and English as the
// running and stored language. The previous resource root is restored afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/TempFolder_test.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/AS.h"

class ContentTestFixture : public ::testing::Test {
 protected:
  ContentTestFixture() : previousRoot(engine::Resources::Root()) {
    engine::Resources::SetRoot(resources.path());
    AS::Language = Language::EN;
  }
  ~ContentTestFixture() override { engine::Resources::SetRoot(previousRoot); }

  static void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // A built-in resource; the name carries its extension ("LevelData/EN/5.json").
  void WriteResource(const std::string& name, std::string_view content) { WriteFile(resources.path() / name, content); }
  std::filesystem::path Persistent() const { return app.persistentDataPath(); }

  std::filesystem::path previousRoot;
  engine::testing::HeadlessApp app;
  engine::TempFolder resources;
};
