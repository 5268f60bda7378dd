/*
 * Wraps one 64-bit tick count as a value type. Constructors and factories reduce their input to
 * ticks, accessors derive components or totals by division, and arithmetic and comparison use the
 * count directly. Spans built from different units are therefore equal when their ticks are.
 * Arithmetic is plain integer arithmetic, so results must stay within the 64-bit range.
 */
#pragma once
// A signed length of time in ticks of 100 ns, with the component and total accessors the game's
// date arithmetic uses.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
 public:
  // The constants are 64-bit so that the int arguments multiplied by them in the constructors are
  // widened first.
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 600'000'000;
  static constexpr std::int64_t TicksPerHour = 36'000'000'000;
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer with no stated unit does not turn into a span by itself.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Parts may exceed their usual range: (0, 90, 0) equals (1, 30, 0).
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  // Chosen from four arguments up; three integers mean hours, minutes and seconds, not days first.
  // Parts of mixed sign simply add up, so 1 day and -1 hour make 23 hours.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components (truncated toward zero, sign of the span).
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder keeps the sign of the dividend, so a span of -90 minutes gives Hours -1 and
  // Minutes -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  // Divides as double and keeps the fraction: 36 hours give 1.5 here, while Days gives 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Holds for every count above the 64-bit minimum, whose magnitude has no signed counterpart; the
  // same goes for unary minus.
  constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // Compares the signed count, so negative spans sort before zero; the defaulted form supplies ==
  // as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]" (the constant format: fraction only when not zero).
  std::string ToString() const;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
