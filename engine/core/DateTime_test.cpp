/*
 * Pins down the calendar, time-zone and text behaviour of DateTime, plus a few TimeSpan results,
 * against fixed expected values. The DateTime tests share a fixture that installs a manual clock
 * with a UTC offset, so conversions, Now and offset text do not depend on the machine. Expected
 * dates are mostly built with the same constructor that is under test, which is why the first test
 * anchors that constructor to literal tick counts. Equality ignores the kind, so kinds are
 * asserted separately.
 */
#include "engine/core/DateTime.h"

#include "engine/core/TimeSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noon UTC with an offset of 120 minutes, so local time reads 14:00. The pointer stays in the
    // fixture because a test may change the offset midway.
    source_ = std::make_shared<ManualTimeSource>(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), 120);
    SetTimeSource(source_);
  }
  void TearDown() override { SetTimeSource(nullptr); }
  std::shared_ptr<ManualTimeSource> source_;
};

TEST_F(DateTimeTest, TicksOfKnownDates) {
  struct Case {
    DateTime date;
    std::int64_t ticks;
  };
  // A tick is 100 ns, counted from midnight of 0001-01-01, so one second is 10,000,000 ticks. In
  // the 2024 row the 30.250 seconds account for the final 302,500,000.
  const Case cases[] = {
      {DateTime(1, 1, 1), 0},
      {DateTime(1970, 1, 1), 621355968000000000},
      {DateTime(2000, 1, 1), 630822816000000000},
      {DateTime(2024, 2, 29, 13, 45, 30, 250), 638448111302500000},
      {DateTime(9999, 12, 31, 23, 59, 59, 999), 3155378975999990000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.ToIsoString();

  const DateTime d(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January plus 29 of February give 60; the count starts at 1, not 0.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(9999, 12, 31).Year(), 9999);
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST_F(DateTimeTest, RejectsDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // 1900 divides by 100 but not by 400, so it is no leap year, whereas 2000 below is one.
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // The upper bound holds for arithmetic too: one tick past the maximum throws instead of
  // wrapping.
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST_F(DateTimeTest, ArithmeticKeepsKindAndClampsMonthEnds) {
  const DateTime jan31(2023, 1, 31, 8, 0, 0, DateTimeKind::Utc);
  // The day is clamped to the length of the target month while the time of day stays: 31 January
  // 08:00 becomes 28 February 08:00, not 3 March.
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2023, 2, 28, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  // Going back three months from March crosses the year boundary, so the year has to drop along
  // with the month.
  EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-3), DateTime(2023, 12, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
  // Fractional days count: 1.5 days are 36 hours, which takes 31 January 08:00 to 1 February
  // 20:00.
  EXPECT_EQ(jan31.AddDays(1.5), DateTime(2023, 2, 1, 20, 0, 0));
  EXPECT_EQ(jan31.AddHours(-8).Hour(), 0);
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  EXPECT_EQ(DateTime(2024, 3, 1) - TimeSpan::FromMinutes(1), DateTime(2024, 2, 29, 23, 59, 0));
  // Comparisons look at ticks only.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST_F(DateTimeTest, LocalAndUtcFollowTheTimeSourceOffset) {
  const DateTime utc(2024, 6, 1, 23, 30, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // 23:30 plus two hours passes midnight, so the date has to move as well as the hour.
  EXPECT_EQ(local, DateTime(2024, 6, 2, 1, 30, 0));
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Unspecified counts as local when going to UTC and as UTC when going to local.
  EXPECT_EQ(DateTime(2024, 6, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0));
  EXPECT_EQ(DateTime(2024, 6, 1, 12, 0, 0).ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 14, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // Today is the local date at midnight, the 14:00 of Now cut down to 00:00.
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 1));
}

TEST_F(DateTimeTest, UnixMilliseconds) {
  EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1709214330250).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1709214330250), DateTime(2024, 2, 29, 13, 45, 30, 250));
  EXPECT_EQ(DateTime(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc).ToUnixMilliseconds(), 1709214330250);
  // A local value is converted to UTC first (offset +2h here).
  EXPECT_EQ(DateTime(2024, 2, 29, 15, 45, 30, 250, DateTimeKind::Local).ToUnixMilliseconds(), 1709214330250);
  // One millisecond before the epoch is -1, so instants before 1970 give negative counts rather
  // than an error.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).ToUnixMilliseconds(), -1);
  EXPECT_EQ(DateTime::FromUnixSeconds(86400), DateTime(1970, 1, 2));
}

TEST_F(DateTimeTest, IsoTextBothWays) {
  // The full form writes seven fraction digits, one per tick: 123 ms are 1,230,000 ticks. The
  // suffix carries the kind: Z for UTC, an offset for local, nothing for unspecified.
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc).ToIsoString(), "2024-03-05T14:07:09.1230000Z");
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToIsoString(), "2024-03-05T14:07:09.0000000");
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local).ToIsoString(), "2024-03-05T14:07:09.0000000+02:00");
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).ToIsoString(DateTime::IsoFraction::Trimmed),
            "2024-03-05T14:07:09Z");
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 500).ToIsoString(DateTime::IsoFraction::Trimmed), "2024-03-05T14:07:09.5");
  // -330 minutes is five and a half hours behind UTC, which checks the sign and the minutes part
  // of the offset. It must go back to 120 before the parse table, whose local rows assume +02:00.
  source_->SetUtcOffsetMinutes(-330);
  EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Local).ToIsoString(), "2024-03-05T00:00:00.0000000-05:30");
  source_->SetUtcOffsetMinutes(120);

  struct Case {
    const char* text;
    std::int64_t ticks;
    DateTimeKind kind;
  };
  // Worked row: 14:07:09+05:00 is 09:07:09 UTC, which is 11:07:09 at the fixture's +02:00. With
  // -0130 the instant is 15:37:09 UTC, hence 17:37:09 local.
  const Case good[] = {
      {"2024-03-05", DateTime(2024, 3, 5).Ticks(), DateTimeKind::Unspecified},
      {"2024-03-05T14:07", DateTime(2024, 3, 5, 14, 7, 0).Ticks(), DateTimeKind::Unspecified},
      {"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9).Ticks(), DateTimeKind::Unspecified},
      {"2024-03-05T14:07:09.1234567Z", DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567, DateTimeKind::Utc},
      {"2024-03-05T14:07:09.5Z", DateTime(2024, 3, 5, 14, 7, 9, 500).Ticks(), DateTimeKind::Utc},
      // An offset gives local time (here +02:00) of that instant.
      {"2024-03-05T14:07:09+05:00", DateTime(2024, 3, 5, 11, 7, 9).Ticks(), DateTimeKind::Local},
      {"2024-03-05T14:07:09-0130", DateTime(2024, 3, 5, 17, 37, 9).Ticks(), DateTimeKind::Local},
      {"2024-03-05T14:07:09+02", DateTime(2024, 3, 5, 14, 7, 9).Ticks(), DateTimeKind::Local},
  };
  for (const Case& c : good) {
    const auto parsed = DateTime::ParseIso(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
  // Parsing is strict and reports failure through an empty result, not an exception. Fields need
  // their full width, a fraction has one to seven digits, the date must exist, and nothing may
  // follow the end.
  for (const char* bad : {"", "2024", "2024-3-05", "2024-02-30", "2024-03-05T25:00", "2024-03-05T14:07:09.",
                          "2024-03-05T14:07:09.12345678Z", "2024-03-05T14:07Zjunk", "2024-03-05X", "hello",
                          "0000-01-01", "2024-03-05T14:07:09+5"})
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;

  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    // The last 123 ticks are finer than a millisecond, so the round trip succeeds only if all
    // seven fraction digits survive.
    const DateTime d(638448111302500123, kind);
    const auto back = DateTime::ParseIso(d.ToIsoString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), kind);
  }
}

