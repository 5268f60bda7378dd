/*
 * Derives board period ids from a date's calendar fields.
 */
#include "platform/database/BoardPeriods.h"

#include <fmt/format.h>

namespace platform::BoardPeriods {

int WeekOfYear(const engine::DateTime& reading) {
  const int day = reading.DayOfYear() - 1;
  const int weekday = static_cast<int>(reading.DayOfWeek());
  const int firstWeekday = weekday - day % 7;  // of 1 January; may be negative
  // The +14 keeps the remainder non-negative. With 1 January on a Sunday the offset is 6, so day 0
  // gives week 1 and day 1 gives week 2.
  return (day + (firstWeekday - 1 + 14) % 7) / 7 + 1;
}

std::string WeekId(const engine::DateTime& reading) {
  return fmt::format("{0}_{1}_Weekly", reading.Year(), WeekOfYear(reading));
}

std::string MonthId(const engine::DateTime& reading) {
  return fmt::format("{0}_{1}_Monthly", reading.Year(), reading.Month());
}

}  // namespace platform::BoardPeriods
