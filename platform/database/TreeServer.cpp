#include "platform/database/TreeServer.h"

#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"
#include "platform/core/Crypto.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/DatabaseRules.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <set>

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
std::string HexName(const std::string& key) {
  return crypto::ToHex(crypto::Bytes(key.begin(), key.end())) + ".json";
}
}  // namespace

TreeServer::TreeServer(fs::path serverDir, fs::path seedDir, std::uintmax_t wholeNodeBytes, std::size_t indexedSpanBytes)
    : dir_(std::move(serverDir)), wholeNodeBytes_(wholeNodeBytes), indexedSpanBytes_(indexedSpanBytes) {
  EnsureSeeded(dir_, seedDir);
}

namespace {

constexpr std::string_view kStagingPrefix = "seeding-";
constexpr const char* kJournal = "journal.json";

// Copies the seed's files over the server's: each into a temporary name beside its target, then
// renamed over it, so a kill leaves whole files (and temporaries that the next open removes), and a
// file cut short by an earlier kill is replaced when seeding runs again.
void CopySeedFiles(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) return;
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    const fs::path target = to / fs::relative(it->path(), from);
    fs::create_directories(target.parent_path());
    fs::path temp = target;
    temp += ".tmp-" + crypto::RandomAlphanumeric(8);
    fs::copy_file(it->path(), temp);
    fs::rename(temp, target);
  }
}

// The bytes of one span of a file; fewer (and so damaged JSON) when the file is shorter.
std::string ReadRange(const fs::path& file, const NodePartReader::Span& span) {
  std::string bytes(span.length, '\0');
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(span.offset));
  in.read(bytes.data(), static_cast<std::streamsize>(span.length));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// Stored JSON read back: syntax errors and documents deeper than the cap are damaged data.
json ParseStored(const std::string& text) { return engine::SafeJson::Parse(text); }

// Whether the text's first value starts an object (the rest is checked by the index).
bool IsJsonObject(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\n\r");
  return first != std::string_view::npos && text[first] == '{';
}

// A seed node larger than this is normalised one child at a time.
constexpr std::size_t kSeedPieceBytes = 256 * 1024;

// The stored text of one seed node (a part of the checked seed), as
// TreeStore::Normalize(parse(text)).dump() makes it; empty for a node that normalises to nothing.
// Throws DatabaseError for a value the database refuses.
std::string SeedNodeText(std::string_view text) {
  if (text.size() <= kSeedPieceBytes || !IsJsonObject(text)) {
    const json value = TreeStore::Normalize(ParseStored(std::string(text)), 0);
    return value.is_null() ? std::string() : value.dump();
  }
  // The whole seed was checked when its top-level nodes were found: its parts need no second check.
  const std::map<std::string, NodePartReader::Span> children = NodePartReader::Children(text);
  // A lone ".sv" child is a server value, which only a whole normalisation resolves.
  if (children.size() == 1 && children.begin()->first == ".sv") {
    return TreeStore::Normalize(ParseStored(std::string(text)), 0).dump();
  }
  // Children in key order, as a parsed object prints them.
  std::string out = "{";
  for (const auto& [key, span] : children) {
    if (!IsValidKey(key)) throw DatabaseError(DatabaseErrorCode::InvalidValue, "Invalid key in value: \"" + key + "\"");
    const std::string child = SeedNodeText(text.substr(span.offset, span.length));
    if (child.empty()) continue;
    if (out.size() > 1) out += ',';
    out += json(key).dump();
    out += ':';
    out += child;
  }
  if (out.size() == 1) return std::string();
  out += '}';
  return out;
}

}  // namespace

void TreeServer::EnsureSeeded(const fs::path& serverDir, const fs::path& seedDir) {
  fs::create_directories(serverDir);
  files::FileLock lock(serverDir / "server.lock");
  RemoveLeftovers(serverDir);
  if (fs::exists(serverDir / "database")) {
    RecoverJournal(serverDir);
    return;
  }

  // The seed is read one top-level node at a time (and a large node one child at a time), so
  // seeding holds the seed's text and one node's parsed tree, not the whole parsed database.
  const std::optional<std::string> text = files::ReadFile(seedDir / "database.json");
  std::map<std::string, NodePartReader::Span> nodes;
  if (text) {
    try {
      if (!IsJsonObject(*text)) throw std::runtime_error("no object");
      nodes = NodePartReader::Index(*text);
    } catch (const std::exception&) {
      engine::Log::Error("the remote seed's database.json is not one JSON object; the database starts empty");
      nodes.clear();
    }
  }
  // The database folder is the mark of a finished seeding and is renamed into place last, so a run
  // that stops half-way seeds again next time.
  CopySeedFiles(seedDir / "files", serverDir / "files");
  fs::create_directories(serverDir / "files");
  fs::path staging = serverDir / (std::string(kStagingPrefix) + crypto::RandomAlphanumeric(8));
  fs::create_directories(staging);
  for (const auto& [key, span] : nodes) {
    try {
      if (!IsValidKey(key)) throw DatabaseError(DatabaseErrorCode::InvalidPath, "invalid top-level key");
      const std::string stored = SeedNodeText(std::string_view(*text).substr(span.offset, span.length));
      if (!stored.empty()) files::WriteFileAtomically(staging / HexName(key), stored);
    } catch (const DatabaseError& e) {
      engine::Log::Error("remote seed node \"{}\" left out: {}", key, e.what());
    }
  }
  fs::rename(staging, serverDir / "database");
}

