#pragma once
// The player's brilliance points: each won single-play level pays the length of its longest slot.
// This form keeps the all-time total in local storage; the weekly and monthly boards come with the
// leaderboards. Main thread only.
#include <cstdint>

class BrillianceScoreService {
 public:
  BrillianceScoreService() = delete;

  // Adds a level's brilliance to the all-time total (negative amounts are ignored).
  static void AddBrilliance(std::int32_t points);
  // The all-time total.
  static std::int32_t Current();
};
