#pragma once
// The on/off A/B test "Location4". On selects the second list of location rewards of the economy profile.
#include <string_view>

#include "game/config/ABTest.h"

class Location4 : public ABTest {
 public:
  static constexpr std::string_view Name = "Location4";

  Location4() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 125; }
  engine::DateTime StartDate() const override { return engine::DateTime(2022, 1, 12); }
};
