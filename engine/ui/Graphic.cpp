/*
 * Finds a graphic's canvas and hit-tests its rectangle, taking the world point into local units
 * first.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

bool Graphic::Raycast(Vector2 worldPoint) const {
  const Vector2 local = transform().InverseTransformPoint(worldPoint);
  return transform().rect().Contains(local);
}

}  // namespace engine
