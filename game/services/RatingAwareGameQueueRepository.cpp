/*
 * Picks a queue node once, at construction, then reads, writes and removes applications below it;
 * a second node holds the requests for a computer opponent. Records travel as JSON text made by
 * the converters of QueueItem and BotRequestModel. Apply, RevokeApplication, RequestBot and
 * RemoveRequest catch standard exceptions themselves, while GetWaiters, GetGameId and
 * RequestExists let a failure reach whoever awaits them.
 */
#include "game/services/RatingAwareGameQueueRepository.h"

#include <exception>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/core/Guid.h"
#include "game/services/RemoteRoot.h"
#include "platform/database/RemoteDatabase.h"

namespace {
constexpr const char* kAdminItem = "admin-item";
}  // namespace

RatingAwareGameQueueRepository::RatingAwareGameQueueRepository()
    : RatingAwareGameQueueRepository(Language::EN, MultiplayerGameType::WFriend) {}

RatingAwareGameQueueRepository::RatingAwareGameQueueRepository(Language language, MultiplayerGameType gameType)
    : requests(RemoteRoot::Reference().Child("botRequest")) {
  const platform::DatabaseReference queues = RemoteRoot::Reference().Child("gameQueue");
  // There is no default case: another kind leaves queue empty, so the queue operations have no
  // node to work on, while the bot requests still work. The friends' queue is not divided by
  // language.
  switch (gameType) {
    case MultiplayerGameType::COOP: queue = queues.Child("COOP").Child(EnumName(language)); break;
    case MultiplayerGameType::OneVOne: queue = queues.Child("OneVOne").Child(EnumName(language)); break;
    case MultiplayerGameType::WFriend: queue = queues.Child("WFriend"); break;
  }
}

std::string RatingAwareGameQueueRepository::EmergencyPasscode() {
  static std::mutex mutex;
  static std::string passcode;
  static const bool hooked = engine::OnProcessReset([] {
    std::lock_guard lock(mutex);
    passcode.clear();
  });
  (void)hooked;
  // The check and the draw share one lock, so threads that make the first call together get the
  // same passcode. The reset hook takes this lock too.
  std::lock_guard lock(mutex);
  if (passcode.empty()) passcode = Guid::NewGuid();
  return passcode;
}

platform::DatabaseReference RatingAwareGameQueueRepository::Application(const std::string& passcode) const {
  // Apply and RevokeApplication call this inside their try blocks, so there the exception is
  // logged or ignored; in GetGameId it goes on to the awaiting caller.
  if (!queue) throw std::logic_error("this kind of game has no queue");
  return queue->Child(passcode);
}

engine::Task<std::vector<QueueItem>> RatingAwareGameQueueRepository::GetWaiters() {
  if (!queue) throw std::logic_error("this kind of game has no queue");
  const platform::DataSnapshot snapshot = co_await queue->GetValueAsync();
  std::vector<QueueItem> waiters;
  if (!snapshot.Exists() || !snapshot.HasChildren()) co_return waiters;
  for (const platform::DataSnapshot& child : snapshot.Children()) {
    // Skipped before the conversion, so this child need not have the shape of an application.
    if (child.Key() == kAdminItem) continue;
    // The value is dumped and parsed again because from_json for QueueItem takes ordered_json.
    QueueItem item = nlohmann::ordered_json::parse(child.Value().dump()).get<QueueItem>();
    item.Key = child.Key();
    waiters.push_back(std::move(item));
  }
  co_return waiters;
}

engine::Task<void> RatingAwareGameQueueRepository::Apply(std::string passcode, QueueItem item) {
  try {
    // The order is the argument, then the record's own passcode, then the emergency one. With an
    // empty argument and a record holding "abc", the node is "abc".
    if (passcode.empty()) passcode = item.Passcode;
    if (passcode.empty()) {
      passcode = EmergencyPasscode();
      // Written back into the record so that its Passcode matches the node key it is stored under.
      item.Passcode = passcode;
    }
    const nlohmann::ordered_json record = item;
    co_await Application(passcode).SetRawJsonValueAsync(record.dump());
  } catch (const std::exception& e) {
    engine::Log::Error("The queue application could not be written: {}", e.what());
  }
}

engine::Task<void> RatingAwareGameQueueRepository::RevokeApplication(std::string passcode) {
  // An empty passcode names no application here. One that Apply stored under the emergency
  // passcode has to be revoked with the value of EmergencyPasscode.
  if (passcode.empty()) co_return;
  try {
    co_await Application(passcode).RemoveValueAsync();
  } catch (const std::exception&) {
    // A withdrawal that fails leaves an application the queue drops by itself.
  }
}

engine::Task<std::optional<std::string>> RatingAwareGameQueueRepository::GetGameId(std::string passcode) {
  const platform::DataSnapshot snapshot = co_await Application(passcode).GetValueAsync();
  // None means that no application exists under the passcode; a failed read is not turned into
  // none but faults the task.
  if (!snapshot.Exists()) co_return std::nullopt;
  co_return nlohmann::ordered_json::parse(snapshot.Value().dump()).get<QueueItem>().GameId;
}

engine::Task<void> RatingAwareGameQueueRepository::RequestBot(Language language, std::string gameId,
                                                              MultiplayerGameType gameType, int hostStatus) {
  try {
    BotRequestModel request;
    request.GameId = std::move(gameId);
    request.GameType = gameType;
    request.Language = language;
    request.HostStatus = hostStatus;
    // The new id is both a member of the record and the name of its node, so RequestExists and
    // RemoveRequest can find the request by the id in the record. Rating keeps its default of 0.
    request.RequestId = Guid::NewGuid();
    request.ServerTime = platform::RemoteDatabase::ServerTimestamp();
    const nlohmann::ordered_json record = request;
    co_await requests.Child(request.RequestId).SetRawJsonValueAsync(record.dump());
  } catch (const std::exception& e) {
    engine::Log::Info("The opponent request could not be written: {}", e.what());
  }
}

engine::Task<bool> RatingAwareGameQueueRepository::RequestExists(std::string requestId) {
  co_return (co_await requests.Child(requestId).GetValueAsync()).Exists();
}

engine::Task<bool> RatingAwareGameQueueRepository::RemoveRequest(std::string requestId) {
  try {
    co_await requests.Child(requestId).RemoveValueAsync();
    // Reached only once the removal has completed without an exception; a failure is logged and
    // falls through to false.
    co_return true;
  } catch (const std::exception& e) {
    engine::Log::Info("The opponent request could not be removed: {}", e.what());
  }
  co_return false;
}
