/*
 * Draws soft-edged shapes, gradients and glows into a float picture and converts it to bytes.
 * Pixels are stored with colour already multiplied by alpha, while callers pass and read plain
 * colours. Most shapes hand Shape a bounding box, a signed distance that is negative inside, and a
 * colour function; Glow and Draw work pixel by pixel instead. Reading a pixel and exporting both
 * divide the alpha out again.
 */
#include "tools/media/art/Raster.h"

#include <algorithm>
#include <cmath>

namespace {

// Signed distance to the outline: the box is shrunk by r, measured, then grown back, which rounds
// the corners. For a box from 0 to 10 with r = 2, the centre gives -3 - 2 = -5 and the corner
// point (10, 10) gives 2.83 - 2 = 0.83, just outside.
float RoundedBoxDistance(float px, float py, const Box& b, float r) {
  const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
  const float hx = (b.x1 - b.x0) * 0.5f - r, hy = (b.y1 - b.y0) * 0.5f - r;
  const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Projects the point onto the segment and clamps to its ends, so points beyond an end measure to
// that end point. When both ends coincide, h stays 0 and the result is the distance to that point,
// with no division by zero.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
  const float len = bax * bax + bay * bay;
  const float h = len > 0 ? Clamp01((pax * bax + pay * bay) / len) : 0.f;
  const float dx = pax - bax * h, dy = pay - bay * h;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Raster::Raster(int width, int height, Rgba fill) : width_(width), height_(height) {
  px_.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = fill.r * fill.a;
    px_[i + 1] = fill.g * fill.a;
    px_[i + 2] = fill.b * fill.a;
    px_[i + 3] = fill.a;
  }
}

// Overwrites whole rows, alpha included, rather than blending. Positions must ascend, with count
// at least 1. Rows above the first position keep the first colour, and two equal positions make a
// hard switch, since no t falls between them.
void Raster::VerticalGradient(const Rgba* colours, const float* positions, int count) {
  for (int y = 0; y < height_; ++y) {
    // Sampled at the row's centre: with height 4, row 0 has t = 0.125.
    const float t = (y + 0.5f) / height_;
    Rgba c = colours[0];
    if (t >= positions[count - 1]) {
      c = colours[count - 1];
    } else {
      for (int i = 0; i + 1 < count; ++i) {
        if (t >= positions[i] && t < positions[i + 1]) {
          c = Mix(colours[i], colours[i + 1], SmoothStep(positions[i], positions[i + 1], t));
          break;
        }
      }
    }
    float* row = &px_[static_cast<std::size_t>(y) * width_ * 4];
    for (int x = 0; x < width_; ++x) {
      row[x * 4] = c.r * c.a;
      row[x * 4 + 1] = c.g * c.a;
      row[x * 4 + 2] = c.b * c.a;
      row[x * 4 + 3] = c.a;
    }
  }
}

void Raster::Circle(float cx, float cy, float r, const Rgba& c, float soft) {
  Shape({cx - r, cy - r, cx + r, cy + r},
        [&](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; },
        [&](float, float) { return c; }, soft);
}

void Raster::Ellipse(float cx, float cy, float rx, float ry, const Rgba& c, float soft) {
  const float m = std::min(rx, ry);
  Shape({cx - rx, cy - ry, cx + rx, cy + ry},
        [&](float x, float y) {
          const float dx = (x - cx) / rx, dy = (y - cy) / ry;
          // Scaling by the shorter radius turns the ratio into approximate pixels. With radii 20
          // and 10, a point 2 pixels past the short axis gives 2, but one 2 pixels past the long
          // axis gives 1, so the soft edge is wider there.
          return (std::sqrt(dx * dx + dy * dy) - 1.f) * m;
        },
        [&](float, float) { return c; }, soft);
}

void Raster::RoundedRect(Box box, float radius, const Rgba& c, float soft) {
  Shape(box, [&](float x, float y) { return RoundedBoxDistance(x, y, box, radius); },
        [&](float, float) { return c; }, soft);
}

void Raster::RoundedRectGradient(Box box, float radius, const Rgba& top, const Rgba& bottom, float soft) {
  // At least 1, so a box of no height doesn't divide by zero.
  const float h = std::max(1.f, box.y1 - box.y0);
  Shape(box, [&](float x, float y) { return RoundedBoxDistance(x, y, box, radius); },
        [&](float, float y) { return Mix(top, bottom, Clamp01((y - box.y0) / h)); }, soft);
}

// The radius runs along the middle of the band: r = 10 with thickness 4 covers 8 to 12.
void Raster::Ring(float cx, float cy, float r, float thickness, const Rgba& c, float soft) {
  const float o = r + thickness * 0.5f;
  Shape({cx - o, cy - o, cx + o, cy + o},
        [&](float x, float y) {
          return std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r) - thickness * 0.5f;
        },
        [&](float, float) { return c; }, soft);
}

