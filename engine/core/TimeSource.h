#pragma once
// Where the engine reads time: a monotonic clock (seconds, for frame times and time-outs), the UTC
// wall clock and the local offset from UTC. The app uses the real clocks; tests install a manual
// source and step it, so no test sleeps.
//
// Concurrency: every source may be read from any thread. ManualTimeSource guards its fields with a
// mutex (tests step it on the main thread while workers read it). SetTimeSource/CurrentTimeSource
// swap and copy one shared pointer under a mutex, so a reader keeps the source it got alive.
#include "engine/core/DateTime.h"

#include <memory>
#include <mutex>

namespace engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds from an arbitrary start; never goes back.
  virtual double MonotonicSeconds() const = 0;
  // The wall clock, kind Utc.
  virtual DateTime UtcNow() const = 0;
  // Minutes to add to UTC to get local time, at the instant `utc` (daylight saving time moves it).
  virtual int UtcOffsetMinutesAt(const DateTime& utc) const = 0;
  // The offset now.
  int UtcOffsetMinutes() const { return UtcOffsetMinutesAt(UtcNow()); }
};

class RealTimeSource final : public TimeSource {
 public:
  double MonotonicSeconds() const override;
  DateTime UtcNow() const override;
  int UtcOffsetMinutesAt(const DateTime& utc) const override;
};

class ManualTimeSource final : public TimeSource {
 public:
  // Starts at monotonic 0 and 2025-01-01T00:00:00Z, offset 0.
  ManualTimeSource();
  explicit ManualTimeSource(DateTime utcNow, int utcOffsetMinutes = 0);

  double MonotonicSeconds() const override;
  DateTime UtcNow() const override;
  int UtcOffsetMinutesAt(const DateTime& utc) const override;

  // Moves the monotonic clock and the wall clock forward together. Negative values are ignored:
  // the monotonic clock never goes back (use SetUtcNow to move the wall clock back).
  void Advance(double seconds);
  // Sets the wall clock alone (a local or unspecified value is taken as local time).
  void SetUtcNow(DateTime now);
  void SetUtcOffsetMinutes(int minutes);

 private:
  mutable std::mutex mutex_;
  double monotonic_ = 0;
  std::int64_t utcTicks_;
  int offsetMinutes_;
};

// The process's time source (a RealTimeSource until one is set). A null pointer restores the real one.
void SetTimeSource(std::shared_ptr<TimeSource> source);
std::shared_ptr<TimeSource> CurrentTimeSource();

}  // namespace engine
