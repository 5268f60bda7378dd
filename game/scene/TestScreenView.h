#pragma once
// The first of the two test screens of the navigation demo and tests.
#include <string_view>

#include "game/scene/TestScreenBase.h"

class TestScreenView : public TestScreenBase<TestScreenView> {
 public:
  static constexpr std::string_view ViewName = "TestScreenView";
};
