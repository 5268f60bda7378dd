/*
 * Keeps the multiplayer totals in LS and sends them to the scores nodes. AddScore reads, changes
 * and stores the totals and then forces Flush, which stamps the start time and hands over to
 * Upload. Upload reads the stored totals again, so storing has to come before flushing. The
 * getters refresh the shared board ids before they read a total.
 */
#include "game/services/MultiplayerScoreService.h"

#include <algorithm>
#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/core/TimeSpan.h"
#include "game/core/Guid.h"
#include "game/services/BoardIds.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/ScoresRepository.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Built on first use and then shared by the static methods, so there is one set of ids for the
// process.
HeldBoardIds& Boards() {
  static HeldBoardIds held(MultiplayerScoreService::kAlltimeBoardId, "_Multiplayer");
  return held;
}

}  // namespace

engine::DateTime& MultiplayerScoreService::LastFlushed() {
  static engine::DateTime last = engine::DateTime::MinValue();
  // Registered once, on the first call. After a process reset the date is the smallest again, so
  // the next unforced Flush is due.
  static const bool hooked = engine::OnProcessReset([] { LastFlushed() = engine::DateTime::MinValue(); });
  (void)hooked;
  return last;
}

void MultiplayerScoreService::UpdateBoards() { Boards().Update(); }

std::string MultiplayerScoreService::WeeklyLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().weekly;
}
std::string MultiplayerScoreService::MonthlyLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().monthly;
}
std::string MultiplayerScoreService::AlltimeLeaderBoardName() {
  UpdateBoards();
  return Boards().Last().allTime;
}

Score MultiplayerScoreService::NewScore(const std::string& boardId) { return BrillianceScoreService::NewScore(boardId); }

Score MultiplayerScoreService::GetWeekly() {
  UpdateBoards();
  return BrillianceScoreService::ReadTotal(SKe::MultiplayerScoreNWeekly, Boards().Last().weekly, false);
}
Score MultiplayerScoreService::GetMonthly() {
  UpdateBoards();
  return BrillianceScoreService::ReadTotal(SKe::MultiplayerScoreNMonthly, Boards().Last().monthly, false);
}
Score MultiplayerScoreService::GetAllTime() {
  UpdateBoards();
  return BrillianceScoreService::ReadTotal(SKe::MultiplayerScoreN, Boards().Last().allTime, true);
}

std::int32_t MultiplayerScoreService::Current() { return GetAllTime().Points; }

void MultiplayerScoreService::AddScore(std::int32_t amount) {
  Score week = GetWeekly();
  Score month = GetMonthly();
  Score all = GetAllTime();
  // Each total is clamped by itself, so they can move by different amounts: with 2 this week and
  // 10 in all, adding -5 leaves 0 and 5.
  for (Score* total : {&week, &month, &all}) total->Points = std::max(0, total->Points + amount);
  LS::Set(SKe::MultiplayerScoreNWeekly, std::optional<Score>(week));
  LS::Set(SKe::MultiplayerScoreNMonthly, std::optional<Score>(month));
  LS::Set(SKe::MultiplayerScoreN, std::optional<Score>(all));
  // The returned task is not awaited, so AddScore comes back while the upload may still be
  // running.
  Flush(true);
}

NewScoreAlert MultiplayerScoreService::GetAlert() {
  const Score week = GetWeekly();
  const Score month = GetMonthly();
  const Score all = GetAllTime();
  NewScoreAlert alert;
  alert.AlertId = Guid::NewGuid();
  alert.UserId = LSh::UserId();
  alert.Language = LSh::Language();
  alert.UserName = LSh::UserName();
  alert.Scores = {{all.LeaderBoardId, all.Points}, {week.LeaderBoardId, week.Points}, {month.LeaderBoardId, month.Points}};
  return alert;
}

std::optional<engine::Task<void>> MultiplayerScoreService::Flush(bool force) {
  const engine::DateTime now = engine::DateTime::Now();
  const engine::DateTime last = LastFlushed();
  // The first call is due whatever the clock says. After that ten hours must have passed, and more
  // than that: after a start at 08:00, a call at exactly 18:00 is not yet due.
  const bool due = last == engine::DateTime::MinValue() ||
                   last + engine::TimeSpan::FromSeconds(kFlushIntervalSeconds) < now;
  if (!due && !force) return std::nullopt;
  // Stamped before the upload starts, so an unforced call made meanwhile starts no second one. An
  // upload that fails counts as well.
  LastFlushed() = now;
  UpdateBoards();
  return Upload();
}

engine::Task<void> MultiplayerScoreService::Upload() {
  // All values are taken before the first co_await, so points added while the upload is suspended
  // do not mix into it.
  const Score week = GetWeekly();
  const Score month = GetMonthly();
  const Score all = GetAllTime();
  const Language language = LSh::Language();
  NewScoreAlert alert = GetAlert();
  co_await ScoresRepository::PutScore(week, language);
  co_await ScoresRepository::PutScore(month, language);
  co_await ScoresRepository::PutScore(all, language);
  // The notice goes last, after the totals it announces. An exception from one of the writes skips
  // the rest and the notice.
  co_await ScoresRepository::Alert(std::move(alert));
}

void MultiplayerScoreService::OnEnable() {
  BrindleSingleton::OnEnable();
  LastFlushed() = engine::DateTime::MinValue();
  StartRoutine(PrepareBoards());
}

engine::Routine MultiplayerScoreService::PrepareBoards() {
  BrillianceScoreService::DrawAvatarIfNone(random());
  // Uses the existing clock or looks for one. With a clock the ids are refreshed only after the
  // server time is known; without one they are refreshed at once.
  if (ServerTimeService* clock = ServerTimeService::Exists() ? ServerTimeService::Instance() : ServerTimeService::FindInstance()) {
    co_await clock->WaitForServerTime();
  }
  UpdateBoards();
}
