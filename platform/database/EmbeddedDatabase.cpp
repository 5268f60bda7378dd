/*
 * Runs reads and writes of the embedded server as delayed calls that can fail. Each operation
 * takes the user id at once, then packs its arguments into a function that RemoteCall gets
 * together with the dispatcher, fault plan and timing. Reads turn the server's answer into a
 * snapshot; failures of the call itself become database errors through one mapping function. The
 * mutex covers only the timing and the synced paths, as the other options are not changed after
 * creation.
 */
#include "platform/database/EmbeddedDatabase.h"

#include "engine/core/TimeSource.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/TreeStore.h"

namespace platform {

using json = nlohmann::json;

namespace {

std::int64_t NowMs() { return engine::CurrentTimeSource()->UtcNow().ToUnixMilliseconds(); }

std::exception_ptr MakeError(CallFailure kind, const std::string& message) {
  switch (kind) {
    case CallFailure::Offline: return std::make_exception_ptr(DatabaseError(DatabaseErrorCode::Disconnected, message));
    case CallFailure::TimedOut: return std::make_exception_ptr(DatabaseError(DatabaseErrorCode::TimedOut, message));
    case CallFailure::Injected: return std::make_exception_ptr(DatabaseError(DatabaseErrorCode::Injected, message));
    // Leaves the switch for the general Unavailable error below.
    case CallFailure::ShutDown: break;
  }
  return std::make_exception_ptr(DatabaseError(DatabaseErrorCode::Unavailable, message));
}

}  // namespace

std::shared_ptr<EmbeddedDatabase> EmbeddedDatabase::Create(Options options) {
  // Every call dereferences the fault plan and the dispatcher, so gaps are filled before
  // construction. The server gets no default and has to be supplied by the caller.
  if (!options.faults) options.faults = std::make_shared<FaultPlan>();
  if (!options.dispatcher) options.dispatcher = std::make_shared<DelayedDispatcher>("database");
  if (!options.currentUid) options.currentUid = [] { return std::string(); };
  return std::shared_ptr<EmbeddedDatabase>(new EmbeddedDatabase(std::move(options)));
}

EmbeddedDatabase::EmbeddedDatabase(Options options) : options_(std::move(options)) {}

void EmbeddedDatabase::SetTiming(CallTiming timing) {
  std::lock_guard lock(mutex_);
  options_.timing = timing;
}

CallTiming EmbeddedDatabase::Timing() const {
  std::lock_guard lock(mutex_);
  return options_.timing;
}

engine::Task<DataSnapshot> EmbeddedDatabase::Read(DbPath path, QueryShape shape) {
  // Taken now, in the calling thread, so signing in or out before the delayed work runs does not
  // change whose rights apply.
  std::string uid = options_.currentUid();
  return RemoteCall<DataSnapshot>(
      *options_.dispatcher, *options_.faults, Timing(), MakeError,
      [server = options_.server, path = std::move(path), shape = std::move(shape), uid = std::move(uid)] {
        std::string key = path.empty() ? std::string() : path.back();
        if (shape.IsPlainRead()) {
          return DataSnapshot(std::move(key), std::make_shared<const json>(server->Read(path, uid)));
        }
        auto selected = server->Query(path, shape, uid);
        auto node = std::make_shared<json>(json::object());
        // A JSON object sorts its keys by itself and would lose the query's order, so the order
        // travels in a separate list.
        auto order = std::make_shared<std::vector<std::string>>();
        for (auto& [childKey, value] : selected) {
          order->push_back(childKey);
          (*node)[childKey] = std::move(value);
        }
        // A query that selects nothing becomes null, so its snapshot reports that it does not
        // exist.
        if (node->empty()) *node = json();
        return DataSnapshot(std::move(key), std::move(node), std::move(order));
      });
}

engine::Task<void> EmbeddedDatabase::Write(Writes writes) {
  // Refused before the call copies a value: copying a hostile nesting would overflow the stack.
  try {
    for (const auto& [path, value] : writes) TreeStore::CheckDepth(path, value);
  } catch (...) {
    return engine::Task<void>::FromException(std::current_exception());
  }
  std::string uid = options_.currentUid();
  return RemoteCall<void>(*options_.dispatcher, *options_.faults, Timing(), MakeError,
                          [server = options_.server, writes = std::move(writes), uid = std::move(uid)] {
                            // The time is read when the work runs, so a delayed write carries the
                            // moment it is applied, not the moment of the call.
                            server->Write(writes, uid, NowMs());
                          });
}

std::string EmbeddedDatabase::NewPushKey() { return pushKeys_.Next(NowMs()); }

void EmbeddedDatabase::SetKeepSynced(const DbPath& path, bool keepSynced) {
  std::lock_guard lock(mutex_);
  if (keepSynced) {
    // Only this exact path is marked; neither its children nor its parent are affected.
    keptSynced_.insert(path);
  } else {
    keptSynced_.erase(path);
  }
}

bool EmbeddedDatabase::IsKeptSynced(const DbPath& path) const {
  std::lock_guard lock(mutex_);
  return keptSynced_.count(path) > 0;
}

}  // namespace platform
