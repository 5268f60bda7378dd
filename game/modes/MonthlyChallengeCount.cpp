/*
 * Keeps one stored integer per month under a key made from the date's year and month, so a new
 * month starts at 0 without any reset.
 */
#include "game/modes/MonthlyChallengeCount.h"

#include "engine/core/Clock.h"
#include "game/storage/LS.h"
#include "game/storage/StorageRawKeys.h"

int MonthlyChallengeCount::Get(engine::DateTime localNow) {
  return LS::Get(StorageRawKeys::MonthlyChallengeCount(localNow.Year(), localNow.Month()), 0);
}

void MonthlyChallengeCount::Set(engine::DateTime localNow, int count) {
  LS::Set(StorageRawKeys::MonthlyChallengeCount(localNow.Year(), localNow.Month()), count);
}

int MonthlyChallengeCount::Current() { return Get(engine::Clock::Now()); }
