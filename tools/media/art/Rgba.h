#pragma once
// Colours of the picture builders: linear float channels, premultiplied by alpha where a Raster
// stores them, straight in every argument of the drawing calls.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}
inline Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Multiplies the colour channels (not alpha): below 1 darkens, above 1 lightens.
inline Rgba Shade(const Rgba& c, float f) {
  return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a};
}
// Moves the colour towards its own grey (t < 0 saturates, t > 0 washes out).
inline Rgba Desaturate(const Rgba& c, float t) {
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {Clamp01(c.r + (l - c.r) * t), Clamp01(c.g + (l - c.g) * t), Clamp01(c.b + (l - c.b) * t), c.a};
}
// A colour from hue (0..1), saturation and value.
inline Rgba Hsv(float h, float s, float v, float alpha = 1.f) {
  h = h - std::floor(h);
  const float i = std::floor(h * 6.f), f = h * 6.f - i;
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}
