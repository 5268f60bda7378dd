/*
 * Builds, chains and inverts 2D transforms stored as two axis columns, (a, b) and (c, d), plus a
 * translation.
 */
#include "engine/scene/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

// Scales first, then rotates, then translates. With 90 degrees and scale (2, 3), the point (1, 0)
// lands at about (0, 2) before translation.
Affine2 Affine2::TRS(Vector2 translation, float degrees, Vector2 scale) {
  float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = degrees == 0 ? 1.0f : std::cos(rad);
  float sn = degrees == 0 ? 0.0f : std::sin(rad);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// The inverse translation is the negated original passed through the inverted axes: scale 2 with
// tx 10 gives scale 0.5 with tx -5.
Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
