#pragma once
// A line through points of the rectangle's local space (pivot at 0), with round joins and caps;
// it can draw only its first k points (a line that grows as the player drags).
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Polyline : public Graphic {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  void AddPoint(Vector2 p) { points_.push_back(p); }
  void ClearPoints() { points_.clear(); }
  float lineWidth() const { return width_; }
  void SetLineWidth(float w) { width_ = w; }
  // How many points are drawn; -1 draws all.
  int drawCount() const { return drawCount_; }
  void SetDrawCount(int k) { drawCount_ = k; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  // A line takes no pointer events unless asked: it is drawn over what the player touches.
  Polyline() { SetRaycastTarget(false); }

 private:
  std::vector<Vector2> points_;
  float width_ = 10.f;
  int drawCount_ = -1;
};

}  // namespace engine
