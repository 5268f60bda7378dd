/*
 * Turns rounded rectangles, ellipses, circles and polylines into triangles appended to a Mesh.
 * Rounded rectangles and ellipses share one path: an outline function makes a counter-clockwise
 * loop of points, VertexNormals finds how to offset each point, and FillOutline or RingOutline
 * adds the vertices around the edge, coloured by a Shader. FillOutline leaves the interior to
 * ZigzagFill. A circle is drawn as an ellipse, while a polyline is made of separate quads with a
 * circle on each point.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Colours a vertex from its position alone. It refers to the caller's ShapeFill, so it must not
// outlive it.
struct Shader {
  const ShapeFill& fill;
  Color tint;
  // Only x is used, and it is a distance along `dir`, not a position: where the gradient starts.
  PointF origin;
  PointF dir;
  float length;

  Shader(const ShapeFill& f, Color t, const RectF& r) : fill(f), tint(t) {
    const float a = f.angle * kPi / 180.f;
    dir = PointF{std::cos(a), std::sin(a)};
    // Project the rectangle's corners on the direction: the gradient spans them.
    const float xs[2] = {r.x, r.xMax()}, ys[2] = {r.y, r.yMax()};
    float lo = 1e30f, hi = -1e30f;
    for (float x : xs)
      for (float y : ys) {
        const float d = x * dir.x + y * dir.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
    origin = PointF{lo, 0.f};
    // At 90 degrees, a rectangle with y from 10 to 50 gets origin.x 10 and length 40, so a point
    // at y = 20 lies a quarter of the way. The floor keeps At from dividing by zero.
    length = std::max(1e-4f, hi - lo);
  }
  Color32 At(PointF p, float alpha = 1.f) const {
    Color c = fill.from;
    // Fringe vertices lie slightly outside the rectangle, so the factor can fall a little below 0
    // or above 1.
    if (fill.gradient) c = Color::Lerp(fill.from, fill.to, ((p.x * dir.x + p.y * dir.y) - origin.x) / length);
    c = c * tint;
    c.a *= alpha;
    return c.ToColor32();
  }
};

// Segments per quarter turn. Growing with the square root of the radius in output pixels keeps the
// chords within about an eighth of a pixel of the arc, until the cap of 24 is reached at a radius
// of 225 pixels. A radius of 20 pixels gives 1.6 * 4.47 = 7.2, so 8 segments.
int Segments(float radius, float aa) {
  const float pixels = std::clamp(radius / std::max(aa, 1e-4f), 0.f, 1e6f);
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(pixels) * 1.6f)), 2, 24);
}

// Counter-clockwise outline of a rounded rectangle.
std::vector<PointF> RoundedOutline(const RectF& r, CornerRadii radii, float aa) {
  // No radius may exceed half the shorter side, or neighbouring arcs would cross: an 80 by 20
  // rectangle allows at most 10.
  const float maxR = std::min(r.width, r.height) * 0.5f;
  const float rs[4] = {std::clamp(radii.bottomLeft, 0.f, maxR), std::clamp(radii.bottomRight, 0.f, maxR),
                       std::clamp(radii.topRight, 0.f, maxR), std::clamp(radii.topLeft, 0.f, maxR)};
  const PointF centres[4] = {{r.x + rs[0], r.y + rs[0]},
                             {r.xMax() - rs[1], r.y + rs[1]},
                             {r.xMax() - rs[2], r.yMax() - rs[2]},
                             {r.x + rs[3], r.yMax() - rs[3]}};
  // Start angles in the order of `centres`. Each arc turns 90 degrees counter-clockwise; the
  // bottom-left one goes from the left edge (180) to the bottom edge (270).
  const float start[4] = {kPi, 1.5f * kPi, 0.f, 0.5f * kPi};
  std::vector<PointF> pts;
  for (int c = 0; c < 4; ++c) {
    if (rs[c] <= 0.f) {
      // With no radius the centre is the corner itself.
      pts.push_back(centres[c]);
      continue;
    }
    const int n = Segments(rs[c], aa);
    for (int i = 0; i <= n; ++i) {
      const float a = start[c] + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(n);
      pts.push_back(PointF{centres[c].x + std::cos(a) * rs[c], centres[c].y + std::sin(a) * rs[c]});
    }
  }
  // Where two corners meet (a pill's radius is half its height) their end points coincide; a repeated
  // point gives the fill zero-height triangles across the whole shape, which show as a seam.
  std::vector<PointF> unique;
  unique.reserve(pts.size());
  auto same = [](PointF a, PointF b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
  for (const PointF& p : pts)
    if (unique.empty() || !same(unique.back(), p)) unique.push_back(p);
  while (unique.size() > 1 && same(unique.front(), unique.back())) unique.pop_back();
  return unique;
}

std::vector<PointF> EllipseOutline(const RectF& r, float aa) {
  const PointF c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  const float rx = r.width * 0.5f, ry = r.height * 0.5f;
  // Segments counts a quarter turn, hence the 4; the longer half-axis decides. The last point
  // stops short of the first, since users of the outline close the loop themselves.
  const int n = Segments(std::max(rx, ry), aa) * 4;
  std::vector<PointF> pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back(PointF{c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  return pts;
}

// Outward normals at each vertex of a counter-clockwise outline, scaled so that offsetting by them
// moves each edge by one unit (miter, limited).
std::vector<PointF> VertexNormals(const std::vector<PointF>& pts) {
  const std::size_t n = pts.size();
  std::vector<PointF> normals(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PointF& prev = pts[(i + n - 1) % n];
    const PointF& cur = pts[i];
    const PointF& next = pts[(i + 1) % n];
    auto edgeNormal = [](PointF a, PointF b) {
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float len = std::sqrt(dx * dx + dy * dy);
      // The right-hand side of the direction of travel, which is outside on a counter-clockwise
      // loop with y up: a bottom edge going right, (1, 0), gives (0, -1).
      return len > 1e-6f ? PointF{dy / len, -dx / len} : PointF{0.f, 0.f};
    };
    PointF n0 = edgeNormal(prev, cur), n1 = edgeNormal(cur, next);
    // An edge too short to have a direction borrows its neighbour's normal.
    if (n0.x == 0.f && n0.y == 0.f) n0 = n1;
    if (n1.x == 0.f && n1.y == 0.f) n1 = n0;
    PointF m{n0.x + n1.x, n0.y + n1.y};
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    // The two normals cancel where the outline doubles back, leaving no mean direction to scale.
    if (len < 1e-6f) {
      normals[i] = n1;
      continue;
    }
    m = PointF{m.x / len, m.y / len};
    // At a square corner the cosine is 0.707, so the normal is 1.414 long and both edges move by
    // one unit. The 0.25 limits a sharp corner's spike to 4 units.
    const float cosHalf = std::max(0.25f, m.x * n1.x + m.y * n1.y);
    normals[i] = PointF{m.x / cosHalf, m.y / cosHalf};
  }
  return normals;
}

// Triangulates a convex polygon (vertex indices in order) as a zigzag between its two sides from
// the highest to the lowest vertex, so each row of pixels crosses about two triangles (a fan from
// the centre would cross many).
void ZigzagFill(Mesh& mesh, const std::vector<int>& ring) {
  const int n = static_cast<int>(ring.size());
  if (n < 3) return;
  // `k` may be negative, as vb below runs backwards past 0, and % keeps the sign in C++; adding n
  // brings it back into 0..n - 1.
  auto y = [&](int k) { return mesh.vertices[static_cast<std::size_t>(ring[static_cast<std::size_t>((k % n + n) % n)])].y; };
  int top = 0, bottom = 0;
  for (int k = 1; k < n; ++k) {
    if (y(k) > y(top)) top = k;
    if (y(k) < y(bottom)) bottom = k;
  }
  auto at = [&](int k) { return ring[static_cast<std::size_t>((k % n + n) % n)]; };
  const int lenA = ((bottom - top) % n + n) % n;  // steps forward from top to bottom
  const int lenB = n - lenA;                       // steps backward
  int a = 0, b = 0;
  while (a < lenA || b < lenB) {
    const int va = top + a, vb = top - b;
    // Moves down the side whose next vertex is higher, or the one side that is left. The n steps
    // include a first and a last one that repeat an index and so cover nothing, which leaves n - 2
    // triangles for the polygon.
    const bool stepA = b >= lenB || (a < lenA && y(va + 1) >= y(vb - 1));
    if (stepA) {
      mesh.AddTriangle(at(va), at(vb), at(va + 1));
      ++a;
    } else {
      mesh.AddTriangle(at(va), at(vb), at(vb - 1));
      ++b;
    }
  }
}

void FillOutline(Mesh& mesh, const std::vector<PointF>& pts, const Shader& shade, float aa) {
  const std::size_t n = pts.size();
  if (n < 3) return;
  const auto normals = VertexNormals(pts);
  // The fringe straddles the true edge: with aa = 1, an edge at x = 10 fades from 9.5 to 10.5.
  const float h = aa * 0.5f;
  const int first = static_cast<int>(mesh.vertices.size());
  std::vector<int> inner;
  inner.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PointF in{pts[i].x - normals[i].x * h, pts[i].y - normals[i].y * h};
    const PointF out{pts[i].x + normals[i].x * h, pts[i].y + normals[i].y * h};
    // Inner and outer vertices alternate, so point i owns first + 2i and first + 2i + 1; the
    // fringe quads below count on this.
    inner.push_back(mesh.AddVertex(in.x, in.y, shade.At(in)));
    mesh.AddVertex(out.x, out.y, shade.At(out, 0.f));
  }
  ZigzagFill(mesh, inner);
  for (std::size_t i = 0; i < n; ++i) {
    const int a = first + static_cast<int>(i) * 2;
    // The remainder joins the last point to the first and closes the fringe.
    const int b = first + static_cast<int>((i + 1) % n) * 2;
    mesh.AddQuad(a, a + 1, b + 1, b);
  }
}

// A ring between an outline and the same outline moved inwards by `width`.
void RingOutline(Mesh& mesh, const std::vector<PointF>& pts, const Shader& shade, float aa, float width) {
  const std::size_t n = pts.size();
  if (n < 3) return;
  const auto normals = VertexNormals(pts);
  const float h = aa * 0.5f;
  const int first = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Offsets along the outward normal. With width 3 and aa 1 they are 0.5, -0.5, -2.5 and -3.5:
    // fade in, solid band, fade out.
    const float offs[4] = {h, -h, -(width - h), -(width + h)};
    const float alpha[4] = {0.f, 1.f, 1.f, 0.f};
    for (int k = 0; k < 4; ++k) {
      const PointF p{pts[i].x + normals[i].x * offs[k], pts[i].y + normals[i].y * offs[k]};
      mesh.AddVertex(p.x, p.y, shade.At(p, alpha[k]));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int a = first + static_cast<int>(i) * 4;
    const int b = first + static_cast<int>((i + 1) % n) * 4;
    for (int k = 0; k < 3; ++k) mesh.AddQuad(a + k, a + k + 1, b + k + 1, b + k);
  }
}

}  // namespace

void AppendRoundedRect(Mesh& mesh, const RectF& rect, CornerRadii radii, const ShapeFill& fill, Color tint, float aa,
                       float outline) {
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  const Shader shade(fill, tint, rect);
  const auto pts = RoundedOutline(rect, radii, aa);
  // A ring wider than half the shorter side would pass the middle and turn inside out, so an
  // outline of 15 on an 80 by 20 rectangle is cut to 10.
  if (outline > 0.f) RingOutline(mesh, pts, shade, aa, std::min(outline, std::min(rect.width, rect.height) * 0.5f));
  else FillOutline(mesh, pts, shade, aa);
}

void AppendEllipse(Mesh& mesh, const RectF& rect, const ShapeFill& fill, Color tint, float aa, float outline) {
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  const Shader shade(fill, tint, rect);
  const auto pts = EllipseOutline(rect, aa);
  if (outline > 0.f) RingOutline(mesh, pts, shade, aa, std::min(outline, std::min(rect.width, rect.height) * 0.5f));
  else FillOutline(mesh, pts, shade, aa);
}

void AppendFilledCircle(Mesh& mesh, PointF center, float radius, Color color, float aa) {
  if (radius <= 0.f) return;
  AppendEllipse(mesh, RectF{center.x - radius, center.y - radius, radius * 2.f, radius * 2.f}, ShapeFill::Solid(color),
                Color::white, aa);
}

void AppendPolyline(Mesh& mesh, std::span<const PointF> points, int count, float width, Color color, float aa) {
  // With 4 points, a count of -1 or 10 draws all 4, and 0 draws nothing.
  const std::size_t n = count < 0 ? points.size() : std::min(points.size(), static_cast<std::size_t>(count));
  if (n == 0 || width <= 0.f) return;
  const float half = width * 0.5f;
  const float h = aa * 0.5f;
  const Color32 solid = color.ToColor32();
  // Same colour with zero alpha, so the fringe changes only in opacity and not in hue.
  Color32 faded = solid;
  faded.a = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const PointF a = points[i], b = points[i + 1];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Repeated points give no direction for a quad. The circles below still mark them, so a single
    // point becomes a dot.
    if (len < 1e-6f) continue;
    const PointF nrm{-dy / len, dx / len};
    // Across the line, for width 4 and aa 1: 2.5, 1.5, -1.5 and -2.5.
    const float offs[4] = {half + h, half - h, -(half - h), -(half + h)};
    const int first = static_cast<int>(mesh.vertices.size());
    // Four vertices at a, then four at b, so each one's partner is 4 further on.
    for (const PointF& p : {a, b}) {
      for (int k = 0; k < 4; ++k) {
        mesh.AddVertex(p.x + nrm.x * offs[k], p.y + nrm.y * offs[k], (k == 0 || k == 3) ? faded : solid);
      }
    }
    for (int k = 0; k < 3; ++k) mesh.AddQuad(first + k, first + k + 1, first + 4 + k + 1, first + 4 + k);
  }
  // Round joins and caps.
  for (std::size_t i = 0; i < n; ++i) AppendFilledCircle(mesh, points[i], half, color, aa);
}

void AppendQuad(Mesh& mesh, const RectF& r, const RectF& uv, Color color) {
  const Color32 c = color.ToColor32();
  // No fringe is added here. With one colour and edges along the axes, SoftwareRasterizer::AsRect
  // can take the two triangles as one rectangle.
  const int a = mesh.AddVertex(r.x, r.y, c, uv.x, uv.y);
  mesh.AddVertex(r.xMax(), r.y, c, uv.xMax(), uv.y);
  mesh.AddVertex(r.xMax(), r.yMax(), c, uv.xMax(), uv.yMax());
  mesh.AddVertex(r.x, r.yMax(), c, uv.x, uv.yMax());
  mesh.AddQuad(a, a + 1, a + 2, a + 3);
}

}  // namespace engine
