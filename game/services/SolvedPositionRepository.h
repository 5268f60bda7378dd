#pragma once
// The cells solved in the stored shared game: "game/{MultiplayerGameId}/SolvedPositions/{push key}".
#include "engine/core/Task.h"
#include "game/services/SolvedPosition.h"
#include "platform/database/DatabaseReference.h"

class SolvedPositionRepository {
 public:
  // Throws DatabaseError when the stored game id is no key.
  SolvedPositionRepository();

  // Writes the position under a new push key; faults when the write fails.
  engine::Task<void> Solve(SolvedPosition position);

  platform::DatabaseReference solvedPositions;
};
