#pragma once
// The player's brilliance: three running totals, one per board (the current week, the current month
// and all time), each a Score under its own storage key. The board ids follow the server clock, so a
// week or month ends at midnight UTC whatever the phone's clock says; a weekly or monthly total of a
// past period reads as 0 and is replaced by the next points. The keys are saved remotely, so the
// totals travel with cloud save; nothing here uploads them.
//
// The operations are static so that a level's points are stored whether or not the service's
// component is in the scene; the component only draws the avatar number and precomputes the ids at
// start. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/RandomGenerator.h"
#include "game/storage/Score.h"
#include "game/storage/StorageKey.h"

class BrillianceScoreService : public BrindleSingleton<BrillianceScoreService> {
 public:
  static constexpr const char* kAlltimeBoardId = "alltime";

  BrillianceScoreService() = default;
  BrillianceScoreService(const BrillianceScoreService&) = default;

  // Each recomputes the ids from the server clock and returns one.
  static std::string WeeklyLeaderBoardName();
  static std::string MonthlyLeaderBoardName();
  static std::string AlltimeLeaderBoardName();

  // Fresh records read from storage: the current week's and month's totals (0 points for a past
  // period's record), and the all-time total whatever board it names. The stored name, user id and
  // avatar replace the record's own.
  static Score GetWeeklyBrillience();
  static Score GetMonthlyBrillience();
  static Score GetBrillience();
  // The all-time points.
  static std::int32_t Current();

  // Adds a level's points to all three totals and stores them (week, month, all time).
  static void AddBrilliance(std::int32_t score);
  // A total of 0 points for the board, not stored.
  static Score NewScore(const std::string& scoreBoardId);
  // Recomputes the three ids from one reading of the server clock.
  static void UpdateBoards();

  // The ids of a reading: "{year}_{week}_Weekly" (weeks from Monday, week 1 holding 1 January) and
  // "{year}_{month}_Monthly".
  static std::string WeekBoardId(const engine::DateTime& reading);
  static std::string MonthBoardId(const engine::DateTime& reading);
  static int WeekOfYear(const engine::DateTime& reading);

  // The total stored under `key` when it belongs to `boardId` (any board with `anyBoard`), with the
  // player's current name, id and avatar; otherwise a fresh total for the board. Shared with the
  // multiplayer totals.
  static Score ReadTotal(StorageKey<std::optional<Score>>& key, const std::string& boardId, bool anyBoard);
  // Stores a random avatar number from 1 to Config::MaxAvatarId() when none was chosen (0 or less).
  static void DrawAvatarIfNone(RandomGenerator& generator);

 protected:
  void OnEnable() override;

 private:
  engine::Routine PrepareBoards();
};
