/*
 * Runs a table of time spans through the formatter and compares the texts. The table includes a
 * dropped fraction (59.9 s reads 59), a day carried into the hours (24 + 2 = 26), zero and a
 * negative span.
 */
#include "game/core/CountdownText.h"

#include <gtest/gtest.h>

namespace {

TEST(CountdownTextTest, HoursMinutesAndSecondsOfTwoDigits) {
  struct Case {
    engine::TimeSpan left;
    const char* text;
  };
  const Case cases[] = {
      {engine::TimeSpan(5, 29, 44), "05:29:44"},
      {engine::TimeSpan(3, 0, 0), "03:00:00"},
      {engine::TimeSpan(0, 0, 1), "00:00:01"},
      {engine::TimeSpan::FromSeconds(59.9), "00:00:59"},
      {engine::TimeSpan(1, 2, 3, 4), "26:03:04"},
      {engine::TimeSpan::Zero(), "00:00:00"},
      {engine::TimeSpan::FromSeconds(-5), "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText::HoursMinutesSeconds(c.left), c.text);
}

}  // namespace