void TreeServer::RemoveLeftovers(const fs::path& serverDir) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(serverDir, error)) {
    const std::string name = entry.path().filename().string();
    // Staging folders of a seeding that was killed (and the name an older version used).
    std::error_code entryError;
    if ((name.starts_with(kStagingPrefix) || name.starts_with("database.seeding-")) && entry.is_directory(entryError)) {
      fs::remove_all(entry.path(), entryError);
    }
  }
  files::RemoveStaleTemporaries(serverDir / "database");
  files::RemoveStaleTemporaries(serverDir / "files");
}

void TreeServer::RecoverJournal(const fs::path& serverDir) {
  const fs::path journal = serverDir / "database" / kJournal;
  const std::optional<std::string> text = files::ReadFile(journal);
  if (!text) return;
  // The journal is renamed into place whole, so one that is there was committed: finish its write.
  json nodes;
  try {
    nodes = ParseStored(*text);
  } catch (const std::exception&) {
  }
  if (!nodes.is_object()) {
    engine::Log::Error("the database's write journal is damaged; its write is rolled back");
  } else {
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
      const fs::path file = serverDir / "database" / HexName(it.key());
      if (it.value().is_null()) fs::remove(file);
      else files::WriteFileAtomically(file, it.value().dump());
    }
  }
  fs::remove(journal);
}

fs::path TreeServer::FileOf(const std::string& topLevelKey) const { return dir_ / "database" / HexName(topLevelKey); }

TreeServer::Held& TreeServer::Current(const std::string& topLevelKey) {
  const files::FileStamp stamp = files::StampOf(FileOf(topLevelKey));
  auto known = held_.find(topLevelKey);
  if (known != held_.end() && known->second.stamp == stamp) return known->second;
  store_.SetTopLevel(topLevelKey, json());
  Held& held = held_[topLevelKey];
  held = Held{};
  held.stamp = stamp;
  return held;
}

void TreeServer::LoadWhole(const std::string& topLevelKey, Held& held) {
  json value;
  if (auto text = files::ReadFile(FileOf(topLevelKey))) {
    try {
      value = ParseStored(*text);
    } catch (const std::exception& e) {
      // A damaged node reads as empty rather than failing (or crashing) every call that touches it.
      engine::Log::Error("database node \"{}\" is damaged and reads as empty: {}", topLevelKey, e.what());
      value = json();
    }
  }
  store_.SetTopLevel(topLevelKey, std::move(value));
  held.whole = true;
  held.parts.clear();
}

const json* TreeServer::Lookup(const DbPath& path) {
  const std::string& key = path[0];
  Held& held = Current(key);
  if (!held.whole && held.stamp.size <= static_cast<std::int64_t>(wholeNodeBytes_)) LoadWhole(key, held);
  if (held.whole) return store_.Find(path);
  // A part read before that holds this path.
  for (std::size_t n = path.size(); n >= 1; --n) {
    auto it = held.parts.find(DbPath(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(n)));
    if (it == held.parts.end()) continue;
    const json* node = &it->second;
    for (std::size_t i = n; i < path.size() && node; ++i) {
      auto child = node->is_object() ? node->find(path[i]) : node->end();
      node = child != node->end() ? &*child : nullptr;
    }
    return node && !node->is_null() ? node : nullptr;
  }
  json part;
  try {
    const fs::path file = FileOf(key);
    if (!held.indexed) {
      held.spans[{key}] = NodePartReader::Index(files::ReadFile(file).value_or(""));
      held.indexed = true;
    }
    if (path.size() == 1) {
      part = NodePartReader::Read(files::ReadFile(file).value_or(""), {});
    } else {
      // Down through the indexed containers while the value on the way is large; the file was
      // checked whole, so its spans need no second check.
      std::optional<NodePartReader::Span> span;
      std::size_t depth = 1;  // path[depth] is looked up among the children of path[0, depth)
      while (true) {
        const DbPath container(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth));
        auto known = held.spans.find(container);
        if (known == held.spans.end()) {
          std::map<std::string, NodePartReader::Span> children = NodePartReader::Children(ReadRange(file, *span));
          for (auto& [child, at] : children) at.offset += span->offset;
          known = held.spans.emplace(container, std::move(children)).first;
        }
        auto child = known->second.find(path[depth]);
        if (child == known->second.end()) {
          span.reset();
          break;
        }
        span = child->second;
        ++depth;
        if (depth == path.size() || span->length <= indexedSpanBytes_) break;
      }
      if (span) part = NodePartReader::Read(ReadRange(file, *span), DbPath(path.begin() + static_cast<std::ptrdiff_t>(depth), path.end()));
    }
  } catch (const std::exception& e) {
    engine::Log::Error("database node \"{}\" is damaged and reads as empty: {}", key, e.what());
    held.whole = true;  // and empty: store_ holds nothing of it
    return nullptr;
  }
  const json& kept = held.parts[path] = std::move(part);
  return kept.is_null() ? nullptr : &kept;
}

