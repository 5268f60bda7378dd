#pragma once
// The on/off A/B test "Expeditions". On leads to the challenge menu with expeditions; off starts a daily challenge
// directly.
#include <string_view>

#include "game/config/ABTest.h"

class Expeditions : public ABTest {
 public:
  static constexpr std::string_view Name = "Expeditions";

  Expeditions() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 49; }
  engine::DateTime StartDate() const override { return engine::DateTime(2021, 12, 2); }
};
