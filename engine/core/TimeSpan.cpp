/*
 * Rounds fractional units to whole ticks through one shared helper, and formats a span by
 * splitting its magnitude into days and the remainder of a day.
 */
#include "engine/core/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
  // Halves round away from zero: -2.5 ticks become -3. The product must fit in a signed 64-bit
  // integer.
  return TimeSpan(static_cast<std::int64_t>(std::llround(value * static_cast<double>(ticksPerUnit))));
}
}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so the minimum value does not overflow.
  const bool negative = ticks_ < 0;
  const std::uint64_t t = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = t / TicksPerDay;
  const std::uint64_t rest = t % TicksPerDay;
  std::string out = negative ? "-" : "";
  if (days) out += fmt::format("{}.", days);
  // Hours need no modulo because rest is under one day. For example, 93,784.5 s prints as
  // 1.02:03:04.5000000, the day part coming from the line above.
  out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
  if (const std::uint64_t fraction = rest % TicksPerSecond) out += fmt::format(".{:07}", fraction);
  return out;
}

}  // namespace engine
