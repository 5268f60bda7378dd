#pragma once
// A place in the remote tree: navigate with Child / Parent / Root / Push, read once, set a value or
// raw JSON, update children, remove, query (inherited from DatabaseQuery), keep synced. Invalid
// keys throw DatabaseError (InvalidPath) when the reference is made; every operation returns a task
// that completes or faults within the database's time-out. A value type, usable from any thread.
#include "platform/database/DatabaseQuery.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

class DatabaseReference : public DatabaseQuery {
 public:
  DatabaseReference() = default;
  DatabaseReference(std::shared_ptr<RemoteDatabase> database, DbPath path);

  DatabaseReference Child(std::string_view path) const;
  DatabaseReference Parent() const;  // the root's parent is the root
  DatabaseReference Root() const;
  // A new child under a fresh push key (20 characters, ordered by creation time). Nothing is
  // written until a value is set on it.
  DatabaseReference Push() const;

  // The last key ("" for the root) and the whole path ("a/b/c").
  std::string Key() const;
  std::string Path() const { return JoinPath(path_); }

  engine::Task<void> SetValueAsync(json value) const;
  // Faults with DatabaseError (InvalidValue) when the text is not JSON.
  engine::Task<void> SetRawJsonValueAsync(std::string_view jsonText) const;
  // Each key is a path relative to this node ("a" or "a/b"); the writes apply together.
  engine::Task<void> UpdateChildrenAsync(const std::map<std::string, json>& children) const;
  engine::Task<void> RemoveValueAsync() const;

  void KeepSynced(bool keepSynced) const;
  bool IsKeptSynced() const;
};

}  // namespace platform
