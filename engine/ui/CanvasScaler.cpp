/*
 * Turns a screen size into pixels per canvas unit, from a constant or from the ratios to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(float w, float h) const {
  // The floor keeps the scale above zero, since Canvas::size() divides by it.
  if (mode_ == ScaleMode::ConstantPixelSize) return std::max(1e-3f, constantScale_);
  if (w <= 0.f || h <= 0.f || reference_.x <= 0.f || reference_.y <= 0.f) return 1.f;
  const float sx = w / reference_.x, sy = h / reference_.y;
  switch (match_) {
    // A 2160x1920 screen has ratios 2 and 1 to the default reference: Expand takes 1, Shrink takes
    // 2.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blend in log space so that halving and doubling weigh the same.
      const float t = std::clamp(matchValue_, 0.f, 1.f);
      // Ratios 2 and 0.5 at an even blend give 1, where a plain average would give 1.25.
      return std::pow(2.f, std::log2(sx) * (1.f - t) + std::log2(sy) * t);
    }
  }
  return 1.f;
}

float CanvasScaler::DefaultScaleFor(float w, float h) {
  static const CanvasScaler defaults;
  return defaults.ScaleFor(w, h);
}

}  // namespace engine
