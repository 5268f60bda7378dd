#pragma once
// A procedural shape drawn without a picture: a rectangle with rounded corners or an ellipse
// filling the rectangle, in a flat colour or a linear gradient, filled or as an outline. The
// graphic's colour tints the fill, so fades and colour tweens work as on any graphic.
#include "engine/render/ShapeMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Shape : public Graphic {
 public:
  enum class Kind { RoundedRectangle, Circle };

  Kind kind() const { return kind_; }
  void SetKind(Kind k) { kind_ = k; }
  CornerRadii cornerRadius() const { return radii_; }
  void SetCornerRadius(float r) { radii_ = CornerRadii::All(r); }
  void SetCornerRadii(CornerRadii r) { radii_ = r; }
  // 0: filled; otherwise an outline of that width.
  float outlineWidth() const { return outline_; }
  void SetOutlineWidth(float w) { outline_ = w; }

  // The gradient effect: from `from` to `to` along `angle` degrees (90: bottom to top).
  bool gradientEnabled() const { return fill_.gradient; }
  void SetGradient(Color from, Color to, float angleDegrees = 90.f) { fill_ = ShapeFill::Linear(from, to, angleDegrees); }
  void ClearGradient() { fill_ = ShapeFill::Solid(Color::white); }
  const ShapeFill& fill() const { return fill_; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  bool Raycast(Vector2 worldPoint) const override;

 private:
  Kind kind_ = Kind::RoundedRectangle;
  CornerRadii radii_;
  float outline_ = 0.f;
  ShapeFill fill_ = ShapeFill::Solid(Color::white);
};

}  // namespace engine
