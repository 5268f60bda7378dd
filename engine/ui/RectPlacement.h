#pragma once
// The two placements code-built screens use most: a rectangle filling its parent (with an inset on
// every edge) and a rectangle of a fixed size centred on a point measured from the parent's centre.
#include "engine/scene/RectTransform.h"

namespace engine {

class RectPlacement {
 public:
  static void Stretch(RectTransform& rect, float inset = 0.f);
  static void Center(RectTransform& rect, Vector2 position, Vector2 size);
};

}  // namespace engine
