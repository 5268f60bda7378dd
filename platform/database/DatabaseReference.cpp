/*
 * Turns navigation into new paths and each change into a list of path and value pairs for the
 * database. Setting, removing and updating all end in the same Write call; they differ only in how
 * they build that list. Navigation copies the path and shares the database pointer, so it touches
 * no stored data. Errors in raw JSON text or in update paths come back as faulted tasks, whereas a
 * bad path given to Child throws directly.
 */
#include "platform/database/DatabaseReference.h"

#include "engine/core/SafeJson.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/RemoteDatabase.h"

namespace platform {

using json = nlohmann::json;

DatabaseReference::DatabaseReference(std::shared_ptr<RemoteDatabase> database, DbPath path)
    : DatabaseQuery(std::move(database), std::move(path)) {}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
  DbPath keys = ParsePath(path);
  // "" and "/" parse to no keys, which would silently make the child the same node as its parent.
  if (keys.empty()) {
    throw DatabaseError(DatabaseErrorCode::InvalidPath, "Invalid path \"" + std::string(path) + "\": empty child path");
  }
  DbPath full = path_;
  full.insert(full.end(), keys.begin(), keys.end());
  return DatabaseReference(database_, std::move(full));
}

DatabaseReference DatabaseReference::Parent() const {
  DbPath up = path_;
  if (!up.empty()) up.pop_back();
  return DatabaseReference(database_, std::move(up));
}

DatabaseReference DatabaseReference::Root() const { return DatabaseReference(database_, {}); }

DatabaseReference DatabaseReference::Push() const {
  DbPath full = path_;
  // The key comes from the database, so Push needs a real one and throws on a default-constructed
  // reference.
  full.push_back(Database().NewPushKey());
  return DatabaseReference(database_, std::move(full));
}

std::string DatabaseReference::Key() const { return path_.empty() ? std::string() : path_.back(); }

engine::Task<void> DatabaseReference::SetValueAsync(json value) const {
  return Database().Write({{path_, std::move(value)}});
}

engine::Task<void> DatabaseReference::SetRawJsonValueAsync(std::string_view jsonText) const {
  json value;
  try {
    value = engine::SafeJson::Parse(jsonText);
  } catch (const engine::JsonTooDeep&) {
    return engine::Task<void>::FromException(
        std::make_exception_ptr(DatabaseError(DatabaseErrorCode::InvalidValue, "The value is nested too deeply.")));
  } catch (const std::exception&) {
    return engine::Task<void>::FromException(
        std::make_exception_ptr(DatabaseError(DatabaseErrorCode::InvalidValue, "The value is not valid JSON.")));
  }
  return Database().Write({{path_, std::move(value)}});
}

engine::Task<void> DatabaseReference::UpdateChildrenAsync(const std::map<std::string, json>& children) const {
  RemoteDatabase::Writes writes;
  // All paths are resolved before anything is sent, so one bad key faults the task and none of the
  // writes goes out.
  try {
    for (const auto& [relative, value] : children) {
      DbPath full = path_;
      DbPath keys = ParsePath(relative);
      if (keys.empty()) throw DatabaseError(DatabaseErrorCode::InvalidPath, "Invalid path: empty child path in update");
      full.insert(full.end(), keys.begin(), keys.end());
      writes.emplace_back(std::move(full), value);
    }
  } catch (...) {
    return engine::Task<void>::FromException(std::current_exception());
  }
  return Database().Write(std::move(writes));
}

// A removal is a write of JSON null to the node's own path.
engine::Task<void> DatabaseReference::RemoveValueAsync() const { return Database().Write({{path_, json()}}); }

void DatabaseReference::KeepSynced(bool keepSynced) const { Database().SetKeepSynced(path_, keepSynced); }

bool DatabaseReference::IsKeptSynced() const { return Database().IsKeptSynced(path_); }

}  // namespace platform
