#pragma once
// The device's client of the embedded tree server: each call is checked against the rules as the
// currently signed-in user (asked when the call is made), runs on the client's dispatcher thread
// after the configured delay and completes or faults within the time-out; fault injection comes
// from the client's FaultPlan. Keep-synced is a flag per path (the embedded server is always
// reachable, so there is no cache to keep).
//
// Concurrency: every member may be called from any thread; tasks end on the dispatcher thread.
#include "platform/core/DelayedDispatcher.h"
#include "platform/core/FaultPlan.h"
#include "platform/core/RemoteCall.h"
#include "platform/database/PushKeyGenerator.h"
#include "platform/database/RemoteDatabase.h"
#include "platform/database/TreeServer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace platform {

class EmbeddedDatabase final : public RemoteDatabase {
 public:
  struct Options {
    std::shared_ptr<TreeServer> server;
    std::function<std::string()> currentUid;  // empty text: nobody signed in
    std::shared_ptr<DelayedDispatcher> dispatcher;
    std::shared_ptr<FaultPlan> faults;
    CallTiming timing;
  };

  static std::shared_ptr<EmbeddedDatabase> Create(Options options);

  engine::Task<DataSnapshot> Read(DbPath path, QueryShape shape) override;
  engine::Task<void> Write(Writes writes) override;
  std::string NewPushKey() override;
  void SetKeepSynced(const DbPath& path, bool keepSynced) override;
  bool IsKeptSynced(const DbPath& path) const override;

  void SetTiming(CallTiming timing);
  CallTiming Timing() const;
  FaultPlan& Faults() { return *options_.faults; }

 private:
  explicit EmbeddedDatabase(Options options);

  Options options_;
  mutable std::mutex mutex_;  // guards timing and the keep-synced set
  std::set<DbPath> keptSynced_;
  PushKeyGenerator pushKeys_;
};

}  // namespace platform
