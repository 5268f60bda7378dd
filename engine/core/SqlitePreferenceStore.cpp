/*
 * Keeps preferences in a memory table backed by one sqlite file. Opening creates the table if
 * needed and loads its valid rows, so later reads are answered from memory alone. Changes reach
 * values_ at once and are also noted in pending_ or clearAll_, which a save replays in one
 * transaction; destruction saves a last time before closing. SaveLocked expects its caller to hold
 * mutex_, which is not recursive. A null db_ means no file is open: reads and changes still work,
 * and a save with changes waiting logs an error.
 */
#include "engine/core/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing one would make existing rows load as
// another type or be ignored.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// The message is copied at construction, because sqlite's own text belongs to the connection and
// is gone or replaced after later calls or the close.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(sqlite3* db, const std::string& what)
      : std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no connection")) {}
};

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // sqlite allocated the message, so it is copied before being freed and before the throw.
    const std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(std::string(sql) + ": " + text);
  }
}

// A prepared statement, finalized on every path out.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // A throw here skips the destructor, but a failed prepare leaves stmt_ null, so there is
    // nothing to finalize.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw SqliteError(db, sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes sqlite take its own copy, so the caller's buffer need not outlive
    // this call. The length is passed because a string_view need not end in a NUL.
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  void BindInt(int index, std::int64_t v) { Check(sqlite3_bind_int64(stmt_, index, v)); }
  void BindDouble(int index, double v) { Check(sqlite3_bind_double(stmt_, index, v)); }
  // True while there is a row.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SqliteError(db_, "step");
  }
  // Runs the statement to its end and readies it for the next key; sqlite refuses new bindings on
  // a stepped statement until it is reset. If Step throws, the reset is skipped and the statement
  // is finalized as the exception unwinds.
  void Run() {
    while (Step()) {
    }
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw SqliteError(db_, "bind");
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file) {
  std::string failure;
  if (TryOpen(file, failure)) return;
  // A file that is there but cannot be read as a store is kept under another name (it may still be
  // rescued), and a new store starts in its place, so later saves reach the disk again.
  std::error_code ec;
  // With no regular file at the path, such as a directory there or a file that could not be
  // created, there is nothing to move aside.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("preference store {} could not be opened, values stay in memory: {}", file.string(), failure);
    return;
  }
  std::filesystem::path aside;
  // Takes the first free number: if ".unreadable-1" exists, this file becomes ".unreadable-2", so
  // an earlier rescue copy is kept.
  for (int n = 1; n < 1000; ++n) {
    aside = file;
    aside += ".unreadable-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log::Error("preference store {} could not be opened nor moved aside, values stay in memory: {}", file.string(),
               failure);
    return;
  }
  // The "-wal" file can hold commits not yet copied into the main file, and sqlite finds it by
  // name. It therefore moves along under the matching name, which also keeps the new store from
  // meeting an old log.
  for (const char* companion : {"-wal", "-shm"}) {
    auto from = file;
    from += companion;
    auto to = aside;
    to += companion;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  std::string second;
  if (!TryOpen(file, second)) {
    Log::Error("preference store {} could not be opened, values stay in memory: {}", file.string(), second);
    return;
  }
  // Recorded only once the replacement is open, with the reason from the first attempt.
  movedAside_ = MovedAside{aside, failure};
  Log::Error("preference store {} could not be opened ({}); it was moved to {} and a new store was started",
             file.string(), failure, aside.string());
}

