#pragma once
// The remote scores nodes:
//   "allScores/{lang}/{board}/{uid}"              a player's Score record; its child "Order" the rank
//   "allLeaderboards/{lang}/{board}/topPlayers"   the board's listed players, one Score each
//   "scoreAlert/{alert id}"                        notices of changed totals
// GetLeaderBoard reads a board's list and the player's rank, puts the player's own local total in
// place of (or beside) their listed entry, sorts and numbers the entries, and makes up a plausible
// rank from the board's size when the player is neither listed nor ranked by the database.
//
// Threads: GetLeaderBoard runs on the leaderboard's load thread and the database's threads; it
// touches no scene object and draws nothing, so the rank estimate's draw is made on the main
// thread (DrawRankEstimate) and passed in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "game/services/LeaderBoardResult.h"
#include "game/services/NewScoreAlert.h"
#include "game/storage/Score.h"

namespace platform {
class DataSnapshot;
}

class ScoresRepository {
 public:
  ScoresRepository() = delete;

  // The estimate's offset: the first ranks beyond a long list.
  static constexpr int kEstimateLeast = 273;
  static constexpr int kEstimateMost = 372;
  // A player tying the bottom of a list this long is not shown on it.
  static constexpr int kLongListPlace = 201;

  // A draw from kEstimateLeast to kEstimateMost with the game's shared generator. Main thread.
  static int DrawRankEstimate();

  // The board's result, none when the board has no list or the list cannot be read as scores
  // (logged). `userCount` is the assumed number of players on the board, `estimateDraw` the draw
  // of DrawRankEstimate. Faults when a read of the rank or the list fails.
  static engine::Task<std::shared_ptr<LeaderBoardResult>> GetLeaderBoard(std::string leaderBoardId, Language language,
                                                                         std::string myUserId, Score myScore,
                                                                         std::int32_t userCount,
                                                                         std::int32_t estimateDraw);
  // Writes the record at "allScores/{lang}/{board}/{uid}" when the board and user ids are set; a
  // failed write is logged ("BrillianceScore") and the task still completes.
  static engine::Task<void> PutScore(Score score, Language language);
  // Writes the alert at "scoreAlert/{AlertId}"; a failed write faults.
  static engine::Task<void> Alert(NewScoreAlert alert);

  // The rank a node holds (a number or its decimal text within 32 bits), 0 otherwise.
  static std::int32_t OrderOf(const platform::DataSnapshot& node);
  // draw + (U - draw) * ((min - points) / min)^2 in single precision, rounded half to even; none
  // when the value is not a number or leaves 32 bits.
  static std::optional<std::int32_t> EstimateRank(std::int32_t min, std::int32_t points, std::int32_t userCount,
                                                  std::int32_t draw);
};
