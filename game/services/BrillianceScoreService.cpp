/*
 * Reads and adds to three stored totals, each tied to a leaderboard id. Every getter first renews
 * the ids from the server clock, then lets ReadTotal decide whether the stored record still
 * belongs to the current board. AddBrilliance builds on those getters, so a finished period
 * restarts from 0 without a separate reset step. The routine started on enabling only prepares the
 * avatar and the ids.
 */
#include "game/services/BrillianceScoreService.h"

#include <optional>

#include "game/config/Config.h"
#include "game/services/BoardIds.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "platform/database/BoardPeriods.h"

namespace {

// Built on first use and shared by all the static operations, so they work without the component.
HeldBoardIds& Boards() {
  static HeldBoardIds held(BrillianceScoreService::kAlltimeBoardId, "");
  return held;
}

}  // namespace

Score BrillianceScoreService::ReadTotal(StorageKey<std::optional<Score>>& key, const std::string& boardId,
                                        bool anyBoard) {
  std::optional<Score> stored = LS::Get(key);
  // A record for "2025_1_Weekly" with 40 points, read for "2025_2_Weekly", gives a fresh score of
  // 0 here; the 40 stay in storage until the next LS::Set. The all-time total passes anyBoard and
  // skips the id check.
  if (!stored || (!anyBoard && stored->LeaderBoardId != boardId)) return NewScore(boardId);
  // Only the copy is changed. LeaderBoardId and Points stay as stored, so an all-time record with
  // a foreign id keeps that id when it is written back.
  stored->UserId = LSh::UserId();
  stored->UserName = LSh::UserName();
  stored->AvatarId = LS::Get(SKe::AvatarId);
  return *stored;
}

void BrillianceScoreService::DrawAvatarIfNone(RandomGenerator& generator) {
  // The + 1 lets the highest avatar number be drawn, as Next excludes its upper bound.
  if (LS::Get(SKe::AvatarId) <= 0) LS::Set(SKe::AvatarId, generator.Next(1, Config::MaxAvatarId() + 1));
}

int BrillianceScoreService::WeekOfYear(const engine::DateTime& reading) { return platform::BoardPeriods::WeekOfYear(reading); }

std::string BrillianceScoreService::WeekBoardId(const engine::DateTime& reading) {
  return platform::BoardPeriods::WeekId(reading);
}

std::string BrillianceScoreService::MonthBoardId(const engine::DateTime& reading) {
  return platform::BoardPeriods::MonthId(reading);
}

void BrillianceScoreService::UpdateBoards() { Boards().Update(); }

std::string BrillianceScoreService::WeeklyLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().weekly;
}

std::string BrillianceScoreService::MonthlyLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().monthly;
}

std::string BrillianceScoreService::AlltimeLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().allTime;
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
  // Last() is current only because UpdateBoards ran just before; it does not read the clock
  // itself.
  return ReadTotal(SKe::WeeklyBrilliance, Boards().Last().weekly, false);
}

Score BrillianceScoreService::GetMonthlyBrillience() {
  UpdateBoards();
  return ReadTotal(SKe::MonthlyBrilliance, Boards().Last().monthly, false);
}

Score BrillianceScoreService::GetBrillience() {
  UpdateBoards();
  return ReadTotal(SKe::Brilliance, Boards().Last().allTime, true);
}

std::int32_t BrillianceScoreService::Current() { return GetBrillience().Points; }

// With 5 new points, a past week's 40 becomes 5, while a current month's 90 becomes 95 and an
// all-time 300 becomes 305.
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
  // Drawn before the wait, so the avatar does not depend on the clock ever being synchronised.
  DrawAvatarIfNone(random());
  // Only precomputes the ids: the getters compute them again, synchronised or not.
  if (ServerTimeService* clock = ServerTimeService::Exists() ? ServerTimeService::Instance() : ServerTimeService::FindInstance()) {
    co_await clock->WaitForServerTime();
  }
  UpdateBoards();
}
