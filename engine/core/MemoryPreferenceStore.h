#pragma once
// A preference store that keeps its values in memory only (tests, and a fall-back when no file store
// can be opened). Concurrency: any thread; one mutex guards the table.
#include "engine/core/PreferenceStore.h"
#include "engine/core/PreferenceValues.h"

#include <mutex>

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void Save() override {}

 private:
  mutable std::mutex mutex_;
  PreferenceValues values_;
};

}  // namespace engine
