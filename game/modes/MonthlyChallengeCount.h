#pragma once
// The number of daily challenges won in a local calendar month, kept under its own raw key per
// month: the hub's daily card shows it and the challenge panel counts each full win into it.
#include "engine/core/DateTime.h"

class MonthlyChallengeCount {
 public:
  MonthlyChallengeCount() = delete;

  // The count of the month of the local clock's date; 0 when none is stored.
  static int Get(engine::DateTime localNow);
  static void Set(engine::DateTime localNow, int count);
  // The count of the month the local clock reads now.
  static int Current();
};
