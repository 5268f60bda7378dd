// The plain triangle filler the engine drew with before its fast paths, kept unchanged so the
// benchmarks and the tests can hold the fast rasteriser against it (built as it always was).
#pragma GCC optimize("O3")
#include "engine/render/ReferenceRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

using raster::Pack;
using raster::ToInt;
using raster::Unpack;

// One vertex attribute as a plane over the triangle: its value at a point is at0 plus dx and dy
// times the distance from the first vertex.
struct Gradient {
  float at0, dx, dy;  // value at the first vertex and its change per pixel in x and y
};

// Rounds to nearest after clamping. The argument order matters: with 0 first, std::max turns a NaN
// into 0 before the cast.
inline std::uint8_t Clamp8(float v) { return static_cast<std::uint8_t>(std::min(255.f, std::max(0.f, v)) + 0.5f); }

}  // namespace

void ReferenceRasterizer::Draw(const Mesh& mesh, const Texture* texture) {
  if (texture && (texture->width() == 0 || texture->height() == 0)) return;
  const auto& v = mesh.vertices;
  const auto& idx = mesh.indices;
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const auto a = static_cast<std::size_t>(idx[i]), b = static_cast<std::size_t>(idx[i + 1]), c = static_cast<std::size_t>(idx[i + 2]);
    // A negative index has become a huge unsigned number by now, so this one test catches both
    // ends. Only the triangle concerned is dropped.
    if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
    Triangle(v[a], v[b], v[c], texture);
  }
}

