#include "game/services/BrillianceScoreService.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

struct BoardIds {
  std::string allTimeScoreBoardId = BrillianceScoreService::kAlltimeBoardId;
  std::string monthlyScoreBoardId;
  std::string weeklyScoreBoardId;
};

BoardIds& Ids() {
  static BoardIds ids;
  static const bool hooked = engine::OnProcessReset([] { Ids() = BoardIds{}; });
  (void)hooked;
  return ids;
}

// The stored record when it belongs to the board, with the player's current name, id and avatar.
Score Read(StorageKey<std::optional<Score>>& key, const std::string& boardId, bool anyBoard) {
  std::optional<Score> stored = LS::Get(key);
  if (!stored || (!anyBoard && stored->LeaderBoardId != boardId)) return BrillianceScoreService::NewScore(boardId);
  stored->UserId = LSh::UserId();
  stored->UserName = LSh::UserName();
  stored->AvatarId = LS::Get(SKe::AvatarId);
  return *stored;
}

}  // namespace

int BrillianceScoreService::WeekOfYear(const engine::DateTime& reading) {
  const int day = reading.DayOfYear() - 1;
  const int weekday = static_cast<int>(reading.DayOfWeek());
  const int firstWeekday = weekday - day % 7;  // of 1 January; may be negative
  return (day + (firstWeekday - 1 + 14) % 7) / 7 + 1;
}

std::string BrillianceScoreService::WeekBoardId(const engine::DateTime& reading) {
  return fmt::format("{0}_{1}_Weekly", reading.Year(), WeekOfYear(reading));
}

std::string BrillianceScoreService::MonthBoardId(const engine::DateTime& reading) {
  return fmt::format("{0}_{1}_Monthly", reading.Year(), reading.Month());
}

void BrillianceScoreService::UpdateBoards() {
  const engine::DateTime now = ServerTimeService::Now();
  BoardIds& ids = Ids();
  ids.allTimeScoreBoardId = kAlltimeBoardId;
  ids.monthlyScoreBoardId = MonthBoardId(now);
  ids.weeklyScoreBoardId = WeekBoardId(now);
}

std::string BrillianceScoreService::WeeklyLeaderBoardName() {
  UpdateBoards();
  return Ids().weeklyScoreBoardId;
}

std::string BrillianceScoreService::MonthlyLeaderBoardName() {
  UpdateBoards();
  return Ids().monthlyScoreBoardId;
}

std::string BrillianceScoreService::AlltimeLeaderBoardName() {
  UpdateBoards();
  return Ids().allTimeScoreBoardId;
}

Score BrillianceScoreService::NewScore(const std::string& scoreBoardId) {
  Score score;
  score.UserName = LSh::UserName();
  score.UserId = LSh::UserId();
  score.Points = 0;
  score.Order = 0;
  score.AvatarId = LS::Get(SKe::AvatarId);
  score.LeaderBoardId = scoreBoardId;
  score.IB = false;
  return score;
}

Score BrillianceScoreService::GetWeeklyBrillience() {
  UpdateBoards();
  return Read(SKe::WeeklyBrilliance, Ids().weeklyScoreBoardId, false);
}

Score BrillianceScoreService::GetMonthlyBrillience() {
  UpdateBoards();
  return Read(SKe::MonthlyBrilliance, Ids().monthlyScoreBoardId, false);
}

Score BrillianceScoreService::GetBrillience() {
  UpdateBoards();
  return Read(SKe::Brilliance, Ids().allTimeScoreBoardId, true);
}

std::int32_t BrillianceScoreService::Current() { return GetBrillience().Points; }

void BrillianceScoreService::AddBrilliance(std::int32_t score) {
  Score week = GetWeeklyBrillience();
  Score month = GetMonthlyBrillience();
  Score all = GetBrillience();
  week.Points += score;
  month.Points += score;
  all.Points += score;
  LS::Set(SKe::WeeklyBrilliance, std::optional<Score>(week));
  LS::Set(SKe::MonthlyBrilliance, std::optional<Score>(month));
  LS::Set(SKe::Brilliance, std::optional<Score>(all));
}

void BrillianceScoreService::OnEnable() {
  BrindleSingleton::OnEnable();
  StartRoutine(PrepareBoards());
}

engine::Routine BrillianceScoreService::PrepareBoards() {
  if (LS::Get(SKe::AvatarId) <= 0) LS::Set(SKe::AvatarId, random().Next(1, Config::MaxAvatarId() + 1));
  // Only precomputes the ids: the getters compute them again, synchronised or not.
  if (ServerTimeService* clock = ServerTimeService::Exists() ? ServerTimeService::Instance() : ServerTimeService::FindInstance()) {
    co_await clock->WaitForServerTime();
  }
  UpdateBoards();
}
