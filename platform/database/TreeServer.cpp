#include "platform/database/TreeServer.h"

#include "engine/core/Log.h"
#include "platform/core/Crypto.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/DatabaseRules.h"

#include <set>

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
std::string HexName(const std::string& key) {
  return crypto::ToHex(crypto::Bytes(key.begin(), key.end())) + ".json";
}
}  // namespace

TreeServer::TreeServer(fs::path serverDir, fs::path seedDir) : dir_(std::move(serverDir)) {
  EnsureSeeded(dir_, seedDir);
}

void TreeServer::EnsureSeeded(const fs::path& serverDir, const fs::path& seedDir) {
  fs::create_directories(serverDir);
  files::FileLock lock(serverDir / "server.lock");
  if (fs::exists(serverDir / "database")) return;

  json tree = json::object();
  if (auto text = files::ReadFile(seedDir / "database.json")) {
    tree = json::parse(*text, nullptr, false);
    if (!tree.is_object()) {
      engine::Log::Error("the remote seed's database.json is not one JSON object; the database starts empty");
      tree = json::object();
    }
  }
  // Copy the seed's files first: the database folder is the mark of a finished seeding, so a run
  // that stops half-way seeds again next time.
  if (fs::is_directory(seedDir / "files")) {
    fs::copy(seedDir / "files", serverDir / "files", fs::copy_options::recursive | fs::copy_options::skip_existing);
  }
  fs::create_directories(serverDir / "files");
  fs::path staging = serverDir / ("database.seeding-" + crypto::RandomAlphanumeric(8));
  fs::create_directories(staging);
  for (auto it = tree.begin(); it != tree.end(); ++it) {
    try {
      if (!IsValidKey(it.key())) throw DatabaseError(DatabaseErrorCode::InvalidPath, "invalid top-level key");
      json value = TreeStore::Normalize(it.value(), 0);
      if (!value.is_null()) files::WriteFileAtomically(staging / HexName(it.key()), value.dump());
    } catch (const DatabaseError& e) {
      engine::Log::Error("remote seed node \"{}\" left out: {}", it.key(), e.what());
    }
  }
  fs::rename(staging, serverDir / "database");
}

fs::path TreeServer::FileOf(const std::string& topLevelKey) const { return dir_ / "database" / HexName(topLevelKey); }

void TreeServer::Refresh(const std::string& topLevelKey) {
  fs::path file = FileOf(topLevelKey);
  files::FileStamp stamp = files::StampOf(file);
  auto known = stamps_.find(topLevelKey);
  if (known != stamps_.end() && known->second == stamp) return;
  json value;
  if (auto text = files::ReadFile(file)) value = json::parse(*text);
  store_.SetTopLevel(topLevelKey, std::move(value));
  stamps_[topLevelKey] = stamp;
}

void TreeServer::Persist(const std::string& topLevelKey) {
  fs::path file = FileOf(topLevelKey);
  const json* node = store_.Find({topLevelKey});
  if (node == nullptr) {
    fs::remove(file);
  } else {
    files::WriteFileAtomically(file, node->dump());
  }
  stamps_[topLevelKey] = files::StampOf(file);
}

json TreeServer::Read(const DbPath& path, std::string_view uid) {
  if (!DatabaseRules::CanRead(path, uid)) throw DatabaseError::PermissionDenied();
  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  Refresh(path[0]);
  const json* node = store_.Find(path);
  return node ? *node : json();
}

std::vector<std::pair<std::string, json>> TreeServer::Query(const DbPath& path, const QueryShape& shape,
                                                            std::string_view uid) {
  if (!DatabaseRules::CanRead(path, uid)) throw DatabaseError::PermissionDenied();
  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  Refresh(path[0]);
  std::vector<std::pair<std::string, json>> out;
  if (const json* node = store_.Find(path)) {
    for (auto& [key, value] : TreeStore::RunQuery(*node, shape)) out.emplace_back(key, *value);
  }
  return out;
}

void TreeServer::Write(const std::vector<std::pair<DbPath, json>>& writes, std::string_view uid, std::int64_t nowMs) {
  std::vector<json> values;
  values.reserve(writes.size());
  for (const auto& [path, value] : writes) values.push_back(TreeStore::Normalize(value, nowMs));

  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  std::set<std::string> touched;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const DbPath& path = writes[i].first;
    if (!path.empty()) {
      Refresh(path[0]);
      touched.insert(path[0]);
    }
    bool exists = !path.empty() && store_.Find(path) != nullptr;
    if (!DatabaseRules::CanWrite(path, uid, exists, values[i].is_null())) throw DatabaseError::PermissionDenied();
  }
  for (std::size_t i = 0; i < writes.size(); ++i) store_.Set(writes[i].first, std::move(values[i]));
  try {
    for (const auto& key : touched) Persist(key);
  } catch (...) {
    stamps_.clear();  // memory is ahead of the disk now: reload everything on the next call
    throw;
  }
}

}  // namespace platform
