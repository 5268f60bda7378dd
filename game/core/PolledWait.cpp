/*
 * Turns a time-out into a fixed wall-clock deadline, then answers each poll by testing the
 * condition first and the clock second.
 */
#include "game/core/PolledWait.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/TimeSpan.h"

namespace {

engine::DateTime DeadlineAfter(float timeoutSeconds) {
  // NaN is treated like 0: the furthest possible date stands for no deadline.
  if (timeoutSeconds == 0.0f || std::isnan(timeoutSeconds)) {
    return engine::DateTime(engine::DateTime::MaxTicks, engine::DateTimeKind::Local);
  }
  const std::int64_t now = engine::Clock::Now().Ticks();
  const double span = static_cast<double>(timeoutSeconds) * static_cast<double>(engine::TimeSpan::TicksPerSecond);
  std::int64_t ticks;
  // Compared as doubles before rounding, because 1e30 seconds would not fit the 64-bit tick count.
  // A negative time-out gives a deadline already past, so the first poll ends the wait.
  if (span >= static_cast<double>(engine::DateTime::MaxTicks - now)) {
    ticks = engine::DateTime::MaxTicks;
  } else if (span <= static_cast<double>(engine::DateTime::MinTicks - now)) {
    ticks = engine::DateTime::MinTicks;
  } else {
    ticks = now + static_cast<std::int64_t>(std::llround(span));
  }
  return engine::DateTime(std::clamp(ticks, engine::DateTime::MinTicks, engine::DateTime::MaxTicks),
                          engine::DateTimeKind::Local);
}

}  // namespace

PolledWait::PolledWait(Condition condition_, float timeoutSeconds)
    : condition(std::move(condition_.test)), deadline(DeadlineAfter(timeoutSeconds)) {}

bool PolledWait::KeepWaiting() const {
  // An empty condition never ends the wait; only the deadline can.
  if (condition && condition()) return false;
  return !(engine::Clock::Now() > deadline);
}
