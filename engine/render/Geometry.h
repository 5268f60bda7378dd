#pragma once
// Plain 2D values of the render layer: points, axis-aligned rectangles (x, y is the lower-left corner,
// y grows upwards) and the four border widths of a sliced sprite.
#include <algorithm>

namespace engine {

struct PointF {
  float x = 0.f, y = 0.f;
  bool operator==(const PointF&) const = default;
};

struct RectF {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool Overlaps(const RectF& o) const { return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y; }
  RectF Intersect(const RectF& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return RectF{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  bool operator==(const RectF&) const = default;
};

// Widths of the fixed edges of a sliced sprite, in the sprite's pixels.
struct Border {
  float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
  bool IsZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
  bool operator==(const Border&) const = default;
};

}  // namespace engine
