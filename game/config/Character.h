#pragma once
// The multiple-choice A/B test "Character": 0 and 1 pick one of two character animations of the main
// menu, 2 hides the carousel. Every reader sees 2, whatever was drawn and stored.
#include <string_view>

#include "game/config/ABTest.h"

class Character : public ABTest {
 public:
  static constexpr std::string_view Name = "Character";

  Character() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 125; }
  engine::DateTime StartDate() const override { return engine::DateTime(2022, 1, 12); }
  bool IsMultipleChoice() const override { return true; }
  std::string DefaultConfig() const override { return "0|1|2"; }
  int Value() const override { return 2; }
};
