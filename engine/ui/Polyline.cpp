/*
 * Copies the stored points into the mesh builder's point type and appends them as an untextured,
 * tinted line, passing drawCount_ on unchanged.
 */
#include "engine/ui/Polyline.h"

#include "engine/render/ShapeMesh.h"

namespace engine {

void Polyline::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  texture = nullptr;
  std::vector<PointF> pts;
  pts.reserve(points_.size());
  for (const Vector2& p : points_) pts.push_back(PointF{p.x, p.y});
  AppendPolyline(mesh, pts, drawCount_, width_, ctx.tint, ctx.aa());
}

}  // namespace engine
