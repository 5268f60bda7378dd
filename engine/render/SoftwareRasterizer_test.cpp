/*
 * Draws the same meshes with the fast rasteriser and the reference one, then compares the two
 * buffers pixel by pixel. Each case is a named function that takes a render target, so identical
 * calls reach both. The helpers make textures with varying texels and rectangles as indexed quads;
 * the cases go through sizes, tints, clips, frame sequences and odd coordinates. A last test
 * checks coverage against fixed expectations, because two rasterisers that agree could still share
 * a mistake.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/render/ReferenceRasterizer.h"

namespace engine {
namespace {

constexpr int kW = 64, kH = 48;

// A picture with colour and alpha changing across it, so a wrong texel shows.
std::shared_ptr<Texture> Picture(int w, int h, bool coverageOnly) {
  auto t = Texture::Create(w, h);
  Color32* p = t->MutableTopDown();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Alpha steps by 37 a column and 11 a row and wraps at 256, so (6, 0) gives 222 and (7, 0)
      // gives 3. A coverage picture is white with only this alpha, leaving its colour to the tint;
      // otherwise each third column is fully opaque.
      const auto a = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
      p[y * w + x] = coverageOnly ? Color32{255, 255, 255, a}
                                  : Color32{static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1)),
                                            static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1)), 90,
                                            static_cast<std::uint8_t>(x % 3 == 0 ? 255 : a)};
    }
  t->MarkChanged();
  return t;
}

Color32 C(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) { return Color32{r, g, b, a}; }

// A rectangle as Mesh::AddQuad makes it, texture coordinates from (u0, v0) at the top-left corner.
Mesh Quad(float x, float y, float w, float h, Color32 c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  Mesh m;
  // Corners run bottom-left, bottom-right, top-right, top-left; y grows downwards, so the bottom
  // pair takes v1.
  const int a = m.AddVertex(x, y + h, c, u0, v1);
  m.AddVertex(x + w, y + h, c, u1, v1);
  m.AddVertex(x + w, y, c, u1, v0);
  m.AddVertex(x, y, c, u0, v0);
  m.AddQuad(a, a + 1, a + 2, a + 3);
  return m;
}

struct Drawing {
  const char* name;
  std::function<void(RasterTarget&)> draw;
};

// Pixels of both rasterisers after the same drawing, over a background of two colours.
void ExpectSameAsReference(const Drawing& d) {
  // New rasterisers for each drawing, so no filtered picture or opacity result kept from one case
  // can affect another.
  SoftwareRasterizer fast(kW, kH);
  ReferenceRasterizer reference(kW, kH);
  for (RasterTarget* r : {static_cast<RasterTarget*>(&fast), static_cast<RasterTarget*>(&reference)}) {
    r->Clear(C(30, 60, 90));
    r->Draw(Quad(0, 0, kW / 2.f, kH, C(200, 180, 20)), nullptr);
    d.draw(*r);
  }
  const auto a = fast.pixels(), b = reference.pixels();
  int worst = 0, where = -1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int diff = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                               std::abs(a[i].a - b[i].a)});
    // Strictly greater keeps the first of equally bad pixels for the message; index 1000 prints as
    // 40,15 at a width of 64.
    if (diff > worst) {
      worst = diff;
      where = static_cast<int>(i);
    }
  }
  EXPECT_LE(worst, 2) << d.name << ": pixel " << where % kW << "," << where / kW;
}

// A picture with no transparent texel, drawn as a copy when untinted.
std::shared_ptr<Texture> OpaquePicture(int w, int h) {
  auto t = Picture(w, h, false);
  Color32* p = t->MutableTopDown();
  for (int i = 0; i < w * h; ++i) p[i].a = 255;
  t->MarkChanged();
  return t;
}

TEST(SoftwareRasterizerTest, DrawsWhatTheReferenceDraws) {
  const auto picture = Picture(20, 12, false);
  const auto glyphs = Picture(23, 9, true);
  const auto wideGlyphs = Picture(60, 30, true);
  const auto photo = OpaquePicture(30, 20);
  const Drawing drawings[] = {
      {"opaque rectangle at fractions of a pixel", [](RasterTarget& r) { r.Draw(Quad(3.3f, 4.6f, 40.2f, 20.5f, C(10, 200, 30)), nullptr); }},
      {"translucent rectangle", [](RasterTarget& r) { r.Draw(Quad(10.5f, 5, 40, 30, C(250, 20, 120, 97)), nullptr); }},
      {"invisible rectangle", [](RasterTarget& r) { r.Draw(Quad(10, 5, 40, 30, C(250, 20, 120, 0)), nullptr); }},
      {"glyph run drawn texel for pixel", [&](RasterTarget& r) { r.Draw(Quad(17, 20, 23, 9, C(20, 30, 240)), glyphs.get()); }},
      {"glyph run faded", [&](RasterTarget& r) { r.Draw(Quad(17, 20, 23, 9, C(255, 255, 255, 140)), glyphs.get()); }},
      {"glyphs cut from the middle of their texture",
       [&](RasterTarget& r) { r.Draw(Quad(5, 6, 10, 5, C(0, 0, 0), 4.f / 23, 2.f / 9, 14.f / 23, 7.f / 9), glyphs.get()); }},
      {"picture enlarged", [&](RasterTarget& r) { r.Draw(Quad(2.5f, 1, 55, 43.7f, C(255, 255, 255)), picture.get()); }},
      {"picture shrunk and tinted", [&](RasterTarget& r) { r.Draw(Quad(30, 30, 13, 7, C(200, 100, 255, 180)), picture.get()); }},
      {"long tinted glyph run", [&](RasterTarget& r) { r.Draw(Quad(2, 10, 60, 30, C(250, 90, 10, 200)), wideGlyphs.get()); }},
      {"opaque picture at its size", [&](RasterTarget& r) { r.Draw(Quad(7, 9, 30, 20, C(255, 255, 255)), photo.get()); }},
      {"opaque picture enlarged and tinted",
       [&](RasterTarget& r) {
         r.Draw(Quad(1.5f, 2, 61, 44.5f, C(255, 255, 255)), photo.get());
         r.Draw(Quad(40, 3, 20, 30, C(100, 255, 200, 150)), photo.get());
       }},
      {"picture shrunk to a fifth", [&](RasterTarget& r) { r.Draw(Quad(10, 10, 6, 4, C(255, 255, 255)), photo.get()); }},
      {"opaque picture made translucent between two draws",
       [](RasterTarget& r) {
         // The first draw lets the rasteriser record this texture as opaque. The new alpha of 60
         // must then blend, which needs that record to be tied to the version and not to the
         // texture alone.
         const auto changing = OpaquePicture(16, 16);
         r.Draw(Quad(0, 0, 16, 16, C(255, 255, 255)), changing.get());
         for (int i = 0; i < 16 * 16; ++i) changing->MutableTopDown()[i].a = 60;
         changing->MarkChanged();
         r.Draw(Quad(30, 20, 16, 16, C(255, 255, 255)), changing.get());
       }},
      {"scaled picture drawn again where it was, after it changed",
       [](RasterTarget& r) {
         const auto changing = Picture(20, 12, false);
         for (int frame = 0; frame < 2; ++frame) {  // the second frame keeps it filtered
           r.Clear(C(30, 60, 90));
           r.Draw(Quad(2.5f, 1, 55, 43.7f, C(255, 255, 255)), changing.get());
         }
         // Same texture and rectangle, new green: texels kept from the second frame would show the
         // old colour. The tint changes as well, which kept texels allow because they are stored
         // untinted.
         for (int i = 0; i < 20 * 12; ++i) changing->MutableTopDown()[i].g = 10;
         changing->MarkChanged();
         r.SetClip(RectF{10, 8, 30, 20});
         r.Draw(Quad(2.5f, 1, 55, 43.7f, C(90, 255, 160, 200)), changing.get());
         r.SetClip(std::nullopt);
       }},
      {"scaled pictures over frames: drawn again under a clip, left out a frame, back again",
       [&](RasterTarget& r) {
         const Mesh enlarged = Quad(-3.5f, 2, 70, 40, C(255, 255, 255)), shrunk = Quad(30, 30, 13, 7, C(200, 100, 255, 180));
         r.Draw(enlarged, picture.get());
         r.Draw(shrunk, picture.get());
         // Each Clear starts a frame. The enlarged picture is drawn in frames one, two and four
         // and the shrunk one in one, three and four, so each is let go once and has to be
         // filtered afresh. Only the fourth frame's pixels are left to compare.
         r.Clear(C(5, 6, 7));
         r.SetClip(RectF{0, 20, kW, 10});
         r.Draw(enlarged, picture.get());
         r.SetClip(std::nullopt);
         r.Clear(C(8, 9, 10));
         r.Draw(shrunk, picture.get());
         r.Clear(C(11, 12, 13));
         // Another texture in the same rectangle: a lookup by place alone would hand back the
         // wrong picture.
         r.Draw(enlarged, photo.get());
         r.Draw(enlarged, picture.get());
         r.Draw(shrunk, picture.get());
       }},
      {"picture mirrored", [&](RasterTarget& r) { r.Draw(Quad(4, 4, 40, 30, C(255, 255, 255), 1, 1, 0, 0), picture.get()); }},
      {"nine slices sharing their corners",
       [&](RasterTarget& r) {
         Mesh m;
         // Sixteen vertices serve nine quads, so neighbours meet on the very same edge. The
         // picture has translucent texels, and a row or column filled from both sides would blend
         // twice and show.
         const float xs[4] = {4, 9, 50, 58}, ys[4] = {3, 8, 36, 44}, us[4] = {0, .25f, .75f, 1}, vs[4] = {0, .3f, .7f, 1};
         for (int y = 0; y < 4; ++y)
           for (int x = 0; x < 4; ++x) m.AddVertex(xs[x], ys[y], C(255, 230, 200), us[x], vs[y]);
         // Cell (1, 1) takes vertices 5, 6, 10 and 9, clockwise from the top left, whereas Quad
         // starts at the bottom left.
         for (int y = 0; y < 3; ++y)
           for (int x = 0; x < 3; ++x) m.AddQuad(y * 4 + x, y * 4 + x + 1, y * 4 + x + 5, y * 4 + x + 4);
         r.Draw(m, picture.get());
       }},
      {"gradient rectangle", [](RasterTarget& r) {
         Mesh m = Quad(6, 6, 50, 30, C(255, 0, 0));
         // One corner of another colour and alpha rules out the one-colour rectangle path, leaving
         // the general scanline filler.
         m.vertices[1].color = C(0, 0, 255, 128);
         r.Draw(m, nullptr);
       }},
      {"rotated rectangle", [](RasterTarget& r) {
         Mesh m;
         // Turns the corners by 0.4 radians about (32, 24); corner (15, 10) lands near (42, 39).
         // The colour is translucent, so pixels on the shared diagonal would show if both
         // triangles filled them.
         const float c = std::cos(0.4f), s = std::sin(0.4f);
         for (auto [x, y] : {std::pair{-15.f, -10.f}, {15.f, -10.f}, {15.f, 10.f}, {-15.f, 10.f}})
           m.AddVertex(32 + x * c - y * s, 24 + x * s + y * c, C(40, 250, 250, 200));
         m.AddQuad(0, 1, 2, 3);
         r.Draw(m, nullptr);
       }},
      {"clipped rectangles", [&](RasterTarget& r) {
         r.SetClip(RectF{12.5f, 10, 20, 17.2f});
         r.Draw(Quad(0, 0, kW, kH, C(120, 10, 200, 150)), nullptr);
         r.Draw(Quad(0, 0, kW, kH, C(255, 255, 255)), picture.get());
         r.SetClip(std::nullopt);
       }},
      {"partly outside the buffer", [&](RasterTarget& r) {
         r.Draw(Quad(-30, -20, 50, 40, C(10, 10, 10)), nullptr);
         r.Draw(Quad(50, 40, 100, 100, C(255, 255, 255)), picture.get());
       }},
      {"far outside, or not numbers at all", [&](RasterTarget& r) {
         // Edges like these do not fit an int, and converting them unchecked is undefined in C++.
         // The last quad's right edge is -inf + inf, which is not a number either.
         const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
         r.Draw(Quad(-1e30f, -1e30f, 2e30f, 2e30f, C(1, 2, 3)), nullptr);
         r.Draw(Quad(nan, 3, 10, 10, C(1, 2, 3)), picture.get());
         r.Draw(Quad(-inf, 3, inf, 10, C(1, 2, 3)), picture.get());
       }},
      {"bad indices are skipped", [](RasterTarget& r) {
         Mesh m = Quad(5, 5, 20, 20, C(9, 9, 9));
         // Adds a triangle whose indices 7 and -1 name none of the four vertices; the quad itself
         // must still be drawn.
         m.indices.push_back(7);
         m.indices.push_back(-1);
         m.indices.push_back(0);
         r.Draw(m, nullptr);
       }},
  };
  for (const Drawing& d : drawings) ExpectSameAsReference(d);
}

TEST(SoftwareRasterizerTest, FillsExactlyThePixelsWhoseCentresAreInside) {
  SoftwareRasterizer r(8, 8);
  r.Clear(C(0, 0, 0));
  // Columns 1.5 to 4.5 and rows 2.4 to 4.6: a centre on the left edge is in, one on the right is out.
  r.Draw(Quad(1.5f, 2.4f, 3.0f, 2.2f, C(255, 255, 255)), nullptr);
  const auto px = r.pixels();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Column 1 has its centre at 1.5, on the left edge, and column 4 at 4.5, on the right one;
      // rows 2 and 4 have theirs at 2.5 and 4.5, inside 2.4 to 4.6.
      const bool inside = x >= 1 && x <= 3 && y >= 2 && y <= 4;
      EXPECT_EQ(px[y * 8 + x].r, inside ? 255 : 0) << x << "," << y;
    }
}

}  // namespace
}  // namespace engine
