#pragma once
// One finger (or the mouse, as finger 0) on the screen this frame. Positions are screen pixels with
// the origin at the lower-left corner.
#include "engine/scene/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  Vector2 rawPosition;  // where the touch began
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace engine
