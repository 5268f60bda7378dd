#pragma once
// The lucky wheel's rules, shared by every opener of the free-gold offer: how many of the six spins
// of a cycle are used, when the used spins come back (the renewal time, three hours after the latest
// spin of a cycle by default, or a day after the last spin), and whether the wheel may open by
// itself. The counters live in local storage; the reset is applied whenever the count is read.
// Main thread only; the first-open flag is cleared by the process reset.
#include <cstdint>

#include "engine/core/DateTime.h"

class FreeGoldConfig {
 public:
  FreeGoldConfig() = delete;

  // Spins of one cycle.
  static constexpr std::int32_t MaxSpinCount = 6;

  // True until the first ShouldShowLuckyWheel of the run.
  static bool isFirstOpen;

  // The stored count after the reset rule.
  static std::int32_t SpinCount();
  // Fewer than six spins used (after the reset rule).
  static bool HasSpin();
  // Records one spin; a full cycle stays as it is.
  static void IncreaseSpinCount();
  // When the used spins are given back; the minimum date after the first spin of a cycle.
  static engine::DateTime RenewalTime();
  // The automatic-show rule: true at the first call of a run, later only once the buffer of minutes
  // has passed since a free-gold popup was last shown.
  static bool ShouldShowLuckyWheel();

 private:
  // The renewal time has passed, or more than a day has gone by since the last spin.
  static bool ShouldReset();
};