TEST_F(DateTimeTest, CustomFormats) {
  const DateTime d(2024, 3, 5, 14, 7, 9, 120, DateTimeKind::Utc);
  struct Case {
    const char* format;
    const char* text;
  };
  // Lower-case f keeps trailing zeros and upper-case F drops them, so 120 ms is 120 with fff but
  // 12 with FFF. Quotes and backslashes make letters literal: in the last row only the final d is
  // a day field.
  const Case cases[] = {
      {"dd_MM_yyyy", "05_03_2024"},
      {"d/M/yy", "5/3/24"},
      {"HH:mm:ss.fff", "14:07:09.120"},
      {"h:mm tt", "2:07 PM"},
      {"ss.FFF|ss.FFFFFFF", "09.12|09.12"},
      {"yyyy-MM-dd'T'HH K", "2024-03-05T14 Z"},
      {R"(\d\a\y d)", "day 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
  // Midnight is 12 on the 12-hour clock, and when FF has no digits to print the dot before it
  // disappears too.
  EXPECT_EQ(DateTime(2024, 3, 5, 0, 0, 9).ToString("h:ss.FF"), "12:09");
}

TEST(TimeSpanTest, ComponentsAndText) {
  const TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
  EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
  // Components truncate toward zero and carry the sign: -90 seconds is -1 minute and -30 seconds,
  // not -2 minutes and +30.
  EXPECT_EQ(TimeSpan::FromSeconds(-90).Minutes(), -1);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounded to the nearest tick
}

}  // namespace
}  // namespace engine
