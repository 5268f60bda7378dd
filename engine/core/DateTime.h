#pragma once
// A calendar date and time of day: ticks of 100 ns since 0001-01-01T00:00:00 (proleptic Gregorian)
// and a kind that says whether it is UTC, local wall-clock time or unspecified. Local <-> UTC
// conversion uses the current time source's UTC offset. Comparisons look at ticks only (as the
// game's date logic expects); arithmetic keeps the kind.
#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00

  // 0001-01-01T00:00:00, unspecified.
  constexpr DateTime() = default;
  // Throws std::out_of_range outside MinTicks..MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  // The wall clock of the current time source (same as Clock::Now / Clock::UtcNow / Clock::Today).
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  // A UTC date from milliseconds since 1970-01-01T00:00:00Z.
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // Milliseconds since the Unix epoch of this instant: a local value is converted to UTC first, an
  // unspecified one is taken as UTC.
  std::int64_t ToUnixMilliseconds() const;
  std::int64_t ToUnixSeconds() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Utc stays as it is; local and unspecified values are taken as local time.
  DateTime ToUniversalTime() const;
  // Local stays as it is; UTC and unspecified values are taken as UTC.
  DateTime ToLocalTime() const;

  // Arithmetic throws std::out_of_range when the result leaves the calendar.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Keeps the time of day; the day is clamped to the length of the new month (Jan 31 + 1 = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // ISO 8601 round-trip text, "2024-03-05T14:07:09.1234567" followed by "Z" for UTC, by the local
  // offset ("+02:00") for local time and by nothing for an unspecified kind.
  // With IsoFraction::Trimmed the fraction loses its trailing zeros, and the dot when it is zero
  // ("2024-03-05T14:07:09Z", "2024-03-05T14:07:09.5Z"), as JSON writers usually put dates.
  enum class IsoFraction { Full, Trimmed };
  std::string ToIsoString(IsoFraction fraction = IsoFraction::Full) const;
  // Culture-invariant custom format: yyyy yy MM M dd d HH H hh h mm m ss s tt, f..fffffff (fraction
  // digits), F..FFFFFFF (the same without trailing zeros), K (zone: "Z", "+02:00" or nothing),
  // 'quoted' or "quoted" literals and \x for a literal x; any other character stands for itself.
  // ToString("dd_MM_yyyy") == "05_03_2024".
  std::string ToString(std::string_view format) const;
  // Reads ISO 8601: "yyyy-MM-dd", optionally "THH:mm[:ss[.f{1,7}]]" (a space for the "T" is accepted),
  // optionally "Z" (gives UTC) or an offset "+hh:mm" / "+hhmm" / "+hh" (gives local time, converted
  // from that offset). No zone gives an unspecified kind. Anything else gives none.
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
  void Split(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
