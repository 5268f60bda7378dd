#pragma once
// The pings of a shared game's players: "game/{id}/Pings/{passcode}" for the own one and
// "game/{id}/Pings/__minPing__", each holding the server's time of its last write.
#include <string>

#include "engine/core/Task.h"
#include "platform/database/DatabaseReference.h"

class GameplayPingRepository {
 public:
  GameplayPingRepository(const std::string& gameId, const std::string& passcode);

  // Faults when the write fails.
  engine::Task<void> Ping();
  // Failures are ignored.
  engine::Task<void> MinPing();

  platform::DatabaseReference pings, myPing, minPing;
};
