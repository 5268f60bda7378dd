#pragma once
// The server side of the embedded remote database. Its state lives in a server folder apart from
// any device's data folder:
//   <server>/database/<hex of top-level key>.json   one file per top-level node, replaced atomically
//   <server>/files/...                               objects of the file store
//   <server>/server.lock                             serialises the processes sharing the folder
// On the first run (no database/ folder yet) the folder is seeded from the seed folder: its
// "database.json" (one JSON object, the whole tree) and its "files/" folder; a missing seed is an
// empty one. Every call checks the rules (DatabaseRules) for the calling user id and throws
// DatabaseError on refusal. Before each call the nodes it touches are reloaded when another process
// replaced their file, so several devices (processes or instances) can share one server folder.
//
// Concurrency: every member may be called from any thread; a mutex and the folder's lock file
// serialise the calls, and each write is on disk before the call returns.
#include "platform/database/DbPath.h"
#include "platform/database/QueryShape.h"
#include "platform/database/TreeStore.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TreeServer {
 public:
  using json = nlohmann::json;

  TreeServer(std::filesystem::path serverDir, std::filesystem::path seedDir);

  // The stored node (null when missing), in stored form (TreeStore::Render gives the client view).
  json Read(const DbPath& path, std::string_view uid);
  // The children the query selects, in query order.
  std::vector<std::pair<std::string, json>> Query(const DbPath& path, const QueryShape& shape, std::string_view uid);
  // Applies every write or none: each (path, client value) is checked, then all are stored and saved.
  // A null value removes. `nowMs` resolves server timestamps.
  void Write(const std::vector<std::pair<DbPath, json>>& writes, std::string_view uid, std::int64_t nowMs);

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path FilesDir() const { return dir_ / "files"; }

  // Seeds `serverDir` from `seedDir` when it has not been seeded yet (also done by the constructor).
  static void EnsureSeeded(const std::filesystem::path& serverDir, const std::filesystem::path& seedDir);

 private:
  std::filesystem::path FileOf(const std::string& topLevelKey) const;
  void Refresh(const std::string& topLevelKey);
  void Persist(const std::string& topLevelKey);

  std::filesystem::path dir_;
  std::mutex mutex_;
  TreeStore store_;
  std::map<std::string, files::FileStamp> stamps_;
};

}  // namespace platform
