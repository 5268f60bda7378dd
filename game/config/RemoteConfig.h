#pragma once
// The configuration sheets fetched from the remote database, held in memory for the run, with a
// cache file per sheet and typed lookups. Three layers answer a lookup, lowest first: the built-in
// default the caller passes, the "Global" sheet, and the sheet of the running language (which
// counts only once the first language has been chosen). The highest sheet that holds the key wins;
// a value there that does not convert gives the built-in default, not a lower sheet's value.
//
// Main thread only: the fetches resume on the main thread, so a lookup sees either no sheet or a
// complete one.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/config/ConfigSheet.h"

class RemoteConfig {
 public:
  RemoteConfig() = delete;

  // The name of the global sheet in memory and of its cache file.
  static constexpr std::string_view GlobalSheet = "Global";

  // Fetches and stores the global sheet, then (once a first language was chosen) the running
  // language's. True when all of it was fetched and stored; any failure is logged and gives false,
  // keeping what was stored before it.
  static engine::Task<bool> Initialize();
  // Fetches and stores the running language's sheet, unless no language was chosen yet. Faults
  // with the fetch's or the cache file's error.
  static engine::Task<void> UpdateLanguageConfig();
  // Stores the sheet under the name (replacing an earlier one) and writes its cache file. The sheet
  // stays stored when the file cannot be written; that error reaches the caller.
  static void UpdateConfig(const std::string& type, const ConfigSheet& config);

  // The value of `key` converted to the type of `defaultValue` (32-bit integers, floats and
  // strings), or `defaultValue`. Numbers convert with the invariant culture. Never fails.
  static std::int32_t GetValue(std::string_view key, std::int32_t defaultValue);
  static float GetValue(std::string_view key, float defaultValue);
  static std::string GetValue(std::string_view key, const std::string& defaultValue);
  static std::string GetValue(std::string_view key, const char* defaultValue) {
    return GetValue(key, std::string(defaultValue));
  }

  // The folder of the cache files: the persistent data folder at first use, kept for the run.
  static const std::string& configPath();
  // The cache file of a sheet: configPath / (sheet name + "-config.json").
  static std::string CacheFileName(std::string_view type);

  // The sheets stored so far (tests and diagnostics).
  static const std::map<std::string, ConfigSheet, std::less<>>& Storage();

 private:
  // The text that answers `key` by the layer rules, or none when no sheet holds it.
  static const std::string* Lookup(std::string_view key);
};