bool SqlitePreferenceStore::TryOpen(const std::filesystem::path& file, std::string& failure) {
  try {
    Open(file);
    Load();
    return true;
  } catch (const std::exception& e) {
    failure = e.what();
    // sqlite usually hands out a connection even when opening fails, so it must be closed here
    // too. Unwinding has already finalized the statement from Load, which would otherwise keep the
    // connection busy.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    // Load may have thrown midway, leaving some rows in the table.
    values_.Clear();
    return false;
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  std::lock_guard lock(mutex_);
  SaveLocked();
  if (db_) sqlite3_close(db_);
}

void SqlitePreferenceStore::Open(const std::filesystem::path& file) {
  std::error_code ec;
  // An error here is not examined, since a missing folder makes the open below fail and report it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    throw SqliteError(db_, "open");
  // Waits up to two seconds for a lock held by another connection before reporting the database as
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  // Write-ahead log with a sync at every commit: a committed Save survives a crash of the app and of
  // the device, and a Save cut short leaves the previous state.
  Exec(db_, "PRAGMA journal_mode=WAL");
  Exec(db_, "PRAGMA synchronous=FULL");
  Exec(db_,
       "CREATE TABLE IF NOT EXISTS preferences ("
       "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

// Fills values_ row by row. A damaged row is skipped with a warning, so its key reads as missing,
// but the row stays in the file until its key is saved again or deleted.
void SqlitePreferenceStore::Load() {
  Statement select(db_, "SELECT key, kind, value FROM preferences");
  while (select.Step()) {
    sqlite3_stmt* s = select.get();
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its size. Using it keeps a key with an embedded NUL whole.
    const std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    switch (sqlite3_column_int(s, 1)) {
      case kInt: {
        // A number that does not fit the 32 bits it was written from is damaged, not narrowed.
        const std::int64_t v = sqlite3_column_int64(s, 2);
        if (sqlite3_column_type(s, 2) != SQLITE_INTEGER || !std::in_range<std::int32_t>(v)) {
          Log::Warning("preference \"{}\" holds no 32-bit integer; ignored as damaged", key);
          break;
        }
        values_.Set(key, static_cast<std::int32_t>(v));
        break;
      }
      case kFloat: {
        const double v = sqlite3_column_double(s, 2);
        const int type = sqlite3_column_type(s, 2);
        // Infinity passes because a float can hold it. A finite value beyond the float range, such
        // as 1e39, is refused because converting it is undefined.
        if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) ||
            (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())) {
          Log::Warning("preference \"{}\" holds no 32-bit float; ignored as damaged", key);
          break;
        }
        values_.Set(key, static_cast<float>(v));
        break;
      }
      case kString: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        values_.Set(key, std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2))));
        break;
      }
      default: Log::Warning("preference \"{}\" has an unknown kind; ignored", key); break;
    }
  }
}

bool SqlitePreferenceStore::IsPersistent() const {
  std::lock_guard lock(mutex_);
  return db_ != nullptr;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.Has(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  values_.Erase(key);
  // Replaces any pending value for the key, so a Set followed by a delete saves only the deletion.
  // The entry is needed even when memory lacks the key, as the file may hold a skipped row for it.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.Clear();
  // Earlier changes are dropped because the clear covers them. After Set a, DeleteAll, Set b, the
  // save empties the table and writes only b.
  pending_.clear();
  clearAll_ = true;
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  return values_.Get<std::int32_t>(key).value_or(defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  return values_.Get<float>(key).value_or(defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  if (auto v = values_.Get<std::string>(key)) return std::move(*v);
  return std::string(defaultValue);
}

void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  // The table is set before the value is moved into pending_; in the other order it would receive
  // a moved-from value.
  values_.Set(key, value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SqlitePreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  SaveLocked();
}

// Writes the clear and the pending changes as one transaction. pending_ holds one entry per key,
// so a key changed five times since the last save is written once, with its latest value.
void SqlitePreferenceStore::SaveLocked() {
  if (pending_.empty() && !clearAll_) return;
  if (!db_) {
    Log::Error("preferences not saved: the store has no file");
    return;
  }
  try {
    // Takes the write lock at the start, so a competing writer is met here and not halfway through
    // the changes.
    Exec(db_, "BEGIN IMMEDIATE");
    try {
      // Must run before the loop, or it would delete the rows just written.
      if (clearAll_) Exec(db_, "DELETE FROM preferences");
      Statement upsert(db_,
                       "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
      Statement remove(db_, "DELETE FROM preferences WHERE key = ?1");
      for (const auto& [key, value] : pending_) {
        if (!value) {
          remove.BindText(1, key);
          remove.Run();
          continue;
        }
        upsert.BindText(1, key);
        if (const auto* i = std::get_if<std::int32_t>(&*value)) {
          upsert.BindInt(2, kInt);
          upsert.BindInt(3, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
          upsert.BindInt(2, kFloat);
          // Widening a float to a double is exact, so Load narrows it back to the same value.
          upsert.BindDouble(3, *f);
        } else {
          upsert.BindInt(2, kString);
          upsert.BindText(3, std::get<std::string>(*value));
        }
        upsert.Run();
      }
      Exec(db_, "COMMIT");
    } catch (...) {
      // Called directly, with its result ignored, because a throw from Exec would replace the
      // error that caused the rollback.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    // Reached only after COMMIT succeeded; clearing earlier would lose the changes when the
    // transaction is rolled back.
    pending_.clear();
    clearAll_ = false;
  } catch (const std::exception& e) {
    Log::Error("preferences not saved (will retry at the next save): {}", e.what());
  }
}

}  // namespace engine
