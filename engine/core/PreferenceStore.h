#pragma once
// The key-value store of the player's preferences and progress. A key holds one value of one kind
// (int32, float32 or string); setting a key replaces its value and kind. Reading a missing key, or a
// key of another kind, gives the caller's default. Save makes the values durable (a backend that
// keeps nothing on disk does nothing).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual void Save() = 0;
};

// The process's store. Until one is set, an in-memory store (and a warning in the log: nothing the
// game stores then outlives the process).
// Concurrency: set on the main thread before other threads use it.
PreferenceStore& Preferences();
void SetPreferences(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
