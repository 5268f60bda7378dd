/*
 * Builds the mesh of an ellipse or rounded rectangle from the transform's rectangle, and hit-tests
 * points against it.
 */
#include "engine/ui/Shape.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiMath.h"

namespace engine {

void Shape::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  texture = nullptr;
  const RectF r = ToRectF(transform().rect());
  if (kind_ == Kind::Circle) AppendEllipse(mesh, r, fill_, ctx.tint, ctx.aa(), outline_);
  else AppendRoundedRect(mesh, r, radii_, fill_, ctx.tint, ctx.aa(), outline_);
}

bool Shape::Raycast(Vector2 worldPoint) const {
  const Vector2 p = transform().InverseTransformPoint(worldPoint);
  const Rect r = transform().rect();
  if (!r.Contains(p)) return false;
  // Rounded corners are not cut out of the hit area; only a circle goes on to the finer test.
  if (kind_ != Kind::Circle || r.width <= 0.f || r.height <= 0.f) return true;
  const Vector2 c = r.center();
  // Scales the ellipse to a unit circle: in a 200 by 100 box, a point 80 right and 40 up gives
  // 0.64 + 0.64 = 1.28, a miss.
  const float dx = (p.x - c.x) / (r.width / 2), dy = (p.y - c.y) / (r.height / 2);
  return dx * dx + dy * dy <= 1.f;
}

}  // namespace engine
