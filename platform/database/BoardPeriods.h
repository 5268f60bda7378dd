#pragma once
// The ids of the leaderboard periods, shared by the game's totals and the server's board filler so
// both name a week and a month alike: "{year}_{week}_Weekly" (weeks start on Monday; week 1 holds
// 1 January, so a week across New Year belongs to two boards) and "{year}_{month}_Monthly", plain
// decimal numbers. Pure functions, any thread.
#include <string>

#include "engine/core/DateTime.h"

namespace platform::BoardPeriods {

inline constexpr const char* kAlltime = "alltime";

// 1 to 53, 54 in a leap year that begins on a Sunday.
int WeekOfYear(const engine::DateTime& reading);
std::string WeekId(const engine::DateTime& reading);
std::string MonthId(const engine::DateTime& reading);

}  // namespace platform::BoardPeriods
