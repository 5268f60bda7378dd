#pragma once
// The on/off A/B test "NewTutorials". On shows the second version of the gameplay, shuffle and hint tutorials.
#include <string_view>

#include "game/config/ABTest.h"

class NewTutorials : public ABTest {
 public:
  static constexpr std::string_view Name = "NewTutorials";

  NewTutorials() : ABTest(std::string(Name)) {}

  int StartVersion() const override { return 125; }
  engine::DateTime StartDate() const override { return engine::DateTime(2022, 1, 12); }
};
