#pragma once
// Finds the graphics under a screen point, topmost first: canvases from the highest sorting order
// down, and within a canvas the reverse of the drawing order. Only graphics that are raycast targets
// count; a point outside a mask's rectangle misses what the mask clips; a canvas group that does
// not block raycasts lets the point through its whole subtree.
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class GraphicRaycaster {
 public:
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  static RaycastResult RaycastTop(Vector2 screenPosition);
};

}  // namespace engine
