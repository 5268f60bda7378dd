// The inner loops of the rasteriser are the software backend's whole cost; let the compiler vectorise them.
#pragma GCC optimize("O3")
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace engine {
namespace {

using raster::Pack;
using raster::ToInt;
using raster::Unpack;

struct Gradient {
  float at0, dx, dy;  // value at the first vertex and its change per pixel in x and y
};

constexpr float kInv255 = 1.f / 255.f;

inline std::uint8_t Clamp8(float v) { return static_cast<std::uint8_t>(std::min(255.f, std::max(0.f, v)) + 0.5f); }

// x / 255 rounded, for 0 <= x <= 255 * 255 * 2.
inline int Div255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }
inline int Mul255(int a, int b) { return Div255(a * b); }

// A straight colour of alpha 1..254 ready to be laid over many pixels: its channels times its
// alpha (alpha itself times 255), plus the rounding half, two channels to a word.
// Exact for alpha 0 and 255 too (the pixel kept, the colour written), so callers need no branch.
struct Overlay {
  std::uint32_t rb = 128 | (128u << 16), ag = 128 | (128u << 16), inv = 255;
  Overlay() = default;
  Overlay(int r, int g, int b, int a)
      : rb(static_cast<std::uint32_t>(r * a + 128) | (static_cast<std::uint32_t>(b * a + 128) << 16)),
        ag(static_cast<std::uint32_t>(g * a + 128) | (static_cast<std::uint32_t>(255 * a + 128) << 16)),
        inv(static_cast<std::uint32_t>(255 - a)) {}
  // Lays the colour over `dst`, two channels per multiply and no branch, so runs of it
  // vectorise. Each 16-bit lane holds at most 255 * 255 + 128 before the division by 255.
  std::uint32_t On(std::uint32_t dst) const {
    std::uint32_t lo = (dst & 0xFF00FFu) * inv + rb;
    lo = ((lo + ((lo >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t hi = ((dst >> 8) & 0xFF00FFu) * inv + ag;
    hi = (hi + ((hi >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return lo | hi;
  }
};

// The row kernels below are where the pixels are made; on x86-64 each is built twice, for the
// baseline vector unit and for AVX2 (whose 32-bit multiplies they need to run wide), and the
// better one for the machine is picked once at start. Sanitizer builds keep the one plain build.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LORVANE_PLAIN_KERNELS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LORVANE_PLAIN_KERNELS 1
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(LORVANE_PLAIN_KERNELS)
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define ROW_KERNEL
#endif

// One colour laid over a run of pixels.
ROW_KERNEL void OverRun(std::uint32_t* from, std::uint32_t* to, Overlay o) {
  for (std::uint32_t* p = from; p != to; ++p) *p = o.On(*p);
}

// Texels of straight alpha laid over a run of pixels. The overlay of a texel is exact for alpha 0
// and 255 as well, so no pixel branches and the run vectorises.
ROW_KERNEL void BlendRun(std::uint32_t* __restrict out, const std::uint32_t* __restrict src, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t t = src[k];
    out[k] = Overlay(static_cast<int>(t & 0xFF), static_cast<int>((t >> 8) & 0xFF), static_cast<int>((t >> 16) & 0xFF),
                     static_cast<int>(t >> 24))
                 .On(out[k]);
  }
}

// The same with every texel multiplied by a tint first.
ROW_KERNEL void TintRun(std::uint32_t* __restrict out, const std::uint32_t* __restrict src, std::size_t n, Color32 tint) {
  const int tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t t = src[k];
    out[k] = Overlay(Mul255(static_cast<int>(t & 0xFF), tr), Mul255(static_cast<int>((t >> 8) & 0xFF), tg),
                     Mul255(static_cast<int>((t >> 16) & 0xFF), tb), Mul255(static_cast<int>(t >> 24), ta))
                 .On(out[k]);
  }
}

// p + (q - p) * w / 256 rounded, on all four channels at once (w in 0..256; w = 0 gives p).
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  const std::uint32_t iw = 256 - w;
  const std::uint32_t rb = (((p & 0xFF00FFu) * iw + (q & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((p >> 8) & 0xFF00FFu) * iw + ((q >> 8) & 0xFF00FFu) * w + 0x800080u) & 0xFF00FF00u;
  return rb | ag;
}

// Two texel rows mixed by `w` (0..256 toward b), as the first step of a bilinear row.
ROW_KERNEL void LerpRun(std::uint32_t* __restrict out, const std::uint32_t* a, const std::uint32_t* b, std::size_t n, std::uint32_t w) {
  for (std::size_t k = 0; k < n; ++k) out[k] = Lerp(a[k], b[k], w);
}

// Whether `texelsPerPixel` is one texel a pixel, give or take a little: the texture is drawn at its
// size (a label's glyphs) and the nearest texel is exact.
inline bool OneToOne(float texelsPerPixel) { return std::abs(std::abs(texelsPerPixel) - 1.f) < 0.02f; }

}  // namespace

bool SoftwareRasterizer::AsRect(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Rect& out) {
  const std::uint32_t colour = Pack(a.color);
  if (Pack(b.color) != colour || Pack(c.color) != colour || Pack(d.color) != colour) return false;
  // a and c are opposite corners, b and d the other two (in either order).
  if (!(a.x != c.x && a.y != c.y)) return false;
  auto at = [](const Vertex& p, float x, float y) { return p.x == x && p.y == y; };
  const Vertex* e = nullptr;  // the corner (a.x, c.y)
  const Vertex* f = nullptr;  // the corner (c.x, a.y)
  if (at(b, a.x, c.y) && at(d, c.x, a.y)) {
    e = &b;
    f = &d;
  } else if (at(d, a.x, c.y) && at(b, c.x, a.y)) {
    e = &d;
    f = &b;
  } else {
    return false;
  }
  // The texture runs along the edges: u changes with x only, v with y only.
  if (e->u != a.u || e->v != c.v || f->u != c.u || f->v != a.v) return false;
  const bool aLeft = a.x < c.x, aTop = a.y < c.y;
  out.left = aLeft ? a.x : c.x;
  out.right = aLeft ? c.x : a.x;
  out.uLeft = aLeft ? a.u : c.u;
  out.uRight = aLeft ? c.u : a.u;
  out.top = aTop ? a.y : c.y;
  out.bottom = aTop ? c.y : a.y;
  out.vTop = aTop ? a.v : c.v;
  out.vBottom = aTop ? c.v : a.v;
  out.color = a.color;
  return true;
}

void SoftwareRasterizer::Draw(const Mesh& mesh, const Texture* texture) {
  if (texture && (texture->width() == 0 || texture->height() == 0)) return;
  const auto& v = mesh.vertices;
  const auto& idx = mesh.indices;
  const std::size_t count = v.size();
  std::size_t i = 0;
  while (i + 2 < idx.size()) {
    const auto a = static_cast<std::size_t>(idx[i]), b = static_cast<std::size_t>(idx[i + 1]), c = static_cast<std::size_t>(idx[i + 2]);
    if (a >= count || b >= count || c >= count) {
      i += 3;
      continue;
    }
    // Two triangles a-b-c, a-c-d as Mesh::AddQuad makes them.
    if (i + 5 < idx.size() && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2]) {
      const auto d = static_cast<std::size_t>(idx[i + 5]);
      Rect r;
      if (d < count && AsRect(v[a], v[b], v[c], v[d], r)) {
        if (texture) TextureRect(r, *texture);
        else FillRect(r);
        i += 6;
        continue;
      }
    }
    Triangle(v[a], v[b], v[c], texture);
    i += 3;
  }
}

bool SoftwareRasterizer::Opaque(const Texture& texture) {
  if (opaque_.size() > 4096) opaque_.clear();  // labels make new textures as their texts change
  auto [it, added] = opaque_.try_emplace(texture.id());
  if (added || it->second.version != texture.version()) {
    const Color32* p = texture.TopDown();
    it->second = {texture.version(), std::all_of(p, p + static_cast<std::ptrdiff_t>(texture.width()) * texture.height(),
                                                 [](const Color32& c) { return c.a == 255; })};
  }
  return it->second.opaque;
}

void SoftwareRasterizer::FillRect(const Rect& r) {
  // Pixels whose centres lie inside, as the triangle filler counts them.
  const int x0 = ToInt(std::ceil(r.left - 0.5f), clipX0_, clipX1_), x1 = ToInt(std::ceil(r.right - 0.5f), clipX0_, clipX1_);
  const int y0 = ToInt(std::ceil(r.top - 0.5f), clipY0_, clipY1_), y1 = ToInt(std::ceil(r.bottom - 0.5f), clipY0_, clipY1_);
  if (x0 >= x1 || y0 >= y1 || r.color.a == 0) return;
  const Color32 c = r.color;
  const Overlay over(c.r, c.g, c.b, c.a);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    if (c.a == 255) std::fill(row + x0, row + x1, Pack(c));
    else OverRun(row + x0, row + x1, over);
  }
}

void SoftwareRasterizer::Clear(Color32 color) {
  RasterTarget::Clear(color);
  // A new frame: pictures the last frame did not draw are let go.
  std::erase_if(resampled_, [](const Resampled& r) { return !r.used; });
  for (Resampled& r : resampled_) r.used = false;
}

void SoftwareRasterizer::TextureRect(const Rect& r, const Texture& texture) {
  const int x0 = ToInt(std::ceil(r.left - 0.5f), clipX0_, clipX1_), x1 = ToInt(std::ceil(r.right - 0.5f), clipX0_, clipX1_);
  const int y0 = ToInt(std::ceil(r.top - 0.5f), clipY0_, clipY1_), y1 = ToInt(std::ceil(r.bottom - 0.5f), clipY0_, clipY1_);
  if (x0 >= x1 || y0 >= y1 || r.color.a == 0) return;
  const int texW = texture.width(), texH = texture.height();
  std::uint32_t const* tex = reinterpret_cast<const std::uint32_t*>(texture.TopDown());
  const float du = (r.uRight - r.uLeft) / (r.right - r.left);
  const float dv = (r.vBottom - r.vTop) / (r.bottom - r.top);
  const bool nearest = OneToOne(du * static_cast<float>(texW)) && OneToOne(dv * static_cast<float>(texH));

  const Color32 tint = r.color;
  const bool white = Pack(tint) == 0xFFFFFFFFu;
  const bool opaque = white && Opaque(texture);
  const auto columns = static_cast<std::size_t>(x1 - x0);
  // Tints and lays a run of texels over the pixels of a row.
  auto lay = [&](std::uint32_t* out, const std::uint32_t* src) {
    if (opaque) std::memcpy(out, src, columns * 4);
    else if (white) BlendRun(out, src, columns);
    else TintRun(out, src, columns, tint);
  };

  if (nearest) {
    col0_.resize(columns);
    for (int x = x0; x < x1; ++x) {
      const float u = r.uLeft + (static_cast<float>(x) + 0.5f - r.left) * du;
      col0_[static_cast<std::size_t>(x - x0)] = ToInt(u * static_cast<float>(texW), 0, texW - 1);
    }
    // Texel columns one after another (a glyph run, or a picture at its size): rows are read straight.
    bool contiguous = true;
    for (std::size_t k = 1; contiguous && k < columns; ++k) contiguous = col0_[k] == col0_[k - 1] + 1;
    if (!contiguous) row_.resize(columns);
    for (int y = y0; y < y1; ++y) {
      const float v = r.vTop + (static_cast<float>(y) + 0.5f - r.top) * dv;
      const std::uint32_t* texRow = tex + static_cast<std::ptrdiff_t>(ToInt(v * static_cast<float>(texH), 0, texH - 1)) * texW;
      std::uint32_t* out = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x0;
      if (contiguous) {
        lay(out, texRow + col0_[0]);
        continue;
      }
      for (std::size_t k = 0; k < columns; ++k) row_[k] = texRow[col0_[k]];
      lay(out, row_.data());
    }
    return;
  }

  if (const Resampled* kept = Kept(r, texture)) {
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* src = kept->texels.data() + static_cast<std::ptrdiff_t>(y - kept->y0) * kept->width + (x0 - kept->x0);
      lay(pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x0, src);
    }
    return;
  }
  row_.resize(columns);
  Filter(r, texture, x0, x1, y0, y1, [this](int) { return row_.data(); },
         [&](int y, const std::uint32_t* texels) { lay(pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x0, texels); });
}

const SoftwareRasterizer::Resampled* SoftwareRasterizer::Kept(const Rect& r, const Texture& texture) {
  auto samePlace = [&r](const Rect& o) {
    return o.left == r.left && o.right == r.right && o.top == r.top && o.bottom == r.bottom && o.uLeft == r.uLeft &&
           o.uRight == r.uRight && o.vTop == r.vTop && o.vBottom == r.vBottom;
  };
  std::size_t keptPixels = 0;
  Resampled* found = nullptr;
  for (Resampled& kept : resampled_) {
    if (kept.id == texture.id() && kept.version == texture.version() && samePlace(kept.rect)) found = &kept;
    keptPixels += kept.texels.size();
  }
  if (!found) {
    // Seen once: kept only if the next frame draws it here again.
    if (resampled_.size() < kMaxPlacements) resampled_.push_back(Resampled{texture.id(), texture.version(), r, 0, 0, 0, {}, true});
    return nullptr;
  }
  found->used = true;
  if (!found->texels.empty()) return found;

  // The pixels of the rectangle inside the buffer, whatever the clip: the same placement is drawn
  // under other clips too (a list scrolled inside its mask).
  const int x0 = ToInt(std::ceil(r.left - 0.5f), 0, width_), x1 = ToInt(std::ceil(r.right - 0.5f), 0, width_);
  const int y0 = ToInt(std::ceil(r.top - 0.5f), 0, height_), y1 = ToInt(std::ceil(r.bottom - 0.5f), 0, height_);
  const auto columns = static_cast<std::size_t>(std::max(0, x1 - x0));
  const auto rows = static_cast<std::size_t>(std::max(0, y1 - y0));
  // All kept pictures together hold a few screens' worth at most; past that, drawn as they come.
  if (columns == 0 || rows == 0 || keptPixels + columns * rows > kKeptScreens * pixels_.size()) return nullptr;
  found->x0 = x0;
  found->y0 = y0;
  found->width = static_cast<int>(columns);
  found->texels.resize(columns * rows);
  Filter(r, texture, x0, x1, y0, y1,
         [found](int y) { return found->texels.data() + static_cast<std::ptrdiff_t>(y - found->y0) * found->width; },
         [](int, const std::uint32_t*) {});
  return found;
}

void SoftwareRasterizer::Filter(const Rect& r, const Texture& texture, int x0, int x1, int y0, int y1,
                                const std::function<std::uint32_t*(int)>& rowAt,
                                const std::function<void(int, const std::uint32_t*)>& done) {
  const auto columns = static_cast<std::size_t>(x1 - x0);
  const int texW = texture.width(), texH = texture.height();
  std::uint32_t const* tex = reinterpret_cast<const std::uint32_t*>(texture.TopDown());
  const float du = (r.uRight - r.uLeft) / (r.right - r.left);
  const float dv = (r.vBottom - r.vTop) / (r.bottom - r.top);
  // Texel columns (and weights) of every pixel column, once for the whole rectangle.
  col0_.resize(columns);
  col1_.resize(columns);
  colW_.resize(columns);
  for (int x = x0; x < x1; ++x) {
    const float u = r.uLeft + (static_cast<float>(x) + 0.5f - r.left) * du;
    const auto k = static_cast<std::size_t>(x - x0);
    float fx = u * static_cast<float>(texW) - 0.5f;
    fx = fx >= 0.f ? std::min(fx, static_cast<float>(texW - 1)) : 0.f;
    const int c0 = static_cast<int>(fx);
    col0_[k] = c0;
    col1_[k] = std::min(c0 + 1, texW - 1);
    colW_[k] = std::clamp(static_cast<int>((fx - static_cast<float>(c0)) * 256.f + 0.5f), 0, 256);
  }
  // Rows are mixed vertically first over the texel columns they use, unless the picture is shrunk
  // so far that most of those columns are never read.
  int spanFrom = std::min(col0_.front(), col0_.back());
  int spanTo = std::max(col1_.front(), col1_.back());
  if (static_cast<std::size_t>(spanTo - spanFrom + 1) <= 2 * columns) mix_.resize(static_cast<std::size_t>(texW));
  else spanTo = spanFrom - 1;  // no span: each pixel mixes its four texels

  for (int y = y0; y < y1; ++y) {
    const float v = r.vTop + (static_cast<float>(y) + 0.5f - r.top) * dv;
    float fy = v * static_cast<float>(texH) - 0.5f;
    fy = fy >= 0.f ? std::min(fy, static_cast<float>(texH - 1)) : 0.f;
    const int r0 = static_cast<int>(fy);
    const std::uint32_t* rowA = tex + static_cast<std::ptrdiff_t>(r0) * texW;
    const std::uint32_t* rowB = tex + static_cast<std::ptrdiff_t>(std::min(r0 + 1, texH - 1)) * texW;
    auto wy = static_cast<std::uint32_t>(std::clamp(static_cast<int>((fy - static_cast<float>(r0)) * 256.f + 0.5f), 0, 256));
    if (wy == 256) {
      rowA = rowB;
      wy = 0;
    }
    std::uint32_t* row = rowAt(y);
    if (spanTo >= spanFrom || wy == 0) {
      // One row of texels mixed between the two texel rows, then each pixel mixes two of them.
      const std::uint32_t* mixed = rowA;
      if (wy != 0) {
        LerpRun(mix_.data() + spanFrom, rowA + spanFrom, rowB + spanFrom, static_cast<std::size_t>(spanTo - spanFrom + 1), wy);
        mixed = mix_.data();
      }
      for (std::size_t k = 0; k < columns; ++k) row[k] = Lerp(mixed[col0_[k]], mixed[col1_[k]], static_cast<std::uint32_t>(colW_[k]));
    } else {
      for (std::size_t k = 0; k < columns; ++k) {
        const auto w = static_cast<std::uint32_t>(colW_[k]);
        row[k] = Lerp(Lerp(rowA[col0_[k]], rowB[col0_[k]], wy), Lerp(rowA[col1_[k]], rowB[col1_[k]], wy), w);
      }
    }
    done(y, row);
  }
}

// The general case: any triangle, colours and texture coordinates interpolated across it.
void SoftwareRasterizer::Triangle(const Vertex& p0, const Vertex& p1, const Vertex& p2, const Texture* texture) {
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (std::abs(area) < 1e-6f) return;
  // Plane equations of each attribute.
  const float inverseArea = 1.f / area;
  auto plane = [&](float a0, float a1, float a2) {
    const float d1 = a1 - a0, d2 = a2 - a0;
    return Gradient{a0, (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) * inverseArea,
                    (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) * inverseArea};
  };
  const Gradient gr = plane(p0.color.r, p1.color.r, p2.color.r);
  const Gradient gg = plane(p0.color.g, p1.color.g, p2.color.g);
  const Gradient gb = plane(p0.color.b, p1.color.b, p2.color.b);
  const Gradient ga = plane(p0.color.a, p1.color.a, p2.color.a);
  const Gradient gu = plane(p0.u, p1.u, p2.u);
  const Gradient gv = plane(p0.v, p1.v, p2.v);
  const bool flat = gr.dx == 0.f && gr.dy == 0.f && gg.dx == 0.f && gg.dy == 0.f && gb.dx == 0.f && gb.dy == 0.f &&
                    ga.dx == 0.f && ga.dy == 0.f;

  const bool opaque = ga.dx == 0.f && ga.dy == 0.f && ga.at0 >= 254.5f;
  const std::uint32_t solid = Pack(Color32{Clamp8(gr.at0), Clamp8(gg.at0), Clamp8(gb.at0), 255});
  const bool rowFlat = gr.dx == 0.f && gg.dx == 0.f && gb.dx == 0.f;

  const Vertex* s[3] = {&p0, &p1, &p2};
  std::sort(s, s + 3, [](const Vertex* a, const Vertex* b) { return a->y < b->y; });
  const int yStart = ToInt(std::ceil(s[0]->y - 0.5f), clipY0_, clipY1_);
  const int yEnd = ToInt(std::ceil(s[2]->y - 0.5f), clipY0_, clipY1_);
  if (yStart >= yEnd) return;

  const int texW = texture ? texture->width() : 0, texH = texture ? texture->height() : 0;
  const Color32* tex = texture ? texture->TopDown() : nullptr;
  const bool nearest = texture && OneToOne(gu.dx * texW) && std::abs(gu.dy) < 1e-4f && OneToOne(gv.dy * texH) &&
                       std::abs(gv.dx) < 1e-4f;

  // Each edge's x at a row, from its slope worked out once.
  struct Edge {
    float x0, y0, slope;
    float At(float y) const { return x0 + slope * (y - y0); }
  };
  auto edge = [](const Vertex* a, const Vertex* b) {
    return Edge{a->x, a->y, b->y == a->y ? 0.f : (b->x - a->x) / (b->y - a->y)};
  };
  const Edge longEdge = edge(s[0], s[2]), upper = edge(s[0], s[1]), lower = edge(s[1], s[2]);

  for (int y = yStart; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float xa = longEdge.At(yc);
    float xb = yc < s[1]->y ? upper.At(yc) : lower.At(yc);
    if (xa > xb) std::swap(xa, xb);
    const int xStart = ToInt(std::ceil(xa - 0.5f), clipX0_, clipX1_);
    const int xEnd = ToInt(std::ceil(xb - 0.5f), clipX0_, clipX1_);
    if (xStart >= xEnd) continue;
    const float dx0 = static_cast<float>(xStart) + 0.5f - p0.x, dy0 = yc - p0.y;
    float r = gr.at0 + gr.dx * dx0 + gr.dy * dy0;
    float g = gg.at0 + gg.dx * dx0 + gg.dy * dy0;
    float b = gb.at0 + gb.dx * dx0 + gb.dy * dy0;
    float a = ga.at0 + ga.dx * dx0 + ga.dy * dy0;
    float u = gu.at0 + gu.dx * dx0 + gu.dy * dy0;
    float v = gv.at0 + gv.dx * dx0 + gv.dy * dy0;
    std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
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
    // One colour along the row (plain, or a gradient that runs down the shape): one overlay.
    if (!tex && (flat || (rowFlat && ga.dx == 0.f))) {
      const Color32 c{Clamp8(r), Clamp8(g), Clamp8(b), Clamp8(a)};
      if (c.a == 0) continue;
      if (c.a == 255) std::fill(row + xStart, row + xEnd, Pack(c));
      else OverRun(row + xStart, row + xEnd, Overlay(c.r, c.g, c.b, c.a));
      continue;
    }
    for (int x = xStart; x < xEnd; ++x) {
      float sr = r, sg = g, sb = b, sa = a;
      if (tex) {
        float tr, tg, tb, ta;
        if (nearest) {
          const int tx = ToInt(u * texW, 0, texW - 1);
          const int ty = ToInt(v * texH, 0, texH - 1);
          const Color32 t = tex[static_cast<std::ptrdiff_t>(ty) * texW + tx];
          tr = t.r; tg = t.g; tb = t.b; ta = t.a;
        } else {
          float fx = u * texW - 0.5f, fy = v * texH - 0.5f;
          fx = fx >= 0.f ? std::min(fx, static_cast<float>(texW - 1)) : 0.f;
          fy = fy >= 0.f ? std::min(fy, static_cast<float>(texH - 1)) : 0.f;
          const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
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
        sr *= tr * kInv255;
        sg *= tg * kInv255;
        sb *= tb * kInv255;
        sa *= ta * kInv255;
      }
      if (sa >= 254.5f) {
        row[x] = Pack(Color32{Clamp8(sr), Clamp8(sg), Clamp8(sb), 255});
      } else if (sa > 0.5f) {
        Color32 d = Unpack(row[x]);
        const float t = sa * kInv255, inv = 1.f - t;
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
