#pragma once
// The server clock: the remote database's UTC time, learned by a ping and kept running on the
// device's monotonic clock, so the periods that must hold across sessions (the board weeks and
// months, the ad-free time) follow neither the phone's wall clock nor its time zone. Before the first
// sync it reads the device's UTC time. A fetch older than 600 s is refreshed by the next read; one
// refresh runs at a time, and a refresh that fails (or gets no time back) keeps the last sync.
//
// Main thread only: the refresh is a frame routine and the fetch resumes on the main thread, so the
// fields are written and read there.
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/PolledWait.h"

class ServerTimeService : public BrindleSingleton<ServerTimeService> {
 public:
  // Where a refresh gets the time.
  using Fetch = std::function<engine::Task<engine::DateTime>()>;
  static constexpr double kRefreshAfterSeconds = 600.0;

  ServerTimeService() = default;
  ServerTimeService(const ServerTimeService&) = default;

  // The current server time (UTC). Starts a refresh when the last fetch is more than 600 s old and
  // none is running; the answer still comes from the last fetch.
  engine::DateTime ServerTime();
  // Ends on the first frame on which a server time is known.
  PolledWait WaitForServerTime();
  // One fetch: on success the time and the moment it was obtained are stored; a failed fetch, or
  // one that got no time back, faults and leaves both as they were.
  engine::Task<void> Refresh();
  // Waits for the back end, then for one Refresh, then ends.
  engine::Routine UpdateData();

  bool IsSynchronised() const { return serverTime != engine::DateTime::MinValue(); }
  bool IsRefreshing() const { return updateRoutine.IsRunning(); }

  // The scene's server clock, or the device's UTC time when the scene has none.
  static engine::DateTime Now();

  // Scene data: the fetch; MultiplayerService::GetServerTime(false) when empty.
  Fetch fetch;

 protected:
  void OnEnable() override;

 private:
  void StartRefresh();
  static double Monotonic();
  static engine::Task<void> StoreWhenFetched(engine::Ref<ServerTimeService> clock,
                                             engine::Task<engine::DateTime> pending);

  engine::DateTime serverTime;
  // Monotonic seconds when serverTime was stored: the wall clock may be moved, this one not.
  double timeObtainedAt = 0;
  // The running UpdateData: one refresh at a time.
  engine::RoutineHandle updateRoutine;
};
