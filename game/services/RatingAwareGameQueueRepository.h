#pragma once
// A matchmaking queue of the two-player mode and the requests for a computer opponent:
//   "gameQueue/COOP/{lang}", "gameQueue/OneVOne/{lang}", "gameQueue/WFriend"   applications by passcode
//   "botRequest/{request id}"                                                  requests
// A child "admin-item" of a queue is no application. Threads: the tasks complete on the database's
// thread and resume where they are awaited.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "game/services/QueueItem.h"
#include "game/storage/MultiplayerGameType.h"
#include "platform/database/DatabaseReference.h"

class RatingAwareGameQueueRepository {
 public:
  // The friends' queue.
  RatingAwareGameQueueRepository();
  // The queue of the kind (and language); a kind without a queue leaves the repository without one.
  RatingAwareGameQueueRepository(Language language, MultiplayerGameType gameType);

  // A random GUID drawn once per process.
  static std::string EmergencyPasscode();

  // The applications, each with its node key; empty when the queue holds none.
  engine::Task<std::vector<QueueItem>> GetWaiters();
  // Writes the application under the passcode (the record's own, or the emergency one for both
  // when neither is given). A failure is logged and the task completes.
  engine::Task<void> Apply(std::string passcode, QueueItem item);
  // Removes the application; failures are ignored.
  engine::Task<void> RevokeApplication(std::string passcode);
  // The game id of the application, none when there is none.
  engine::Task<std::optional<std::string>> GetGameId(std::string passcode);
  // Writes a request with a new id; a failure is logged and the task completes.
  engine::Task<void> RequestBot(Language language, std::string gameId, MultiplayerGameType gameType, int hostStatus);
  engine::Task<bool> RequestExists(std::string requestId);
  // True when removed; false after a failure (logged).
  engine::Task<bool> RemoveRequest(std::string requestId);

  const std::optional<platform::DatabaseReference>& Queue() const { return queue; }

 private:
  platform::DatabaseReference Application(const std::string& passcode) const;

  std::optional<platform::DatabaseReference> queue;
  platform::DatabaseReference requests;
};
