#pragma once
// The embedded server's simulated players. A fresh server has nobody on its leaderboards, so it
// fills each board of the current week, month and all time (ids from the server's UTC time) in
// each configured language with a set of players: a name, an avatar number and a total each, their
// record under "allScores/{lang}/{board}/{uid}" with its rank, and their entry in the board's list
// "allLeaderboards/{lang}/{board}/topPlayers/{uid}". Every record is written as its own player
// through the database rules, like a real player's. A board that already has a list is left as it
// is. The draws come from the settings' seed and the board, so a fresh server looks the same on
// every run.
//
// Any thread (the server serialises its calls).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "platform/core/PlatformSettings.h"
#include "platform/database/TreeServer.h"

namespace platform {

class BoardFiller {
 public:
  // One simulated player on one board.
  struct Entry {
    std::string userId;
    std::string userName;
    std::int32_t avatarId = 0;
    std::int32_t points = 0;
    std::int32_t order = 0;  // 1 for the best
  };

  // The board's players, ranked (points descending, then name), for the seed.
  static std::vector<Entry> Players(const BoardFillerSettings& settings, const std::string& language,
                                    const std::string& boardId);
  // Fills the three current boards of every language that has no list yet. Returns the number of
  // boards filled.
  static int FillCurrentBoards(TreeServer& server, const BoardFillerSettings& settings, const engine::DateTime& utcNow);
};

}  // namespace platform
