/*
 * Draws and hit-tests one circle: PopulateMesh and Raycast both take their radius from
 * EffectiveRadius, so the clickable disc matches the drawn one.
 */
#include "engine/ui/FilledCircle.h"

#include <algorithm>

#include "engine/render/ShapeMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

float FilledCircle::EffectiveRadius() const {
  // Zero counts as explicit; a negative radius fits the rectangle, so 80 by 50 gives 25.
  if (radius_ >= 0.f) return radius_;
  const Rect r = transform().rect();
  return std::min(r.width, r.height) * 0.5f;
}

void FilledCircle::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  texture = nullptr;
  const Vector2 c = transform().rect().center();
  AppendFilledCircle(mesh, PointF{c.x, c.y}, EffectiveRadius(), ctx.tint, ctx.aa());
}

bool FilledCircle::Raycast(Vector2 worldPoint) const {
  const Vector2 p = transform().InverseTransformPoint(worldPoint);
  const float r = EffectiveRadius();
  return (p - transform().rect().center()).sqrMagnitude() <= r * r;
}

}  // namespace engine
