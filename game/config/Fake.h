#pragma once
// The on/off A/B test "Fake". A control test that no feature reads.
#include <string_view>

#include "game/config/ABTest.h"

class Fake : public ABTest {
 public:
  static constexpr std::string_view Name = "Fake";

  Fake() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 125; }
  engine::DateTime StartDate() const override { return engine::DateTime(2022, 1, 12); }
};
