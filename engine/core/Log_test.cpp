/*
 * Checks that captures record level, text and order, that nested captures both receive a line, and
 * that lines from several threads all arrive.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, CaptureSeesLevelsFormattingAndEveryThreadsLines) {
  LogCapture capture;
  Log::Info("plain {text}");  // one argument is written as it is
  Log::Warning("{} of {}", 3, "five");
  Log::Error(std::string("broken"));
  {
    LogCapture inner;
    Log::Info("nested");
    // The inner capture began after the first three lines, so it holds one while the outer one
    // reaches four.
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "plain {text}");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].text, "3 of five");
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "brok"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "brok"));

  // Starting from empty makes the later total exact: 4 threads times 100 lines. Turning echo off
  // silences stderr only; captures still fill.
  capture.Clear();
  Log::SetEcho(false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) Log::Info("thread {} line {}", t, i);
    });
  for (auto& th : threads) th.join();
  Log::SetEcho(true);
  EXPECT_EQ(capture.Lines().size(), 400u);
  EXPECT_TRUE(capture.Contains("thread 3 line 99"));
}

}  // namespace
}  // namespace engine
