#pragma once
// The wall clock of the current time source: local time (what the game's deadlines use) and UTC.
// Concurrency: any thread.
#include "engine/core/DateTime.h"

namespace engine {

class Clock {
 public:
  static DateTime Now() { return DateTime::Now(); }
  static DateTime UtcNow() { return DateTime::UtcNow(); }
  static DateTime Today() { return DateTime::Today(); }
};

}  // namespace engine
