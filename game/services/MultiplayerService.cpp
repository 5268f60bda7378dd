/*
 * Answers the server time and does the mode's work after the app returns to the front.
 * OnApplicationPause starts UpdateRoutine, which starts TimeRoutine and, a second later,
 * WithdrawalRoutine. TimeRoutine writes the two cached texts that GetServerTime reads, so the
 * static call and the component meet only in the preference store.
 */
#include "game/services/MultiplayerService.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <exception>
#include <optional>
#include <string>

#include "engine/scene/Waits.h"
#include "game/services/ConnectivityPingRepository.h"
#include "game/services/RatingAwareGameQueueRepository.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/LS.h"
#include "game/storage/StorageRawKeys.h"

namespace {

std::int64_t ParseTicks(const std::string& text) {
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // from_chars stops at the first foreign character without an error, so the end check is what
  // rejects "12x". Empty and overflowing text is caught by the error code.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("a cached server time is not a tick count");
  }
  return ticks;
}

}  // namespace

engine::Task<engine::DateTime> MultiplayerService::GetServerTime(bool forceUpdate) {
  const std::string remote = LS::Get(std::string(StorageRawKeys::ServerTimeRemote), "");
  const std::string local = LS::Get(std::string(StorageRawKeys::ServerTimeLocal), "");
  if (remote.empty() || local.empty() || forceUpdate) {
    // The repository lives in the coroutine's frame until the ping is answered. Nothing is cached
    // on this path.
    ConnectivityPingRepository repository;
    co_return co_await repository.GetServerTime();
  }
  const engine::DateTime cachedServer(ParseTicks(remote), engine::DateTimeKind::Utc);
  const engine::DateTime cachedDevice(ParseTicks(local), engine::DateTimeKind::Utc);
  co_return cachedServer + (engine::DateTime::UtcNow() - cachedDevice);
}

void MultiplayerService::AddScore(int, MultiplayerGameType, int) {}

bool MultiplayerService::HasRating() { return LS::Get(SKe::MultiplayerScore).has_value(); }

void MultiplayerService::OnApplicationPause(bool paused) {
  BrindleSingleton::OnApplicationPause(paused);
  if (paused) {
    StopRoutine(time);
    return;
  }
  if (!HasRating()) return;
  // Stopping the earlier run first keeps two resumes in a row from running the sequence twice.
  StopRoutine(update);
  update = StartRoutine(UpdateRoutine());
}

engine::Routine MultiplayerService::UpdateRoutine() {
  co_await engine::WaitForSeconds(1.f);
  time = StartRoutine(TimeRoutine());
  co_await engine::WaitForSeconds(1.f);
  withdrawal = StartRoutine(WithdrawalRoutine());
}

engine::Routine MultiplayerService::TimeRoutine() {
  co_await WaitForBackend();
  // Both are declared outside the try because the wait below needs them: the repository has to
  // outlive the task it started.
  std::optional<ConnectivityPingRepository> repository;
  std::optional<engine::Task<engine::DateTime>> fetch;
  try {
    repository.emplace();
    fetch = repository->GetServerTime();
  } catch (const std::exception&) {
    co_return;
  }
  co_await WaitForTask(*fetch, 0);
  // The result is read only from a task that ended normally. In the other cases, and when the
  // answer is the smallest date, the cached pair stays as it was.
  if (!fetch->IsCompleted() || fetch->IsFaulted() || fetch->IsCanceled()) co_return;
  const engine::DateTime server = fetch->Result();
  if (server == engine::DateTime::MinValue()) co_return;
  LS::Set(std::string(StorageRawKeys::ServerTimeRemote), std::to_string(server.Ticks()));
  LS::Set(std::string(StorageRawKeys::ServerTimeLocal), std::to_string(engine::DateTime::Now().Ticks()));
}

engine::Routine MultiplayerService::WithdrawalRoutine() {
  // Asked again because the check on resume is about two seconds old by now.
  if (!HasRating()) co_return;
  co_await WaitForBackend();
  // Read once before the loop, so all the queues are revoked for the same player and language even
  // if the stored values change during a wait.
  const std::string userId = LSh::UserId();
  const Language language = LSh::Language();
  const MultiplayerGameType kinds[] = {MultiplayerGameType::WFriend, MultiplayerGameType::COOP,
                                       MultiplayerGameType::OneVOne};
  for (MultiplayerGameType kind : kinds) {
    std::optional<RatingAwareGameQueueRepository> queue;
    std::optional<engine::Task<void>> revoke;
    try {
      queue.emplace(language, kind);
      revoke = queue->RevokeApplication(userId);
    } catch (const std::exception&) {
      continue;  // the next queue is still tried
    }
    // The queues are handled one after another, and the task's outcome is not looked at, so a
    // failed revoke does not keep the next queue from its turn.
    co_await WaitForTask(*revoke, 0);
  }
}
