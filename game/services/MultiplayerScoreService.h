#pragma once
// The player's multiplayer points in three running totals (this week, this month, all time), kept
// like the brilliance totals under their own keys and board ids ("..._Multiplayer"), and their
// upload to the scores nodes with a notice. Nothing adds points in this game; the component only
// prepares the ids when enabled. Main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleSingleton.h"
#include "game/services/NewScoreAlert.h"
#include "game/storage/Score.h"

class MultiplayerScoreService : public BrindleSingleton<MultiplayerScoreService> {
 public:
  static constexpr const char* kAlltimeBoardId = "alltime_Multiplayer";
  static constexpr double kFlushIntervalSeconds = 36000;

  MultiplayerScoreService() = default;
  MultiplayerScoreService(const MultiplayerScoreService&) = default;

  static std::string WeeklyLeaderBoardName();
  static std::string MonthlyLeaderBoardName();
  static std::string AlltimeLeaderBoardName();
  static Score GetWeekly();
  static Score GetMonthly();
  static Score GetAllTime();
  static Score NewScore(const std::string& boardId);
  static std::int32_t Current();
  static void UpdateBoards();

  // Adds the amount (it may be negative) to the three totals, none below 0, stores them and uploads.
  static void AddScore(std::int32_t amount);
  // The notice of the current totals (all time, week, month) under a new id.
  static NewScoreAlert GetAlert();
  // Starts an upload when forced or when the last one started more than the interval ago.
  // Returns the upload, none when none started.
  static std::optional<engine::Task<void>> Flush(bool force);
  // The upload: the three totals, then the notice.
  static engine::Task<void> Upload();

  // When the last upload started; the smallest date before any.
  static engine::DateTime& LastFlushed();

 protected:
  void OnEnable() override;

 private:
  engine::Routine PrepareBoards();
};
