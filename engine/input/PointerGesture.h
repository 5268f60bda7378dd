#pragma once
// Plays a tap or a drag through Input as a player would: press, the moves spread over frames, and
// release, calling `frame` to run each frame. Positions are screen pixels (origin lower-left).
#include <functional>
#include <vector>

#include "engine/scene/Vector2.h"

namespace engine {

class PointerGesture {
 public:
  // Press in one frame, release in the next.
  static void Tap(Vector2 screen, const std::function<void()>& frame, int pointerId = 0);
  // Press at the first point, move along the polyline in `moveFrames` equal steps of its length,
  // release at the last point.
  static void Drag(const std::vector<Vector2>& screenPoints, int moveFrames, const std::function<void()>& frame,
                   int pointerId = 0);
};

}  // namespace engine
