/*
 * Keeps the wheel's cycle in three stored values: the spin count, the renewal time and the date of
 * the last spin. Reading the count through SpinCount is what applies a due reset; recording a spin
 * moves all three values on.
 */
#include "game/economy/FreeGoldConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

bool FreeGoldConfig::isFirstOpen = true;

namespace {
// The constant exists only to register the hook during static initialisation.
const bool kResetHooked = engine::OnProcessReset([] { FreeGoldConfig::isFirstOpen = true; });
}  // namespace

bool FreeGoldConfig::ShouldReset() {
  const engine::DateTime now = engine::Clock::Now();
  const engine::DateTime renewal = LS::Get(SKe::SpinnerRenewalTime);
  // The minimum date means that no renewal is set, as after a cycle's first spin; then only the
  // 24-hour rule below can reset.
  if (renewal > engine::DateTime::MinValue() && renewal < now) return true;
  return now - LS::Get(SKe::LastSpinDate) > engine::TimeSpan::FromHours(24);
}

std::int32_t FreeGoldConfig::SpinCount() {
  if (ShouldReset()) {
    // Written only when it changes, so repeated reads after a reset don't store again.
    if (LS::Get(SKe::LuckyWheelSpinCount) != 0) LS::Set(SKe::LuckyWheelSpinCount, 0);
    return 0;
  }
  return LS::Get(SKe::LuckyWheelSpinCount);
}

bool FreeGoldConfig::HasSpin() { return SpinCount() < MaxSpinCount; }

void FreeGoldConfig::IncreaseSpinCount() {
  // This is the raw count, so a due reset must already have been applied through SpinCount or
  // HasSpin; otherwise an old full cycle swallows the spin.
  const std::int32_t count = LS::Get(SKe::LuckyWheelSpinCount);
  if (count == MaxSpinCount) return;
  const engine::DateTime now = engine::Clock::Now();
  LS::Set(SKe::SpinnerRenewalTime,
          count <= 0 ? engine::DateTime::MinValue() : now.AddHours(Config::SpinnerRenewalTimeInHours()));
  LS::Set(SKe::LuckyWheelSpinCount, count + 1);
  LS::Set(SKe::LastSpinDate, now);
}

engine::DateTime FreeGoldConfig::RenewalTime() { return LS::Get(SKe::SpinnerRenewalTime); }

bool FreeGoldConfig::ShouldShowLuckyWheel() {
  if (isFirstOpen) {
    isFirstOpen = false;
    return true;
  }
  return engine::Clock::Now() > LS::Get(SKe::LuckyWheelShowTime).AddMinutes(Config::LuckyWheelBufferInMinutes());
}
