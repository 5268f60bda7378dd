#pragma once
// What one read of a leaderboard gives: the numbered entries (rank 1 the best), the player's own
// record with its rank found or estimated, and whether that record is one of the entries.
#include <map>

#include "game/storage/Score.h"

struct LeaderBoardResult {
  bool AmIInLeaderBoard = false;
  Score MyScore;
  std::map<int, Score> LeaderBoard;
};
