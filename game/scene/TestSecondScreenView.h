#pragma once
// The second of the two test screens of the navigation demo and tests.
#include <string_view>

#include "game/scene/TestScreenBase.h"

class TestSecondScreenView : public TestScreenBase<TestSecondScreenView> {
 public:
  static constexpr std::string_view ViewName = "TestSecondScreenView";
};
