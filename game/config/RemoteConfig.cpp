/*
 * Keeps the fetched sheets in one process-wide map and answers typed lookups from it. A fetched
 * sheet goes through UpdateConfig, which replaces it in memory first and then writes a JSON copy
 * that no code here reads back. Lookup finds the text that answers a key, and the GetValue
 * overloads convert it. The pointer Lookup returns points into the map, so it must be used before
 * that sheet is replaced.
 */
#include "game/config/RemoteConfig.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "game/config/InvariantNumber.h"
#include "game/config/RemoteConfigRepository.h"
#include "game/core/DescriptiveError.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "platform/core/FileUtil.h"

namespace {

struct RemoteConfigState {
  // The transparent comparer lets find take a string_view without building a string.
  std::map<std::string, ConfigSheet, std::less<>> storage;
  std::optional<std::string> configPath;
};

RemoteConfigState& State() {
  static RemoteConfigState state;
  // Initialising this static registers the hook once. The hook assigns over the object, so
  // references to the state outlive a reset, but pointers into its sheets do not.
  static const bool hooked = engine::OnProcessReset([] { state = RemoteConfigState{}; });
  (void)hooked;
  return state;
}

bool LanguageLayerCounts() { return LS::HasMilestoneReached(Milestone::FirstLanguageSelected); }

const std::string* Member(std::string_view sheetName, std::string_view key) {
  const auto& storage = State().storage;
  const auto sheet = storage.find(sheetName);
  if (sheet == storage.end()) return nullptr;
  const auto value = sheet->second.find(key);
  return value == sheet->second.end() ? nullptr : &value->second;
}

}  // namespace

engine::Task<bool> RemoteConfig::Initialize() {
  try {
    ConfigSheet global = co_await RemoteConfigRepository::GetGlobal();
    // Stored before the language step, so the global sheet stays in force when that step fails and
    // the result is false.
    UpdateConfig(std::string(GlobalSheet), global);
    co_await UpdateLanguageConfig();
    co_return true;
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "RemoteConfig could not be initialized");
  }
  co_return false;
}

engine::Task<void> RemoteConfig::UpdateLanguageConfig() {
  if (!LanguageLayerCounts()) co_return;
  // Copied before the await: if the language changes during the fetch, the sheet is still filed
  // under the language it was requested for.
  const ::Language language = AS::Language;
  ConfigSheet sheet = co_await RemoteConfigRepository::Get(language);
  UpdateConfig(std::string(EnumName(language)), sheet);
}

void RemoteConfig::UpdateConfig(const std::string& type, const ConfigSheet& config) {
  State().storage.insert_or_assign(type, config);
  nlohmann::json file = nlohmann::json::object();
  // Values are strings in memory, so a remote 5 is written as "5".
  for (const auto& [key, value] : config) file[key] = value;
  // A temporary file renamed over the old one: a crash mid-write never leaves half a cache file.
  platform::files::WriteFileAtomically(CacheFileName(type), file.dump());
}

const std::string& RemoteConfig::configPath() {
  auto& path = State().configPath;
  if (!path) path = engine::Application::persistentDataPath();
  return *path;
}

std::string RemoteConfig::CacheFileName(std::string_view type) {
  return (std::filesystem::path(configPath()) / (std::string(type) + "-config.json")).string();
}

const std::map<std::string, ConfigSheet, std::less<>>& RemoteConfig::Storage() { return State().storage; }

const std::string* RemoteConfig::Lookup(std::string_view key) {
  try {
    if (LanguageLayerCounts()) {
      // Only a missing key falls through to the global sheet. An empty text is still found and
      // wins over it.
      if (const std::string* value = Member(EnumName(AS::Language), key)) return value;
    }
    return Member(GlobalSheet, key);
  } catch (...) {
    // A lookup never fails: a store that cannot be read leaves the built-in default.
    DescriptiveError::Log(std::current_exception(), "RemoteConfig lookup");
    return nullptr;
  }
}

std::int32_t RemoteConfig::GetValue(std::string_view key, std::int32_t defaultValue) {
  const std::string* text = Lookup(key);
  if (!text) return defaultValue;
  // Text that is no 32-bit integer gives the default: "3000000000" does so here, while the float
  // overload reads it as 3e9.
  return InvariantNumber::ParseInt(*text).value_or(defaultValue);
}

float RemoteConfig::GetValue(std::string_view key, float defaultValue) {
  const std::string* text = Lookup(key);
  if (!text) return defaultValue;
  return InvariantNumber::ParseFloat(*text).value_or(defaultValue);
}

std::string RemoteConfig::GetValue(std::string_view key, const std::string& defaultValue) {
  const std::string* text = Lookup(key);
  return text ? *text : defaultValue;
}
