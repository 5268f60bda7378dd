#pragma once
// The boards the leaderboard popup can show; the brilliance popup's tabs are the first three.
#include <cstdint>

enum class LeaderBoardType : std::int32_t {
  BrillianceWeekly = 0,
  BrillianceMonthly = 1,
  BrillianceAlltime = 2,
  MultiplayerWeekly = 3,
  MultiplayerMonthly = 4,
  MultiplayerAlltime = 5,
};
