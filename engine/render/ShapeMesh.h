#pragma once
// Builds the triangles of procedural shapes with anti-aliased edges: a fringe of `aa` units (one
// output pixel) around every edge fades to transparent. Shapes are convex outlines filled from their
// centre, so a linear gradient evaluated at the vertices is exact across each triangle.
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"

namespace engine {

// A flat colour or a linear gradient from `from` to `to` along `angle` degrees (0: left to right,
// 90: bottom to top) across the shape's rectangle.
struct ShapeFill {
  Color from = Color::white;
  Color to = Color::white;
  float angle = 90.f;
  bool gradient = false;

  static ShapeFill Solid(Color c) { return ShapeFill{c, c, 90.f, false}; }
  static ShapeFill Linear(Color from, Color to, float angleDegrees) { return ShapeFill{from, to, angleDegrees, true}; }
};

struct CornerRadii {
  float bottomLeft = 0.f, bottomRight = 0.f, topRight = 0.f, topLeft = 0.f;
  static CornerRadii All(float r) { return CornerRadii{r, r, r, r}; }
};

// `tint` multiplies every vertex colour (the graphic's colour and its canvas groups' alpha).
// `outline` > 0 draws only a ring of that width inside the outline.
void AppendRoundedRect(Mesh& mesh, const RectF& rect, CornerRadii radii, const ShapeFill& fill, Color tint, float aa,
                       float outline = 0.f);
void AppendEllipse(Mesh& mesh, const RectF& rect, const ShapeFill& fill, Color tint, float aa, float outline = 0.f);
void AppendFilledCircle(Mesh& mesh, PointF center, float radius, Color color, float aa);
// A line of `width` through the first `count` points (all when count < 0), with round joins and caps.
void AppendPolyline(Mesh& mesh, std::span<const PointF> points, int count, float width, Color color, float aa);
// A plain rectangle with texture coordinates (v = 0 at the bottom, like the rectangle's y).
void AppendQuad(Mesh& mesh, const RectF& rect, const RectF& uv, Color color);

}  // namespace engine
