/*
 * Does calendar arithmetic on a single count of 100 ns ticks: dates and times become ticks on the
 * way in, and Split turns the day number back into year, month and day when a field or text is
 * wanted. Constructors and date arithmetic throw when a value leaves the calendar, ParseIso
 * returns none for text it cannot accept, and zone conversion clamps at the calendar's ends.
 * Conversions between local time and UTC take their offset from the current time source, so their
 * results depend on it.
 */
#include "engine/core/DateTime.h"

#include "engine/core/TimeSource.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Whole days in each Gregorian cycle, leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 *
// 365 + 1.
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;
// Days before each month, with the length of the year as thirteenth entry, so that table[month] -
// table[month - 1] also works for December.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Counts the days before January 1 of the year: 365 for each completed year plus the leap days.
// For 2024 that is 2023 * 365 + 505 - 20 + 5 = 738885.
std::int64_t DaysBeforeYear(int year) {
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

std::int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
    throw std::out_of_range(fmt::format("no such date {:04}-{:02}-{:02}", year, month, day));
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // Day numbers start at zero: 2024-03-05 is 738885 + 60 + 5 - 1 = 738949.
  return (DaysBeforeYear(year) + table[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range(fmt::format("no such time {:02}:{:02}:{:02}.{:03}", hour, minute, second, millisecond));
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

// Returns its argument so that the constructor can validate in its initialiser list and throw
// before an object exists.
std::int64_t CheckedTicks(std::int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
    throw std::out_of_range(fmt::format("ticks {} outside the calendar", ticks));
  return ticks;
}

std::int64_t OffsetTicks(int minutes) { return static_cast<std::int64_t>(minutes) * TimeSpan::TicksPerMinute; }

// Local offset in effect at a local wall-clock time: look it up at the instant the current offset
// gives, which is right except within the hour a daylight-saving change skips or repeats.
int OffsetAtLocal(const TimeSource& source, std::int64_t localTicks) {
  const int guess = source.UtcOffsetMinutes();
  const std::int64_t utc = localTicks - OffsetTicks(guess);
  // Near either end of the calendar the trial instant may fall outside it, where the DateTime
  // constructor below would throw, so the guess stands.
  if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return guess;
  // With a current offset of +60 and a local noon on a date at +120, the trial instant is 11:00
  // UTC, and the lookup there returns 120.
  return source.UtcOffsetMinutesAt(DateTime(utc, DateTimeKind::Utc));
}

// Lets zone conversion stop at the calendar's ends: 0001-01-01T00:00 local at +02:00 becomes
// MinTicks in UTC, not a negative count.
std::int64_t ClampTicks(std::int64_t t) {
  return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return CurrentTimeSource()->UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("no month {}", month));
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  // The limits are divided down to milliseconds so that the range test precedes the
  // multiplication, which a large input would overflow.
  constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < minMs || milliseconds > maxMs)
    throw std::out_of_range(fmt::format("unix time {} ms outside the calendar", milliseconds));
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t minS = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t maxS = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (seconds < minS || seconds > maxS)
    throw std::out_of_range(fmt::format("unix time {} s outside the calendar", seconds));
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

namespace {
// Floor division so instants before 1970 round down, as Unix time does.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::int64_t DateTime::ToUnixMilliseconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  // One tick before 1970 gives -1 here, where plain division would give 0.
  return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::int64_t DateTime::ToUnixSeconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

// Peels whole 400, 100, 4 and 1 year cycles off the day number, each index starting at zero, then
// looks the remaining day up in the month table.
void DateTime::Split(int& year, int& month, int& day) const {
  std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
  const std::int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  std::int64_t y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle divides to a century too many. For 2000-12-31 the remainder
  // is 146096, and 146096 / 36524 = 4; index 3 keeps the day in 2000.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const std::int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  std::int64_t y1 = n / 365;
  // The same happens on the last day of a leap year: 1460 / 365 = 4, though the day belongs to the
  // year with index 3.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  // The fourth year of a cycle is leap unless it closes a century (y4 == 24), which counts only in
  // the last century of the 400 years: 1900 has y100 == 2 and is common, 2000 has 3 and is leap.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* table = leap ? kDaysToMonth366 : kDaysToMonth365;
  int m = 1;
  while (n >= table[m]) ++m;
  month = m;
  day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::Year() const {
  int y, m, d;
  Split(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Split(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Split(y, m, d);
  return d;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // Day 0 is a Monday, and the enum starts at Sunday, hence the 1. For 2024-03-05, 738950 % 7 = 2,
  // a Tuesday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysBeforeYear(Year())) + 1;
}

// Dropping the time cannot leave the calendar, so the private unchecked constructor, chosen by the
// extra int, is enough.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const auto source = CurrentTimeSource();
  return DateTime(ClampTicks(ticks_ - OffsetTicks(OffsetAtLocal(*source, ticks_))), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const auto source = CurrentTimeSource();
  const int offset = source->UtcOffsetMinutesAt(DateTime(ticks_, DateTimeKind::Utc, 0));
  return DateTime(ClampTicks(ticks_ + OffsetTicks(offset)), DateTimeKind::Local, 0);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compares with the limit minus the step, so the sum is formed only after it is known to fit.
  if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < MinTicks - ticks))
    throw std::out_of_range("date arithmetic leaves the calendar");
  return DateTime(ticks_ + ticks, kind_, 0);
}

namespace {
std::int64_t UnitsToTicks(double value, std::int64_t ticksPerUnit) {
  const double t = std::round(value * static_cast<double>(ticksPerUnit));
  // Written as a negated <= because NaN fails every comparison: it throws here, as infinity does,
  // and never reaches the integer cast.
  if (!(std::fabs(t) <= static_cast<double>(DateTime::MaxTicks)))
    throw std::out_of_range("date arithmetic leaves the calendar");
  return static_cast<std::int64_t>(t);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(UnitsToTicks(ms, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double s) const { return AddTicks(UnitsToTicks(s, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(UnitsToTicks(m, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double h) const { return AddTicks(UnitsToTicks(h, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double d) const { return AddTicks(UnitsToTicks(d, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
  // Ten thousand years of months covers the whole calendar, and the limit keeps the int sums below
  // from overflowing.
  if (months < -120000 || months > 120000) throw std::out_of_range("date arithmetic leaves the calendar");
  int y, m, d;
  Split(y, m, d);
  const int index = (m - 1) + months;
  int newYear = y + index / 12;
  int newMonth = index % 12;
  // Division truncates toward zero, so a negative remainder borrows a year: January 2024 minus one
  // month has index -1, which becomes month 11 of 2023, then December after the + 1.
  if (newMonth < 0) {
    newMonth += 12;
    newYear -= 1;
  }
  newMonth += 1;
  if (newYear < 1 || newYear > 9999) throw std::out_of_range("date arithmetic leaves the calendar");
  const int newDay = std::min(d, DaysInMonth(newYear, newMonth));
  return DateTime(DateToTicks(newYear, newMonth, newDay) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
  // Bounds the input before it is multiplied by 12. February 29 plus one year becomes February 28
  // through the clamping in AddMonths.
  if (years < -10000 || years > 10000) throw std::out_of_range("date arithmetic leaves the calendar");
  return AddMonths(years * 12);
}

namespace {
std::string ZoneText(const DateTime& d) {
  if (d.Kind() == DateTimeKind::Utc) return "Z";
  if (d.Kind() != DateTimeKind::Local) return {};
  const int offset = OffsetAtLocal(*CurrentTimeSource(), d.Ticks());
  // The sign comes off first, since -90 / 60 and -90 % 60 are both negative; -90 prints as
  // "-01:30".
  const int a = offset < 0 ? -offset : offset;
  return fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', a / 60, a % 60);
}

// The first `digits` of the 7-digit fraction; trimmed: without trailing zeros.
std::string FractionText(std::int64_t fraction, int digits, bool trimmed) {
  // Padding before cutting keeps the leading zeros: 5 ms is 50,000 ticks, or "0050000", and three
  // digits of it are "005". Further digits are cut off, not rounded.
  std::string text = fmt::format("{:07}", fraction).substr(0, static_cast<size_t>(digits));
  if (trimmed) {
    while (!text.empty() && text.back() == '0') text.pop_back();
  }
  return text;
}
}  // namespace

std::string DateTime::ToIsoString(IsoFraction fraction) const {
  int y, m, d;
  Split(y, m, d);
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
  const std::string digits = FractionText(ticks_ % TimeSpan::TicksPerSecond, 7, fraction == IsoFraction::Trimmed);
  if (!digits.empty()) out += "." + digits;
  return out + ZoneText(*this);
}

// Walks the format in runs of one repeated character. A case that consumes a different length sets
// run itself, because run is how far the position moves on.
std::string DateTime::ToString(std::string_view format) const {
  int y, mo, d;
  Split(y, mo, d);
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'y':
        // Three or more "y" pad the full year to the run length; one or two print the year modulo
        // 100, so "yy" of 2024 is "24".
        out += run >= 3 ? fmt::format("{:0{}}", y, run) : fmt::format("{:0{}}", y % 100, run);
        break;
      case 'M': out += fmt::format("{:0{}}", mo, run >= 2 ? 2 : 1); break;
      case 'd': out += fmt::format("{:0{}}", d, run >= 2 ? 2 : 1); break;
      case 'H': out += fmt::format("{:0{}}", Hour(), run >= 2 ? 2 : 1); break;
      case 'h': out += fmt::format("{:0{}}", Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1); break;
      case 'm': out += fmt::format("{:0{}}", Minute(), run >= 2 ? 2 : 1); break;
      case 's': out += fmt::format("{:0{}}", Second(), run >= 2 ? 2 : 1); break;
      case 't': out += run >= 2 ? (Hour() < 12 ? "AM" : "PM") : (Hour() < 12 ? "A" : "P"); break;
      case 'f':
      case 'F': {
        const std::string text = FractionText(ticks_ % TimeSpan::TicksPerSecond, static_cast<int>(run > 7 ? 7 : run), c == 'F');
        if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();  // "ss.FFF" of a whole second
        out += text;
        break;
      }
      case 'K': out += ZoneText(*this); run = 1; break;
      case '\'':
      case '"': {
        // A quote without a partner takes the remainder of the format as literal text.
        const size_t close = format.find(c, i + 1);
        const size_t end = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, end - i - 1));
        run = (close == std::string_view::npos ? format.size() : close + 1) - i;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        // After a trailing backslash this moves i one past the end, which the loop's < test still
        // handles.
        run = 2;
        break;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

namespace {
// Cursor over the text for ParseIso. A failed Eat or Digits leaves i where it was, but Digits may
// already have overwritten value.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool AtEnd() const { return i == s.size(); }
  bool Peek(char c) const { return i < s.size() && s[i] == c; }
  bool Eat(char c) {
    if (!Peek(c)) return false;
    ++i;
    return true;
  }
  bool Digits(size_t count, int& value) {
    if (s.size() - i < count) return false;
    value = 0;
    for (size_t k = 0; k < count; ++k) {
      const char c = s[i + k];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    i += count;
    return true;
  }
};
}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Reader r{text};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!r.Digits(4, year) || !r.Eat('-') || !r.Digits(2, month) || !r.Eat('-') || !r.Digits(2, day)) return std::nullopt;
  // Must come before DateToTicks, and the month before DaysInMonth, because both throw on bad
  // input while this method reports it as none.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (r.Eat('T') || r.Eat(' ')) {
    if (!r.Digits(2, hour) || !r.Eat(':') || !r.Digits(2, minute)) return std::nullopt;
    if (r.Eat(':')) {
      if (!r.Digits(2, second)) return std::nullopt;
      if (r.Eat('.') || r.Eat(',')) {
        int digits = 0;
        while (!r.AtEnd() && r.s[r.i] >= '0' && r.s[r.i] <= '9') {
          // Digits past the seventh are counted but not added, so a long run cannot overflow the
          // fraction before it is rejected below.
          if (digits < 7) fraction = fraction * 10 + (r.s[r.i] - '0');
          ++digits;
          ++r.i;
        }
        if (digits == 0 || digits > 7) return std::nullopt;
        // Scales the fraction to ticks: ".5" is read as 5 and becomes 5,000,000, half a second.
        for (int k = digits; k < 7; ++k) fraction *= 10;
      }
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  const std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction;
  if (r.AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified, 0);
  if (r.Eat('Z')) {
    if (!r.AtEnd()) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc, 0);
  }
  const bool plus = r.Peek('+');
  if (!r.Eat('+') && !r.Eat('-')) return std::nullopt;
  int offH = 0, offM = 0;
  if (!r.Digits(2, offH)) return std::nullopt;
  if (r.Eat(':')) {
    if (!r.Digits(2, offM)) return std::nullopt;
  } else if (!r.AtEnd() && !r.Digits(2, offM)) {
    return std::nullopt;
  }
  if (!r.AtEnd() || offH > 14 || offM > 59) return std::nullopt;
  // A plus offset is ahead of UTC, so it is subtracted: 14:07+02:00 is 12:07 UTC.
  const std::int64_t utc = ticks - (plus ? 1 : -1) * OffsetTicks(offH * 60 + offM);
  if (utc < MinTicks || utc > MaxTicks) return std::nullopt;
  // The offset in the text is not kept; the result carries the local time of the current time
  // source.
  return DateTime(utc, DateTimeKind::Utc, 0).ToLocalTime();
}

}  // namespace engine
