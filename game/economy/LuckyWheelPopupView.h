#pragma once
// The lucky-wheel popup's class-wide anchor: the button its content flies out of when it opens and
// back to when it closes. The opener sets it; the popup clears it when disabled.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class LuckyWheelPopupView {
 public:
  static engine::Ref<engine::Button> Button;
};