void Raster::Triangle(float ax, float ay, float bx, float by, float cx, float cy, const Rgba& c, float soft) {
  const Box box{std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy})};
  // Orientation-independent: the sign of the edge functions decides inside, the distance to the
  // nearest edge its size.
  const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  // Corners (0,0), (10,0), (0,10) give area 100; swapping the last two gives -100. The sign flips
  // all three edge functions with it, so callers may list corners in either order.
  const float s = area < 0 ? -1.f : 1.f;
  Shape(box,
        [&](float x, float y) {
          const float e0 = s * ((bx - ax) * (y - ay) - (by - ay) * (x - ax));
          const float e1 = s * ((cx - bx) * (y - by) - (cy - by) * (x - bx));
          const float e2 = s * ((ax - cx) * (y - cy) - (ay - cy) * (x - cx));
          const float d = std::min({SegmentDistance(x, y, ax, ay, bx, by), SegmentDistance(x, y, bx, by, cx, cy),
                                    SegmentDistance(x, y, cx, cy, ax, ay)});
          return (e0 >= 0 && e1 >= 0 && e2 >= 0) ? -d : d;
        },
        [&](float, float) { return c; }, soft);
}

// Subtracting half the thickness from the segment distance gives round ends, so the box grows by
// the same half on every side.
void Raster::Line(float ax, float ay, float bx, float by, float thickness, const Rgba& c, float soft) {
  const float h = thickness * 0.5f;
  Shape({std::min(ax, bx) - h, std::min(ay, by) - h, std::max(ax, bx) + h, std::max(ay, by) + h},
        [&](float x, float y) { return SegmentDistance(x, y, ax, ay, bx, by) - h; },
        [&](float, float) { return c; }, soft);
}

// The radius must not be zero, because its square is divided by.
void Raster::Glow(float cx, float cy, float radius, const Rgba& c, bool additive) {
  const int x0 = Lo(cx - radius, width_), x1 = Hi(cx + radius, width_);
  const int y0 = Lo(cy - radius, height_), y1 = Hi(cy + radius, height_);
  const float inv = 1.f / (radius * radius);
  for (int y = y0; y < y1; ++y) {
    const float dy = y + 0.5f - cy;
    for (int x = x0; x < x1; ++x) {
      const float dx = x + 0.5f - cx;
      const float q = 1.f - (dx * dx + dy * dy) * inv;
      if (q <= 0.f) continue;
      // Cubing makes the light fade smoothly to nothing at the radius, without a visible rim.
      // Halfway out, q = 0.75 and k is about 0.42.
      const float k = q * q * q;
      if (additive) Add(x, y, c, k);
      else Blend(x, y, c, k);
    }
  }
}

Rgba Raster::At(int x, int y) const {
  const float* p = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // A fully clear pixel has no colour to recover, and dividing by its alpha would fail.
  if (p[3] <= 0.f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Averages the stored premultiplied values, so clear pixels lend no colour to their neighbours.
// With factor 2, one opaque red pixel and three clear ones become full red at alpha 0.25. Columns
// and rows left over by the integer division are dropped.
Raster Raster::Downscaled(int factor) const {
  Raster out(width_ / factor, height_ / factor);
  const float inv = 1.f / (factor * factor);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) {
      float s[4] = {0, 0, 0, 0};
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          const float* p = &px_[(static_cast<std::size_t>(y * factor + j) * width_ + x * factor + i) * 4];
          for (int k = 0; k < 4; ++k) s[k] += p[k];
        }
      float* o = &out.px_[(static_cast<std::size_t>(y) * out.width_ + x) * 4];
      for (int k = 0; k < 4; ++k) o[k] = s[k] * inv;
    }
  return out;
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
  // 4x4 Bayer matrix, centred on zero, one step of the 8-bit scale.
  static constexpr float kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
      const float a = Clamp01(px_[i + 3]);
      // The offset runs from -0.47 to 0.47, so whole values stay as they are and fractions become
      // a pattern in place of bands. A flat 100.25 turns into 101 on 4 of every 16 pixels and 100
      // on the rest.
      const float d = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.f - 0.5f;
      for (int k = 0; k < 3; ++k) {
        const float v = a > 0.f ? Clamp01(px_[i + k] / a) : 0.f;
        out[i + k] = static_cast<std::uint8_t>(std::clamp(v * 255.f + d + 0.5f, 0.f, 255.f));
      }
      // Alpha is rounded without the pattern, so opaque areas stay exactly 255.
      out[i + 3] = static_cast<std::uint8_t>(a * 255.f + 0.5f);
    }
  return out;
}

void Raster::Draw(const Raster& other, int ox, int oy) {
  for (int y = 0; y < other.height_; ++y)
    for (int x = 0; x < other.width_; ++x) {
      // At returns the colour with alpha divided out, the same plain form that Glow gives to
      // Blend.
      const Rgba c = other.At(x, y);
      Blend(ox + x, oy + y, c, 1.f);
    }
}
