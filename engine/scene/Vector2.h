/*
 * Small value type whose arithmetic works per component and returns new values; only the compound
 * assignments change the object.
 */
#pragma once
// A 2D vector of world (canvas) units: positions, sizes, anchors, pivots and scales of rectangles.
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 half() { return {0.5f, 0.5f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not checked for: the components become infinite or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  // Compares exactly, with no tolerance, so computed values that differ by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;

  // Component-wise product and quotient (scales, anchors times sizes).
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped: from {0, 0} to {10, 0}, 1.5 gives {15, 0}.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; compare it with a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // Very short vectors give zero instead of a division by almost nothing. {3, 4} has length 5
    // and gives {0.6, 0.8}.
    return m > 1e-6f ? *this / m : Vector2{};
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