void TreeServer::Persist(const std::string& topLevelKey) {
  fs::path file = FileOf(topLevelKey);
  const json* node = store_.Find({topLevelKey});
  if (node == nullptr) {
    fs::remove(file);
  } else {
    files::WriteFileAtomically(file, node->dump());
  }
  Held& held = held_[topLevelKey];
  held.stamp = files::StampOf(file);
  held.parts.clear();
  ShrinkIfLarge(topLevelKey);
}

void TreeServer::ShrinkIfLarge(const std::string& topLevelKey) {
  Held& held = held_[topLevelKey];
  if (!held.whole || held.stamp.size <= static_cast<std::int64_t>(wholeNodeBytes_)) return;
  store_.SetTopLevel(topLevelKey, json());
  held.whole = false;
  held.parts.clear();
}

void TreeServer::PersistAll(const std::set<std::string>& keys) {
  if (keys.size() == 1) return Persist(*keys.begin());
  // Several nodes change together: the new content of every one goes into one journal first. Once
  // the journal is in place the write counts as done; a kill before that leaves every node as it
  // was, a kill after it is finished by the next open (RecoverJournal).
  json journal = json::object();
  for (const auto& key : keys) {
    const json* node = store_.Find({key});
    journal[key] = node ? *node : json();
  }
  const fs::path journalFile = dir_ / "database" / kJournal;
  files::WriteFileAtomically(journalFile, journal.dump());
  for (const auto& key : keys) Persist(key);
  fs::remove(journalFile);
}

void TreeServer::Recover() {
  // Another process sharing the folder may have been killed inside a multi-path write.
  if (fs::exists(dir_ / "database" / kJournal)) {
    RecoverJournal(dir_);
    held_.clear();
  }
}

json TreeServer::Read(const DbPath& path, std::string_view uid) {
  if (!DatabaseRules::CanRead(path, uid)) throw DatabaseError::PermissionDenied();
  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  Recover();
  const json* node = Lookup(path);
  return node ? *node : json();
}

std::vector<std::pair<std::string, json>> TreeServer::Query(const DbPath& path, const QueryShape& shape,
                                                            std::string_view uid) {
  if (!DatabaseRules::CanRead(path, uid)) throw DatabaseError::PermissionDenied();
  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  Recover();
  std::vector<std::pair<std::string, json>> out;
  if (const json* node = Lookup(path)) {
    for (auto& [key, value] : TreeStore::RunQuery(*node, shape)) out.emplace_back(key, *value);
  }
  return out;
}

void TreeServer::Write(const std::vector<std::pair<DbPath, json>>& writes, std::string_view uid, std::int64_t nowMs) {
  // Damaged values too deep to copy safely are refused before anything is copied.
  for (const auto& [path, value] : writes) TreeStore::CheckDepth(path, value);
  std::vector<UserWrite> each;
  each.reserve(writes.size());
  for (const auto& [path, value] : writes) each.push_back({path, value, std::string(uid)});
  WriteEach(each, nowMs);
}

void TreeServer::WriteEach(const std::vector<UserWrite>& writes, std::int64_t nowMs) {
  std::vector<json> values;
  values.reserve(writes.size());
  for (const UserWrite& write : writes) {
    TreeStore::CheckDepth(write.path, write.value);
    values.push_back(TreeStore::Normalize(write.value, nowMs));
  }

  std::lock_guard guard(mutex_);
  files::FileLock lock(dir_ / "server.lock");
  Recover();
  std::set<std::string> touched;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const DbPath& path = writes[i].path;
    if (!path.empty()) {
      Held& held = Current(path[0]);
      if (!held.whole) LoadWhole(path[0], held);
      touched.insert(path[0]);
    }
    bool exists = !path.empty() && store_.Find(path) != nullptr;
    if (!DatabaseRules::CanWrite(path, writes[i].uid, exists, values[i].is_null())) {
      for (const auto& key : touched) ShrinkIfLarge(key);
      throw DatabaseError::PermissionDenied();
    }
  }
  for (std::size_t i = 0; i < writes.size(); ++i) store_.Set(writes[i].path, std::move(values[i]));
  try {
    PersistAll(touched);
  } catch (...) {
    held_.clear();  // memory is ahead of the disk now: reload everything on the next call
    throw;
  }
}

}  // namespace platform
