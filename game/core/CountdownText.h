#pragma once
// The "HH:MM:SS" text of the time left on the game's countdowns (the lucky wheel's renewal, the
// rewarded-gold popup, the daily quest's end of day): whole hours (a day and more counts on), minutes
// and seconds, each of at least two digits; a time already passed reads "00:00:00".
#include <string>

#include "engine/core/TimeSpan.h"

class CountdownText {
 public:
  CountdownText() = delete;
  static std::string HoursMinutesSeconds(engine::TimeSpan left);
};
