#pragma once
// The realtime remote tree database as the game sees it: references by path, reads once, writes,
// ordered queries, push keys, the server-timestamp placeholder and the keep-synced flag. Queries
// and references (DatabaseQuery.h, DatabaseReference.h) are light values that call back into the
// database they came from; every call returns an engine::Task that completes or faults (with
// DatabaseError) within the database's time-out, on a thread of the database.
//
// Implementations: EmbeddedDatabase (the in-process tree server in a server folder). A networked
// backend would implement the same four operations.
//
// Concurrency: every member may be called from any thread.
#include "engine/core/Task.h"
#include "platform/database/DataSnapshot.h"
#include "platform/database/DbPath.h"
#include "platform/database/QueryShape.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class DatabaseReference;

class RemoteDatabase : public std::enable_shared_from_this<RemoteDatabase> {
 public:
  using json = nlohmann::json;
  using Writes = std::vector<std::pair<DbPath, json>>;

  virtual ~RemoteDatabase() = default;

  DatabaseReference RootReference();
  // Throws DatabaseError (InvalidPath) for an invalid path.
  DatabaseReference GetReference(std::string_view path);

  // The placeholder that the database replaces with its time (milliseconds since 1970 UTC) when it
  // stores the write.
  static json ServerTimestamp();

  // The operations the references and queries use.
  virtual engine::Task<DataSnapshot> Read(DbPath path, QueryShape shape) = 0;
  // All writes of one call are applied together or not at all; a null value removes.
  virtual engine::Task<void> Write(Writes writes) = 0;
  virtual std::string NewPushKey() = 0;
  virtual void SetKeepSynced(const DbPath& path, bool keepSynced) = 0;
  virtual bool IsKeptSynced(const DbPath& path) const = 0;
};

}  // namespace platform
