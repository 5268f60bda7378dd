#pragma once
// The on/off A/B test "BGAnims". Animated location backgrounds when on.
#include <string_view>

#include "game/config/ABTest.h"

class BGAnims : public ABTest {
 public:
  static constexpr std::string_view Name = "BGAnims";

  BGAnims() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 49; }
  engine::DateTime StartDate() const override { return engine::DateTime(2021, 12, 2); }
};
