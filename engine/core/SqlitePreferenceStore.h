#pragma once
// The durable preference store: one sqlite file. Values are read into memory when the store opens;
// Set and Delete change memory and are remembered as pending; Save writes every pending change in one
// transaction, so after a crash the file holds exactly the values of the last Save that returned
// (never part of a Save). Keys and values are bound as SQL parameters, never spliced into the text.
// A file that cannot be opened as a store is moved aside ("{file}.unreadable-N", kept for rescue) and
// a new store starts in its place; only when no store can be opened at all do values stay in memory.
// Either way the error is logged. Pending changes are saved when the store is destroyed.
//
// Concurrency: any thread; one mutex guards the table, the pending changes and the connection.
#include "engine/core/PreferenceStore.h"
#include "engine/core/PreferenceValues.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  explicit SqlitePreferenceStore(const std::filesystem::path& file);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  // Logs a failure and keeps the changes pending, so the next Save tries again.
  void Save() override;

  // Whether the file is open (false: values live in memory only).
  bool IsPersistent() const;

  // Set when the file found at opening could not be read and was moved aside for a new store.
  struct MovedAside {
    std::filesystem::path file;  // where the unreadable store now lies
    std::string reason;
  };
  const std::optional<MovedAside>& movedAside() const { return movedAside_; }

 private:
  void Set(std::string_view key, PreferenceValue value);
  // Open and Load; false (with the reason, and nothing open) when either fails.
  bool TryOpen(const std::filesystem::path& file, std::string& failure);
  void Open(const std::filesystem::path& file);
  void Load();
  void SaveLocked();

  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
  PreferenceValues values_;
  // key -> new value, or none for a deletion; applied after the clear when clearAll_ is set.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
  bool clearAll_ = false;
  std::optional<MovedAside> movedAside_;
};

}  // namespace engine
