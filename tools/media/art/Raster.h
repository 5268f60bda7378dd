#pragma once
// A picture being drawn: float RGBA pixels, premultiplied by alpha, with the few anti-aliased
// primitives the generated art is made of (gradients, signed-distance shapes, filled silhouettes).
// Shapes touch only the pixels of their bounding box, so a full-screen picture of many shapes stays
// cheap. One Raster belongs to one thread.
#include <cstdint>
#include <vector>

#include "tools/media/art/Rgba.h"

struct Box {
  float x0, y0, x1, y1;
};

class Raster {
 public:
  Raster(int width, int height, Rgba fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }

  // Composites a straight colour over the pixel with the given coverage (0..1).
  void Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = c.a * coverage;
    if (a <= 0.f) return;
    float* p = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float k = 1.f - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
  }
  // Adds light (straight colour times coverage) without covering what is below.
  void Add(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float* p = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float a = c.a * coverage;
    p[0] += c.r * a;
    p[1] += c.g * a;
    p[2] += c.b * a;
  }

  // Rows from `top` at y0 to `bottom` at y1 (clamped outside), covering everything.
  void VerticalGradient(const Rgba* colours, const float* positions, int count);

  // A shape given by its signed distance in pixels (negative inside) over its bounding box, with
  // an edge `soft` pixels wide, painted by `paint(x, y)` (straight colour).
  template <class Distance, class Paint>
  void Shape(Box box, Distance distance, Paint paint, float soft = 1.f, bool additive = false) {
    const int x0 = Lo(box.x0 - soft, width_), x1 = Hi(box.x1 + soft, width_);
    const int y0 = Lo(box.y0 - soft, height_), y1 = Hi(box.y1 + soft, height_);
    const float inv = 1.f / soft;
    for (int y = y0; y < y1; ++y) {
      const float py = y + 0.5f;
      for (int x = x0; x < x1; ++x) {
        const float px = x + 0.5f;
        const float d = distance(px, py);
        const float cov = Clamp01(0.5f - d * inv);
        if (cov <= 0.f) continue;
        if (additive) Add(x, y, paint(px, py), cov);
        else Blend(x, y, paint(px, py), cov);
      }
    }
  }

  void Circle(float cx, float cy, float r, const Rgba& c, float soft = 1.f);
  void Ellipse(float cx, float cy, float rx, float ry, const Rgba& c, float soft = 1.f);
  void RoundedRect(Box box, float radius, const Rgba& c, float soft = 1.f);
  // A rounded rectangle shaded from `top` to `bottom`.
  void RoundedRectGradient(Box box, float radius, const Rgba& top, const Rgba& bottom, float soft = 1.f);
  void Ring(float cx, float cy, float r, float thickness, const Rgba& c, float soft = 1.f);
  void Triangle(float ax, float ay, float bx, float by, float cx, float cy, const Rgba& c, float soft = 1.f);
  // A thick line with round ends.
  void Line(float ax, float ay, float bx, float by, float thickness, const Rgba& c, float soft = 1.f);
  // A glow: `c` at the centre fading to nothing at `radius` (smooth falloff), added or blended.
  void Glow(float cx, float cy, float radius, const Rgba& c, bool additive);

  // Fills every column from the silhouette top(x) down to `bottom` (a row), with colours shaded
  // from `upper` at the row `yUpper` to `lower` at the row `yLower`. top() is called once per
  // column; the top edge is anti-aliased.
  template <class Top>
  void Silhouette(Top top, float bottom, const Rgba& upper, float yUpper, const Rgba& lower, float yLower) {
    const int yEnd = Hi(bottom, height_);
    const float span = yLower - yUpper;
    for (int x = 0; x < width_; ++x) {
      const float t = top(x + 0.5f);
      const int yStart = Lo(t - 1.f, height_);
      for (int y = yStart; y < yEnd; ++y) {
        const float cov = Clamp01(y + 1.f - t);
        const float k = span != 0.f ? Clamp01((y + 0.5f - yUpper) / span) : 0.f;
        Blend(x, y, Mix(upper, lower, k), cov);
      }
    }
  }

  // The straight colour of a pixel.
  Rgba At(int x, int y) const;
  // A picture `factor` times smaller in each direction (box filter).
  Raster Downscaled(int factor) const;
  // Straight 8-bit RGBA rows, with a fixed ordered dither so smooth gradients show no bands.
  std::vector<std::uint8_t> ToRgba8() const;
  // Pastes another raster over this one at (x, y) (for contact sheets).
  void Draw(const Raster& other, int x, int y);

  const std::vector<float>& pixels() const { return px_; }
  std::vector<float>& pixels() { return px_; }

 private:
  static int Lo(float v, int limit) { return v < 0 ? 0 : (v > limit ? limit : static_cast<int>(v)); }
  static int Hi(float v, int limit) { return v < 0 ? 0 : (v + 1 > limit ? limit : static_cast<int>(v + 1)); }

  int width_, height_;
  std::vector<float> px_;
};