// Covers the pixels whose centres lie inside the triangle. The gradients work from the vertices in
// their given order, the edges from a copy sorted by height.
void ReferenceRasterizer::Triangle(const Vertex& p0, const Vertex& p1, const Vertex& p2, const Texture* texture) {
  // Twice the signed area. Its sign cancels out in the plane equations, so both windings are
  // drawn; a sliver near zero would make the divisions blow up.
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (std::abs(area) < 1e-6f) return;
  // Plane equations of each attribute.
  auto plane = [&](float a0, float a1, float a2) {
    const float d1 = a1 - a0, d2 = a2 - a0;
    // With corners (0,0), (10,0), (0,10) and values 0, 100, 50 the area term is 100, so dx = 100 *
    // 10 / 100 = 10 and dy = 50 * 10 / 100 = 5.
    return Gradient{a0, (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area, (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area};
  };
  const Gradient gr = plane(p0.color.r, p1.color.r, p2.color.r);
  const Gradient gg = plane(p0.color.g, p1.color.g, p2.color.g);
  const Gradient gb = plane(p0.color.b, p1.color.b, p2.color.b);
  const Gradient ga = plane(p0.color.a, p1.color.a, p2.color.a);
  const Gradient gu = plane(p0.u, p1.u, p2.u);
  const Gradient gv = plane(p0.v, p1.v, p2.v);
  const bool flat = gr.dx == 0.f && gr.dy == 0.f && gg.dx == 0.f && gg.dy == 0.f && gb.dx == 0.f && gb.dy == 0.f &&
                    ga.dx == 0.f && ga.dy == 0.f;

  // Alpha must be constant as well as full, because the opaque paths write 255 without looking at
  // it again. 254.5 is where rounding reaches 255.
  const bool opaque = ga.dx == 0.f && ga.dy == 0.f && ga.at0 >= 254.5f;
  const std::uint32_t solid = Pack(Color32{Clamp8(gr.at0), Clamp8(gg.at0), Clamp8(gb.at0), 255});
  // The colour may still change from row to row, as in a vertical gradient, but each row is a
  // single fill.
  const bool rowFlat = gr.dx == 0.f && gg.dx == 0.f && gb.dx == 0.f;

  const Vertex* s[3] = {&p0, &p1, &p2};
  // After sorting, s[0] to s[2] is the long edge that spans the full height; the other side bends
  // at s[1].
  std::sort(s, s + 3, [](const Vertex* a, const Vertex* b) { return a->y < b->y; });
  // A row counts when its centre is at or below the top and above the bottom: y from 2.3 to 5.5
  // gives rows 2 to 4. Columns follow the same half-open rule, so triangles sharing an edge do not
  // both blend a pixel on it.
  const int yStart = ToInt(std::ceil(s[0]->y - 0.5f), clipY0_, clipY1_);
  const int yEnd = ToInt(std::ceil(s[2]->y - 0.5f), clipY0_, clipY1_);
  if (yStart >= yEnd) return;

  const int texW = texture ? texture->width() : 0, texH = texture ? texture->height() : 0;
  const Color32* tex = texture ? texture->TopDown() : nullptr;
  // Texels per pixel: close to one means the texture is drawn at its size (text), so the nearest
  // texel is exact; otherwise sample between texels.
  const bool nearest = texture && std::abs(std::abs(gu.dx * texW) - 1.f) < 0.02f && std::abs(gu.dy) < 1e-4f &&
                       std::abs(std::abs(gv.dy * texH) - 1.f) < 0.02f && std::abs(gv.dx) < 1e-4f;

  auto edgeX = [](const Vertex* a, const Vertex* b, float y) {
    // A level edge has no slope to divide by.
    if (b->y == a->y) return a->x;
    return a->x + (b->x - a->x) * (y - a->y) / (b->y - a->y);
  };

  for (int y = yStart; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float xa = edgeX(s[0], s[2], yc);
    float xb = yc < s[1]->y ? edgeX(s[0], s[1], yc) : edgeX(s[1], s[2], yc);
    // The bend at s[1] can lie on either side of the long edge.
    if (xa > xb) std::swap(xa, xb);
    const int xStart = ToInt(std::ceil(xa - 0.5f), clipX0_, clipX1_);
    const int xEnd = ToInt(std::ceil(xb - 0.5f), clipX0_, clipX1_);
    if (xStart >= xEnd) continue;
    // Attributes are worked out afresh at the centre of the first visible pixel of each row, so
    // clipping does not shift them and stepping errors do not build up from row to row.
    const float dx0 = static_cast<float>(xStart) + 0.5f - p0.x, dy0 = yc - p0.y;
    float r = gr.at0 + gr.dx * dx0 + gr.dy * dy0;
    float g = gg.at0 + gg.dx * dx0 + gg.dy * dy0;
    float b = gb.at0 + gb.dx * dx0 + gb.dy * dy0;
    float a = ga.at0 + ga.dx * dx0 + ga.dy * dy0;
    float u = gu.at0 + gu.dx * dx0 + gu.dy * dy0;
    float v = gv.at0 + gv.dx * dx0 + gv.dy * dy0;
    std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    // The common cases first: opaque plain colour, opaque gradient.
    if (!tex && opaque) {
      if (flat) {
        std::fill(row + xStart, row + xEnd, solid);
      } else if (rowFlat) {
        std::fill(row + xStart, row + xEnd, Pack(Color32{Clamp8(r), Clamp8(g), Clamp8(b), 255}));
      } else {
        for (int x = xStart; x < xEnd; ++x) {
          row[x] = Pack(Color32{Clamp8(r), Clamp8(g), Clamp8(b), 255});
          r += gr.dx;
          g += gg.dx;
          b += gb.dx;
        }
      }
      continue;
    }
    if (!tex && flat) {
      // Translucent plain colour: one blend factor for the whole span.
      const float t = a / 255.f, inv = 1.f - t;
      // The source share is the same for the whole span, so only the destination varies. Alpha is
      // not scaled by t: 128 over an opaque 255 gives 128 + 127 = 255.
      const float cr = r * t, cg = g * t, cb = b * t, ca = a;
      for (int x = xStart; x < xEnd; ++x) {
        Color32 d = Unpack(row[x]);
        d.r = Clamp8(cr + d.r * inv);
        d.g = Clamp8(cg + d.g * inv);
        d.b = Clamp8(cb + d.b * inv);
        d.a = Clamp8(ca + d.a * inv);
        row[x] = Pack(d);
      }
      continue;
    }
    // What is left is textured triangles and gradients with translucent parts, handled pixel by
    // pixel.
    for (int x = xStart; x < xEnd; ++x) {
      float sr = r, sg = g, sb = b, sa = a;
      if (tex) {
        float tr, tg, tb, ta;
        if (nearest) {
          // The upper limit matters at u = 1, which would otherwise land one texel past the row.
          const int tx = ToInt(u * texW, 0, texW - 1);
          const int ty = ToInt(v * texH, 0, texH - 1);
          const Color32 t = tex[static_cast<std::ptrdiff_t>(ty) * texW + tx];
          tr = t.r; tg = t.g; tb = t.b; ta = t.a;
        } else {
          // Texel centres sit at half positions: in a texture 4 wide, u = 0.5 gives 1.5, an equal
          // mix of texels 1 and 2.
          float fx = u * texW - 0.5f, fy = v * texH - 0.5f;
          // Written so that a NaN fails the comparison and becomes 0 before the cast to int.
          fx = fx >= 0.f ? std::min(fx, static_cast<float>(texW - 1)) : 0.f;
          fy = fy >= 0.f ? std::min(fy, static_cast<float>(texH - 1)) : 0.f;
          const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
          // At the last column or row the neighbour is the texel itself, so the edge colour is
          // held.
          const int x1 = std::min(x0 + 1, texW - 1), y1 = std::min(y0 + 1, texH - 1);
          const float wx = fx - x0, wy = fy - y0;
          const Color32 c00 = tex[y0 * texW + x0], c10 = tex[y0 * texW + x1];
          const Color32 c01 = tex[y1 * texW + x0], c11 = tex[y1 * texW + x1];
          auto mix = [&](float q00, float q10, float q01, float q11) {
            return (q00 * (1 - wx) + q10 * wx) * (1 - wy) + (q01 * (1 - wx) + q11 * wx) * wy;
          };
          tr = mix(c00.r, c10.r, c01.r, c11.r);
          tg = mix(c00.g, c10.g, c01.g, c11.g);
          tb = mix(c00.b, c10.b, c01.b, c11.b);
          ta = mix(c00.a, c10.a, c01.a, c11.a);
        }
        constexpr float k = 1.f / 255.f;
        // The texel acts as a factor from 0 to 1 on the vertex colour: white leaves it as it is,
        // black gives black.
        sr *= tr * k;
        sg *= tg * k;
        sb *= tb * k;
        sa *= ta * k;
      }
      // Nearly full alpha overwrites without reading the pixel; at 0.5 or below the pixel is left
      // untouched.
      if (sa >= 254.5f) {
        row[x] = Pack(Color32{Clamp8(sr), Clamp8(sg), Clamp8(sb), 255});
      } else if (sa > 0.5f) {
        Color32 d = Unpack(row[x]);
        const float t = sa / 255.f, inv = 1.f - t;
        d.r = Clamp8(sr * t + d.r * inv);
        d.g = Clamp8(sg * t + d.g * inv);
        d.b = Clamp8(sb * t + d.b * inv);
        d.a = Clamp8(sa + d.a * inv);
        row[x] = Pack(d);
      }
      if (!flat) {
        r += gr.dx;
        g += gg.dx;
        b += gb.dx;
        a += ga.dx;
      }
      u += gu.dx;
      v += gv.dx;
    }
  }
}

}  // namespace engine
