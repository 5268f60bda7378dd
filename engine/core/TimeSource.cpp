/*
 * Provides a clock backed by the system and one stepped by hand, and holds the source the whole
 * process reads. The slot for that source has its own mutex, separate from the one inside each
 * manual source. Readers copy the shared pointer out of the slot and then query the source without
 * holding the slot's lock.
 */
#include "engine/core/TimeSource.h"

#include <chrono>
#include <ctime>

namespace engine {

double RealTimeSource::MonotonicSeconds() const {
  using namespace std::chrono;
  // Set once, on the first call, so readings count from about 0 at that moment.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

DateTime RealTimeSource::UtcNow() const {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // 100 ns make a tick, so one second, 1,000,000,000 ns, adds 10,000,000 ticks to the epoch.
  return DateTime(DateTime::UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

int RealTimeSource::UtcOffsetMinutesAt(const DateTime& utc) const {
  const std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  // localtime_r fills the caller's own struct, so threads asking at once do not share a buffer. A
  // failed conversion counts as offset 0.
  if (!localtime_r(&t, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC: 3600 gives 60 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

ManualTimeSource::ManualTimeSource() : ManualTimeSource(DateTime(2025, 1, 1, DateTimeKind::Utc)) {}

ManualTimeSource::ManualTimeSource(DateTime utcNow, int utcOffsetMinutes)
    : utcTicks_(utcNow.Ticks()), offsetMinutes_(utcOffsetMinutes) {
  // Any kind but Utc is read as local time: 01:00 with an offset of 60 is stored as 00:00 UTC.
  if (utcNow.Kind() != DateTimeKind::Utc)
    utcTicks_ = utcNow.Ticks() - static_cast<std::int64_t>(utcOffsetMinutes) * TimeSpan::TicksPerMinute;
}

double ManualTimeSource::MonotonicSeconds() const {
  std::lock_guard lock(mutex_);
  return monotonic_;
}

DateTime ManualTimeSource::UtcNow() const {
  std::lock_guard lock(mutex_);
  return DateTime(utcTicks_, DateTimeKind::Utc);
}

int ManualTimeSource::UtcOffsetMinutesAt(const DateTime&) const {
  std::lock_guard lock(mutex_);
  return offsetMinutes_;
}

void ManualTimeSource::Advance(double seconds) {
  // Written as a negated test so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0)) return;
  std::lock_guard lock(mutex_);
  monotonic_ += seconds;
  const std::int64_t ticks = TimeSpan::FromSeconds(seconds).Ticks();
  // Compares against the room left before adding, so the sum cannot overflow; the wall clock stops
  // at MaxTicks.
  utcTicks_ = utcTicks_ > DateTime::MaxTicks - ticks ? DateTime::MaxTicks : utcTicks_ + ticks;
}

void ManualTimeSource::SetUtcNow(DateTime now) {
  std::lock_guard lock(mutex_);
  utcTicks_ = now.Ticks();
  if (now.Kind() != DateTimeKind::Utc) {
    const std::int64_t t = now.Ticks() - static_cast<std::int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute;
    utcTicks_ = t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
  }
}

void ManualTimeSource::SetUtcOffsetMinutes(int minutes) {
  std::lock_guard lock(mutex_);
  // The stored UTC instant stays as it is; the new offset applies to later queries and to later
  // local values given to SetUtcNow.
  offsetMinutes_ = minutes;
}

namespace {
// Never destroyed: pool workers finishing at exit may still read the clock.
std::mutex& SourceMutex() {
  static auto* m = new std::mutex();
  return *m;
}
std::shared_ptr<TimeSource>& SourceSlot() {
  static auto* source = new std::shared_ptr<TimeSource>(std::make_shared<RealTimeSource>());
  return *source;
}
}  // namespace

void SetTimeSource(std::shared_ptr<TimeSource> source) {
  // Keeps the slot from ever holding null, so callers such as Time can dereference the current
  // source unchecked.
  if (!source) source = std::make_shared<RealTimeSource>();
  std::lock_guard lock(SourceMutex());
  SourceSlot() = std::move(source);
}

std::shared_ptr<TimeSource> CurrentTimeSource() {
  std::lock_guard lock(SourceMutex());
  return SourceSlot();
}

}  // namespace engine
