#pragma once
// Helpers on scene nodes.
#include "engine/scene/RectTransform.h"

class TransformExtensions {
 public:
  // Destroys every child object of the node, first child first. Destruction happens at the end of
  // the frame, so every child goes even though the loop runs over the live children.
  static void DestroyChildren(engine::RectTransform& transform);
};
