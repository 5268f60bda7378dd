/*
 * Keeps a fetched UTC time with the monotonic moment of its arrival, and answers reads by adding
 * the seconds elapsed since. OnEnable, and reads that find the sync too old, start UpdateData,
 * which waits for the back end and then runs Refresh. Refresh passes the pending fetch to
 * StoreWhenFetched, the one place that stores a new sync. A fault on that path is logged by
 * UpdateData.
 */
#include "game/services/ServerTimeService.h"

#include <exception>
#include <stdexcept>

#include "engine/core/TimeSource.h"
#include "game/core/DescriptiveError.h"
#include "game/services/MultiplayerService.h"

double ServerTimeService::Monotonic() { return engine::CurrentTimeSource()->MonotonicSeconds(); }

engine::DateTime ServerTimeService::Now() {
  ServerTimeService* clock = Exists() ? Instance() : FindInstance();
  return clock ? clock->ServerTime() : engine::DateTime::UtcNow();
}

engine::DateTime ServerTimeService::ServerTime() {
  if (!IsSynchronised()) return engine::DateTime::UtcNow();
  const double elapsed = Monotonic() - timeObtainedAt;
  if (elapsed > kRefreshAfterSeconds) StartRefresh();
  return serverTime.AddSeconds(elapsed);
}

PolledWait ServerTimeService::WaitForServerTime() {
  engine::Ref<ServerTimeService> self(this);
  auto synchronised = [self] { return self && self->IsSynchronised(); };  // named: see engine/scene/Waits.h
  return PolledWait(synchronised, 0);
}

engine::Task<void> ServerTimeService::Refresh() {
  engine::Task<engine::DateTime> pending;
  try {
    pending = fetch ? fetch() : MultiplayerService::GetServerTime(false);
  } catch (...) {
    // A fetch that throws before returning its task becomes a faulted task, so callers meet both
    // kinds of failure in the same way.
    return engine::Task<void>::FromException(std::current_exception());
  }
  return StoreWhenFetched(engine::Ref<ServerTimeService>(this), std::move(pending));
}

engine::Task<void> ServerTimeService::StoreWhenFetched(engine::Ref<ServerTimeService> clock,
                                                       engine::Task<engine::DateTime> pending) {
  const engine::DateTime time = co_await pending;
  // The ping was written but its time did not come back: keep the sync we have.
  if (time == engine::DateTime::MinValue()) throw std::runtime_error("the server time was not read back");
  // The component may be destroyed while the fetch is pending, so the reference is resolved only
  // after the await.
  ServerTimeService* service = clock.Get();
  if (!service) co_return;
  service->serverTime = time;
  service->timeObtainedAt = Monotonic();
}

engine::Routine ServerTimeService::UpdateData() {
  co_await WaitForBackend();
  const engine::Task<void> refresh = Refresh();
  co_await WaitForTask(refresh, 0);
  if (refresh.IsFaulted()) DescriptiveError::Log(refresh.Exception(), "ServerTimeService.Refresh");
}

void ServerTimeService::StartRefresh() {
  if (updateRoutine.IsRunning() || !isActiveAndEnabled()) return;
  updateRoutine = StartRoutine(UpdateData());
}

void ServerTimeService::OnEnable() {
  BrindleSingleton::OnEnable();
  StartRefresh();
}
