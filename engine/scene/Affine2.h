#pragma once
// A 2D affine transform (rotation, scale and translation) from a local space to its parent's:
// p' = (a*x + c*y + tx, b*x + d*y + ty).
#include "engine/scene/Vector2.h"

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale);

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this * o: first o, then this.
  Affine2 operator*(const Affine2& o) const;
  // The inverse; a degenerate transform (zero scale) gives the identity.
  Affine2 Inverse() const;
};

}  // namespace engine
