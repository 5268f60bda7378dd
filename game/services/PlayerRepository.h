#pragma once
// The two players of a shared game: "game/{id}/Host" and "game/{id}/Opponent".
#include <string>

#include "engine/core/Task.h"
#include "platform/database/DatabaseReference.h"

class PlayerRepository {
 public:
  PlayerRepository();

  // The other side's node: the opponent for the host, the host otherwise.
  platform::DatabaseReference GetOtherPlayerReference(const std::string& gameId, bool amIHost) const;
  // Failures are ignored.
  engine::Task<void> RemovePlayer(std::string gameId, bool isHost);
  // Writes the own player on that side with Exited set; a failure is reported.
  engine::Task<void> MarkPlayerExit(std::string gameId, bool isHost);
  // Writes the own player as host (a failure is reported), then removes the opponent.
  engine::Task<void> SwichToHost(std::string gameId);

 private:
  platform::DatabaseReference Side(const std::string& gameId, bool host) const;

  platform::DatabaseReference games;
};
