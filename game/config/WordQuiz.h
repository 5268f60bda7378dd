#pragma once
// The on/off A/B test "WordQuiz". Recorded by the progress path's set-up.
#include <string_view>

#include "game/config/ABTest.h"

class WordQuiz : public ABTest {
 public:
  static constexpr std::string_view Name = "WordQuiz";

  WordQuiz() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 125; }
  engine::DateTime StartDate() const override { return engine::DateTime(2022, 1, 12); }
};
