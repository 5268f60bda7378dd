/*
 * Formats a time left as clock text, folding days into the hours and dropping fractions of a
 * second.
 */
#include "game/core/CountdownText.h"

#include <fmt/format.h>

std::string CountdownText::HoursMinutesSeconds(engine::TimeSpan left) {
  if (left.Ticks() < 0) return "00:00:00";
  const long long hours = static_cast<long long>(left.Days()) * 24 + left.Hours();
  return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}
