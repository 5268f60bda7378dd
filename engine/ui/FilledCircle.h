#pragma once
// A filled, anti-aliased circle: centred in the rectangle with the largest radius that fits, or
// with an explicit radius.
#include "engine/ui/Graphic.h"

namespace engine {

class FilledCircle : public Graphic {
 public:
  // < 0: fit the rectangle.
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  bool Raycast(Vector2 worldPoint) const override;

 private:
  float EffectiveRadius() const;
  float radius_ = -1.f;
};

}  // namespace engine
