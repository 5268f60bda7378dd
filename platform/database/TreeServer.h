#pragma once
// The server side of the embedded remote database. Its state lives in a server folder apart from
// any device's data folder:
//   <server>/database/<hex of top-level key>.json   one file per top-level node, replaced atomically
//   <server>/files/...                               objects of the file store
//   <server>/database/journal.json                   a multi-path write being committed
//   <server>/server.lock                             serialises the processes sharing the folder
// On the first run (no database/ folder yet) the folder is seeded from the seed folder: its
// "database.json" (one JSON object, the whole tree) and its "files/" folder; a missing seed is an
// empty one. Seeding writes the database into a staging folder renamed into place last, and each
// seed file into a temporary name renamed over its target, so a seeding cut short runs again whole.
// Opening removes what a killed process left: staging folders and temporary files of atomic
// writes; a committed journal is replayed (a journal not yet in place was never committed). Stored
// JSON deeper than SafeJson's cap, or not JSON at all, is a damaged node that reads as empty. Every call checks the rules (DatabaseRules) for the calling user id and throws
// DatabaseError on refusal. Before each call the nodes it touches are reloaded when another process
// replaced their file, so several devices (processes or instances) can share one server folder.
// A node file larger than `wholeNodeBytes` (the level sets of every language) is not kept whole:
// a read keeps only the part it asked for, and a write loads the node for as long as it takes.
// Such a read parses only the bytes of what it asked for: containers on its way larger than
// `indexedSpanBytes` are indexed once (where each child lies) and stepped through.
//
// Concurrency: every member may be called from any thread; a mutex and the folder's lock file
// serialise the calls, and each write is on disk before the call returns.
#include "platform/database/DbPath.h"
#include "platform/database/NodePartReader.h"
#include "platform/database/QueryShape.h"
#include "platform/database/TreeStore.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TreeServer {
 public:
  using json = nlohmann::json;

  static constexpr std::uintmax_t kWholeNodeBytes = 256 * 1024;
  static constexpr std::size_t kIndexedSpanBytes = 16 * 1024;

  TreeServer(std::filesystem::path serverDir, std::filesystem::path seedDir,
             std::uintmax_t wholeNodeBytes = kWholeNodeBytes, std::size_t indexedSpanBytes = kIndexedSpanBytes);

  // The stored node (null when missing), in stored form (TreeStore::Render gives the client view).
  json Read(const DbPath& path, std::string_view uid);
  // The children the query selects, in query order.
  std::vector<std::pair<std::string, json>> Query(const DbPath& path, const QueryShape& shape, std::string_view uid);
  // Applies every write or none: each (path, client value) is checked, then all are stored and saved
  // (several top-level nodes through one journal record, so a kill cannot leave half of them).
  // A null value removes. `nowMs` resolves server timestamps.
  void Write(const std::vector<std::pair<DbPath, json>>& writes, std::string_view uid, std::int64_t nowMs);
  // The same with a writer of its own for each write, every one checked against the rules as that
  // user: the server's simulated players store their totals in one commit.
  struct UserWrite {
    DbPath path;
    json value;
    std::string uid;
  };
  void WriteEach(const std::vector<UserWrite>& writes, std::int64_t nowMs);

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path FilesDir() const { return dir_ / "files"; }

  // Seeds `serverDir` from `seedDir` when it has not been seeded yet (also done by the constructor).
  static void EnsureSeeded(const std::filesystem::path& serverDir, const std::filesystem::path& seedDir);

 private:
  // What is held of one top-level node: the whole of it (in store_), or the parts read so far.
  struct Held {
    files::FileStamp stamp;
    bool whole = false;
    std::map<DbPath, json> parts;  // by full path; null for a path with nothing there
    bool indexed = false;          // the file was checked whole and its children's spans found
    // Where the children of a container lie in the file, by the container's full path: the
    // top-level node's, and those of large containers below it that reads went through, so a
    // read deep inside one language's level set parses one level, not the whole set.
    std::map<DbPath, std::map<std::string, NodePartReader::Span>> spans;
  };

  std::filesystem::path FileOf(const std::string& topLevelKey) const;
  // Forgets what is held of a node whose file changed; answers what is held of it.
  Held& Current(const std::string& topLevelKey);
  // Loads the whole node into store_ (for writes, and for nodes small enough to keep).
  void LoadWhole(const std::string& topLevelKey, Held& held);
  // Drops a large node loaded whole for a write once the write is done (or refused).
  void ShrinkIfLarge(const std::string& topLevelKey);
  // The stored node at `path` (nullptr when missing), loading as little of its file as it can.
  const json* Lookup(const DbPath& path);
  void Persist(const std::string& topLevelKey);
  void PersistAll(const std::set<std::string>& topLevelKeys);
  void Recover();
  static void RemoveLeftovers(const std::filesystem::path& serverDir);
  static void RecoverJournal(const std::filesystem::path& serverDir);

  std::filesystem::path dir_;
  std::mutex mutex_;
  std::uintmax_t wholeNodeBytes_;
  std::size_t indexedSpanBytes_;
  TreeStore store_;
  std::map<std::string, Held> held_;
};

}  // namespace platform
