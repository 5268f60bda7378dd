/*
 * Paints flag cards from code instead of image files. A caller turns a language or country name
 * into a flag code with ForLanguage or ForCountry and passes it to Draw, which looks the code up
 * in a table of painting functions. A code without an entry gets a coloured badge with the label
 * on it. Either way the result is painted on a plain rectangle first and then cut to a rounded
 * card with sheen and edge. The tables are constant once built, so flags can be drawn on several
 * threads.
 */
#include "tools/media/art/Flags.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// Canvas size as floats, so that the drawings can place shapes by fractions of it. Small offsets
// such as 2 or 4 are in pixels and do not follow a change of size.
constexpr float W = Flags::kWidth, H = Flags::kHeight;
using C = Rgba;

// Has square corners and a slightly soft edge. Callers that fill up to the border pass coordinates
// 2 pixels outside the canvas, which keeps that soft edge out of the picture.
void Rect(Raster& r, float x0, float y0, float x1, float y1, const Rgba& c) { r.RoundedRect({x0, y0, x1, y1}, 0.f, c, 0.7f); }

// Paints bands from top to bottom with heights in proportion to their weights, or equal heights
// when no weights are given. Weights {1, 2, 1} give a quarter, a half and a quarter of H. A given
// list needs at least as many weights as there are colours.
void HStripes(Raster& r, std::vector<Rgba> colours, std::vector<float> weights = {}) {
  if (weights.empty()) weights.assign(colours.size(), 1.f);
  float total = 0;
  for (float w : weights) total += w;
  float y = 0;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const float h = H * weights[i] / total;
    // A band reaches 1 pixel into the next one, which is then painted over it, so no background
    // shows through the soft seam. The last band runs 2 pixels past the bottom.
    Rect(r, -2, y, W + 2, y + h + (i + 1 < colours.size() ? 1.f : 2.f), colours[i]);
    y += h;
  }
}

// The same scheme as HStripes turned sideways: bands run from left to right and weights share out
// W.
void VStripes(Raster& r, std::vector<Rgba> colours, std::vector<float> weights = {}) {
  if (weights.empty()) weights.assign(colours.size(), 1.f);
  float total = 0;
  for (float w : weights) total += w;
  float x = 0;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const float w = W * weights[i] / total;
    Rect(r, x, -2, x + w + (i + 1 < colours.size() ? 1.f : 2.f), H + 2, colours[i]);
    x += w;
  }
}

// A Nordic cross: the upright a third of the way from the hoist.
void NordicCross(Raster& r, const Rgba& bg, const Rgba& cross, const Rgba* inner) {
  Rect(r, -2, -2, W + 2, H + 2, bg);
  // The centre of the upright is at 0.36 of the width, and both arms are 0.22 of the height thick.
  const float cx = W * 0.36f, t = H * 0.22f;
  Rect(r, cx - t / 2, -2, cx + t / 2, H + 2, cross);
  Rect(r, -2, H / 2 - t / 2, W + 2, H / 2 + t / 2, cross);
  // A second cross of half the thickness goes on top, which leaves a quarter of the thickness as a
  // border on either side. A null pointer means a flag with a plain cross.
  if (inner) {
    const float ti = t * 0.5f;
    Rect(r, cx - ti / 2, -2, cx + ti / 2, H + 2, *inner);
    Rect(r, -2, H / 2 - ti / 2, W + 2, H / 2 + ti / 2, *inner);
  }
}

float StarDistance(float px, float py, float cx, float cy, float radius) {
  // Five-pointed star, one point up; signed distance after folding into one arm.
  const float k1x = 0.809016994f, k1y = -0.587785252f, k2x = -k1x, k2y = k1y;
  // Image rows grow downwards, so y is negated to make up positive. Taking the absolute x folds
  // the left half onto the right.
  float x = std::fabs(px - cx), y = -(py - cy);
  // The constants are the cosine and sine of 36 degrees. Points on the far side of a fold line are
  // mirrored back over it, while max with 0 leaves the others where they are. After both folds,
  // one arm stands for all five.
  float d1 = std::max(k1x * x + k1y * y, 0.f);
  x -= 2 * d1 * k1x, y -= 2 * d1 * k1y;
  float d2 = std::max(k2x * x + k2y * y, 0.f);
  x -= 2 * d2 * k2x, y -= 2 * d2 * k2y;
  x = std::fabs(x);
  // Moves the origin to the tip, so the edge to measure starts at 0.
  y -= radius;
  // The notches between the arms lie at 0.45 of the outer radius. A larger value makes a fatter
  // star.
  const float rf = 0.45f;
  const float bax = rf * -k1y - 0, bay = rf * k1x - 1;
  // Finds the nearest point on the edge from tip to notch, limited to its two ends. The radius is
  // a divisor and must not be 0.
  const float h = Clamp01((x * bax + y * bay) / (bax * bax + bay * bay) / radius) * radius;
  const float dx = x - bax * h, dy = y - bay * h;
  // The side of the edge gives the sign, negative inside. At the centre of a star of radius 100
  // the nearest edge point is a notch, so the result is -45.
  const float s = (y * bax - x * bay) < 0 ? -1.f : 1.f;
  return std::sqrt(dx * dx + dy * dy) * s;
}

void Star(Raster& r, float cx, float cy, float radius, const Rgba& c) {
  // The radius reaches the tips, so this square holds the whole star.
  r.Shape({cx - radius, cy - radius, cx + radius, cy + radius},
          [&](float x, float y) { return StarDistance(x, y, cx, cy, radius); }, [&](float, float) { return c; }, 0.8f);
}

void StarOutline(Raster& r, float cx, float cy, float radius, float thickness, const Rgba& c) {
  // Taking the absolute distance to the star's edge gives a band on both sides of it: with
  // thickness 10 it covers 5 pixels inwards and 5 outwards. The box is widened so that the outer
  // half is not cut off.
  r.Shape({cx - radius - thickness, cy - radius - thickness, cx + radius + thickness, cy + radius + thickness},
          [&](float x, float y) { return std::fabs(StarDistance(x, y, cx, cy, radius)) - thickness * 0.5f; },
          [&](float, float) { return c; }, 0.8f);
}

// The moon is a full disc with a smaller disc of the background colour painted over it, so bg must
// equal the colour already below. At shift 0.25 the cut spans -0.55 to 1.05 radii: the right side
// opens and the left keeps 0.45 radii of thickness. Whatever belongs inside the opening has to be
// painted afterwards.
void Crescent(Raster& r, float cx, float cy, float radius, const Rgba& c, const Rgba& bg, float shift = 0.25f) {
  r.Circle(cx, cy, radius, c);
  r.Circle(cx + radius * shift, cy, radius * 0.8f, bg);
}

// Fills any box, not just the full canvas, because two other flags use it as their corner. The
// layers must stay in this order: blue field, white then red diagonals, white then red upright
// cross.
void UnionJack(Raster& r, Box b) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  Rect(r, b.x0, b.y0, b.x1, b.y1, C::Hex(0x012169));
  r.Shape(b, [&](float x, float y) {
            const float u = (x - b.x0) / w * 2 - 1, v = (y - b.y0) / h * 2 - 1;
            const float d1 = std::fabs(u * h - v * w) / std::sqrt(w * w + h * h) * 0.5f;
            const float d2 = std::fabs(u * h + v * w) / std::sqrt(w * w + h * h) * 0.5f;
            return std::min(d1, d2) * std::max(w, h) / 2.f * 2.f - h * 0.1f;
          }, [&](float, float) { return C::Hex(0xffffff); }, 0.8f);
  // Uses the same distance as the white pass with a smaller cut-off, 0.035 h instead of 0.1 h, so
  // the red lies within the white.
  r.Shape(b, [&](float x, float y) {
            const float u = (x - b.x0) / w * 2 - 1, v = (y - b.y0) / h * 2 - 1;
            const float d1 = std::fabs(u * h - v * w) / std::sqrt(w * w + h * h) * 0.5f;
            const float d2 = std::fabs(u * h + v * w) / std::sqrt(w * w + h * h) * 0.5f;
            return std::min(d1, d2) * std::max(w, h) / 2.f * 2.f - h * 0.035f;
          }, [&](float, float) { return C::Hex(0xc8102e); }, 0.8f);
  const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  // The white arms are 0.34 h wide and the red ones 0.2 h, which leaves a white border of 0.07 h
  // on either side. Painted last, the cross covers the middle of the diagonals.
  Rect(r, cx - h * 0.17f, b.y0, cx + h * 0.17f, b.y1, C::Hex(0xffffff));
  Rect(r, b.x0, cy - h * 0.17f, b.x1, cy + h * 0.17f, C::Hex(0xffffff));
  Rect(r, cx - h * 0.1f, b.y0, cx + h * 0.1f, b.y1, C::Hex(0xc8102e));
  Rect(r, b.x0, cy - h * 0.1f, b.x1, cy + h * 0.1f, C::Hex(0xc8102e));
}

// Runs between the corners of the whole canvas, so unlike UnionJack it cannot be used for a part
// of a flag.
void Saltire(Raster& r, const Rgba& c, float thickness) {
  r.Line(0, 0, W, H, thickness, c, 0.8f);
  r.Line(0, H, W, 0, thickness, c, 0.8f);
}

using Drawing = std::function<void(Raster&)>;

const std::map<std::string, Drawing, std::less<>>& Drawings() {
  // Built on the first call; C++ makes that initialisation safe when two threads arrive together,
  // and afterwards the table is just read. The transparent comparison std::less<> lets find take a
  // string_view without building a string. An entry may use pixels or fractions but must paint the
  // whole canvas, since the card starts from white.
  static const std::map<std::string, Drawing, std::less<>> table = {
      {"IT", [](Raster& r) { VStripes(r, {C::Hex(0x009246), C::Hex(0xffffff), C::Hex(0xce2b37)}); }},
      {"FR", [](Raster& r) { VStripes(r, {C::Hex(0x002395), C::Hex(0xffffff), C::Hex(0xed2939)}); }},
      {"IE", [](Raster& r) { VStripes(r, {C::Hex(0x169b62), C::Hex(0xffffff), C::Hex(0xff883e)}); }},
      {"BE", [](Raster& r) { VStripes(r, {C::Hex(0x2d2926), C::Hex(0xfdda24), C::Hex(0xef3340)}); }},
      {"RO", [](Raster& r) { VStripes(r, {C::Hex(0x002b7f), C::Hex(0xfcd116), C::Hex(0xce1126)}); }},
      {"PE", [](Raster& r) { VStripes(r, {C::Hex(0xd91023), C::Hex(0xffffff), C::Hex(0xd91023)}); }},
      {"MT", [](Raster& r) { VStripes(r, {C::Hex(0xffffff), C::Hex(0xcf142b)}); }},
      {"CA", [](Raster& r) {
         VStripes(r, {C::Hex(0xd80621), C::Hex(0xffffff), C::Hex(0xd80621)}, {1, 2, 1});
         // A star takes the place of the maple leaf. Emblems too detailed for this size are
         // reduced to simple shapes in other entries too.
         Star(r, W / 2, H * 0.5f, H * 0.3f, C::Hex(0xd80621));
       }},
      {"MX", [](Raster& r) {
         VStripes(r, {C::Hex(0x006847), C::Hex(0xffffff), C::Hex(0xce1126)});
         r.Circle(W / 2, H / 2, H * 0.14f, C::Hex(0x8c5a2b));
       }},
      {"GT", [](Raster& r) {
         VStripes(r, {C::Hex(0x4997d0), C::Hex(0xffffff), C::Hex(0x4997d0)});
         r.Ring(W / 2, H / 2, H * 0.13f, H * 0.04f, C::Hex(0x5a9e3a));
       }},
      {"NL", [](Raster& r) { HStripes(r, {C::Hex(0xae1c28), C::Hex(0xffffff), C::Hex(0x21468b)}); }},
      {"RU", [](Raster& r) { HStripes(r, {C::Hex(0xffffff), C::Hex(0x0039a6), C::Hex(0xd52b1e)}); }},
      {"DE", [](Raster& r) { HStripes(r, {C::Hex(0x1a1a1a), C::Hex(0xdd0000), C::Hex(0xffce00)}); }},
      {"BG", [](Raster& r) { HStripes(r, {C::Hex(0xffffff), C::Hex(0x00966e), C::Hex(0xd62612)}); }},
      {"HU", [](Raster& r) { HStripes(r, {C::Hex(0xce2939), C::Hex(0xffffff), C::Hex(0x477050)}); }},
      {"LT", [](Raster& r) { HStripes(r, {C::Hex(0xfdb913), C::Hex(0x006a44), C::Hex(0xc1272d)}); }},
      {"BO", [](Raster& r) { HStripes(r, {C::Hex(0xd52b1e), C::Hex(0xf9e300), C::Hex(0x007934)}); }},
      {"IR", [](Raster& r) { HStripes(r, {C::Hex(0x239f40), C::Hex(0xffffff), C::Hex(0xda0000)}); }},
      {"ID", [](Raster& r) { HStripes(r, {C::Hex(0xce1126), C::Hex(0xffffff)}); }},
      {"PL", [](Raster& r) { HStripes(r, {C::Hex(0xffffff), C::Hex(0xdc143c)}); }},
      {"UA", [](Raster& r) { HStripes(r, {C::Hex(0x0057b7), C::Hex(0xffd700)}); }},
      {"ES", [](Raster& r) { HStripes(r, {C::Hex(0xaa151b), C::Hex(0xf1bf00), C::Hex(0xaa151b)}, {1, 2, 1}); }},
      {"TH", [](Raster& r) {
         HStripes(r, {C::Hex(0xa51931), C::Hex(0xf4f5f8), C::Hex(0x2d2a4a), C::Hex(0xf4f5f8), C::Hex(0xa51931)}, {1, 1, 2, 1, 1});
       }},
      {"EC", [](Raster& r) {
         HStripes(r, {C::Hex(0xffdd00), C::Hex(0x034ea2), C::Hex(0xed1c24)}, {2, 1, 1});
         r.Circle(W / 2, H / 2, H * 0.12f, C::Hex(0x8cc0e8));
       }},
      {"AR", [](Raster& r) {
         HStripes(r, {C::Hex(0x74acdf), C::Hex(0xffffff), C::Hex(0x74acdf)});
         r.Circle(W / 2, H / 2, H * 0.1f, C::Hex(0xf6b40e));
       }},
      {"EG", [](Raster& r) {
         HStripes(r, {C::Hex(0xce1126), C::Hex(0xffffff), C::Hex(0x1a1a1a)});
         r.Circle(W / 2, H / 2, H * 0.09f, C::Hex(0xc09300));
       }},
      {"IN", [](Raster& r) {
         HStripes(r, {C::Hex(0xff9933), C::Hex(0xffffff), C::Hex(0x138808)});
         r.Ring(W / 2, H / 2, H * 0.11f, H * 0.025f, C::Hex(0x000080));
         r.Circle(W / 2, H / 2, H * 0.025f, C::Hex(0x000080));
       }},
      {"HR", [](Raster& r) {
         HStripes(r, {C::Hex(0xff0000), C::Hex(0xffffff), C::Hex(0x171796)});
         // A grid of 5 by 5 squares, moved by half its size so that it is centred on the flag.
         // Squares with an even i + j are red, so the four corners are red.
         const float s = H * 0.055f, x0 = W / 2 - 2.5f * s, y0 = H / 2 - 2.5f * s;
         for (int j = 0; j < 5; ++j)
           for (int i = 0; i < 5; ++i) Rect(r, x0 + i * s, y0 + j * s, x0 + (i + 1) * s, y0 + (j + 1) * s, (i + j) % 2 ? C::Hex(0xffffff) : C::Hex(0xff0000));
       }},
      {"SK", [](Raster& r) {
         HStripes(r, {C::Hex(0xffffff), C::Hex(0x0b4ea2), C::Hex(0xee1c25)});
         // The shield: white-edged red, a white double cross on blue hills.
         const Box s{W * 0.2f, H * 0.22f, W * 0.42f, H * 0.8f};
         // A shape 5 pixels larger on each side goes first and stays visible as the white edge.
         r.RoundedRect({s.x0 - 5, s.y0 - 5, s.x1 + 5, s.y1 + 5}, H * 0.12f, C::Hex(0xffffff));
         r.RoundedRect(s, H * 0.1f, C::Hex(0xee1c25));
         r.Ellipse((s.x0 + s.x1) / 2, s.y1 - H * 0.04f, (s.x1 - s.x0) * 0.42f, H * 0.1f, C::Hex(0x0b4ea2));
         const float cx = (s.x0 + s.x1) / 2;
         // The upright comes after the blue hill and ends 0.02 H below the hill's top, so it
         // stands in it without a gap. The upper bar is 0.22 H wide and the lower 0.3 H.
         Rect(r, cx - 4, s.y0 + H * 0.08f, cx + 4, s.y1 - H * 0.12f, C::Hex(0xffffff));
         Rect(r, cx - H * 0.11f, s.y0 + H * 0.17f, cx + H * 0.11f, s.y0 + H * 0.21f, C::Hex(0xffffff));
         Rect(r, cx - H * 0.15f, s.y0 + H * 0.29f, cx + H * 0.15f, s.y0 + H * 0.33f, C::Hex(0xffffff));
       }},
      {"SI", [](Raster& r) {
         HStripes(r, {C::Hex(0xffffff), C::Hex(0x005ce5), C::Hex(0xff0000)});
         // The shield: blue, red-edged, with a white peak and three gold stars.
         const Box s{W * 0.2f, H * 0.16f, W * 0.36f, H * 0.56f};
         r.RoundedRect({s.x0 - 4, s.y0 - 4, s.x1 + 4, s.y1 + 4}, H * 0.08f, C::Hex(0xff0000));
         r.RoundedRect(s, H * 0.07f, C::Hex(0x005ce5));
         r.Triangle(s.x0 + 4, s.y1 - H * 0.06f, s.x1 - 4, s.y1 - H * 0.06f, (s.x0 + s.x1) / 2, s.y0 + H * 0.16f, C::Hex(0xffffff));
         for (int i = 0; i < 3; ++i) Star(r, s.x0 + (s.x1 - s.x0) * (0.28f + 0.22f * i), s.y0 + H * (i == 1 ? 0.05f : 0.09f), H * 0.025f, C::Hex(0xffdd00));
       }},
      {"GB", [](Raster& r) { UnionJack(r, {0, 0, W, H}); }},
      {"SCO", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x005eb8));
         Saltire(r, C::Hex(0xffffff), H * 0.2f);
       }},
      {"JM", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x009b3a));
         // The two black triangles meet at the centre and leave green above and below. The gold
         // diagonals come last and cover the seams.
         r.Triangle(0, 0, 0, H, W / 2, H / 2, C::Hex(0x1a1a1a));
         r.Triangle(W, 0, W, H, W / 2, H / 2, C::Hex(0x1a1a1a));
         Saltire(r, C::Hex(0xfed100), H * 0.18f);
       }},
      {"DK", [](Raster& r) { NordicCross(r, C::Hex(0xc8102e), C::Hex(0xffffff), nullptr); }},
      {"SE", [](Raster& r) { NordicCross(r, C::Hex(0x006aa7), C::Hex(0xfecc00), nullptr); }},
      {"FI", [](Raster& r) { NordicCross(r, C::Hex(0xffffff), C::Hex(0x002f6c), nullptr); }},
      {"NO", [](Raster& r) { const C in = C::Hex(0x00205b); NordicCross(r, C::Hex(0xba0c2f), C::Hex(0xffffff), &in); }},
      {"IS", [](Raster& r) { const C in = C::Hex(0xdc1e35); NordicCross(r, C::Hex(0x02529c), C::Hex(0xffffff), &in); }},
      {"JP", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xffffff));
         r.Circle(W / 2, H / 2, H * 0.3f, C::Hex(0xbc002d));
       }},
      {"VN", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xda251d));
         // A star reaches a full radius up but about 0.81 of it down, so its centre is set 4
         // pixels below the middle of the flag.
         Star(r, W / 2, H / 2 + 4, H * 0.32f, C::Hex(0xffff00));
       }},
      {"CN", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xde2910));
         Star(r, W * 0.17f, H * 0.27f, H * 0.15f, C::Hex(0xffde00));
         // The two arrays are read in pairs: the star at index 1 lies at 0.4 W and 0.2 H.
         const float sx[] = {0.33f, 0.4f, 0.4f, 0.33f}, sy[] = {0.1f, 0.2f, 0.35f, 0.45f};
         for (int i = 0; i < 4; ++i) Star(r, W * sx[i], H * sy[i], H * 0.05f, C::Hex(0xffde00));
       }},
      {"TR", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xe30a17));
         // The cut-out uses the red of the field, and the star follows because the cut-out could
         // otherwise cover part of it.
         Crescent(r, W * 0.38f, H / 2, H * 0.25f, C::Hex(0xffffff), C::Hex(0xe30a17));
         Star(r, W * 0.55f, H / 2, H * 0.1f, C::Hex(0xffffff));
       }},
      {"AZ", [](Raster& r) {
         HStripes(r, {C::Hex(0x00b5e2), C::Hex(0xef3340), C::Hex(0x509e2f)});
         // With a radius of 0.13 H around the middle the moon stays inside the red band, which
         // runs from a third to two thirds of H, so red is the right cut-out colour.
         Crescent(r, W * 0.47f, H / 2, H * 0.13f, C::Hex(0xffffff), C::Hex(0xef3340));
         Star(r, W * 0.56f, H / 2, H * 0.055f, C::Hex(0xffffff));
       }},
      {"SG", [](Raster& r) {
         HStripes(r, {C::Hex(0xef3340), C::Hex(0xffffff)});
         Crescent(r, W * 0.17f, H * 0.25f, H * 0.15f, C::Hex(0xffffff), C::Hex(0xef3340), 0.3f);
         for (int i = 0; i < 5; ++i) {
           // Starts straight up at -90 degrees and goes on in steps of 72, so the five stars form
           // a ring with one on top.
           const float a = -1.5708f + i * 1.2566f;
           Star(r, W * 0.28f + std::cos(a) * H * 0.08f, H * 0.25f + std::sin(a) * H * 0.08f, H * 0.03f, C::Hex(0xffffff));
         }
       }},
      {"MV", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xd21034));
         Rect(r, W * 0.25f, H * 0.25f, W * 0.75f, H * 0.75f, C::Hex(0x007e3a));
         Crescent(r, W * 0.52f, H / 2, H * 0.17f, C::Hex(0xffffff), C::Hex(0x007e3a), 0.32f);
       }},
      {"MA", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xc1272d));
         StarOutline(r, W / 2, H / 2 + 3, H * 0.3f, H * 0.045f, C::Hex(0x006233));
       }},
      {"KZ", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x00afca));
         for (int i = 0; i < 24; ++i) {
           // The 24 rays are 15 degrees apart. They start at 0.19 H while the disc ends at 0.15 H,
           // which keeps a gap between them.
           const float a = i * 6.2832f / 24;
           r.Line(W / 2 + std::cos(a) * H * 0.19f, H * 0.45f + std::sin(a) * H * 0.19f, W / 2 + std::cos(a) * H * 0.26f,
                  H * 0.45f + std::sin(a) * H * 0.26f, 3.f, C::Hex(0xfec50c));
         }
         r.Circle(W / 2, H * 0.45f, H * 0.15f, C::Hex(0xfec50c));
       }},
      {"BR", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x009c3b));
         // Two triangles sharing the horizontal axis make the yellow diamond, as the raster is
         // given no four-cornered shape here.
         r.Triangle(W * 0.08f, H / 2, W / 2, H * 0.1f, W * 0.92f, H / 2, C::Hex(0xffdf00));
         r.Triangle(W * 0.08f, H / 2, W * 0.92f, H / 2, W / 2, H * 0.9f, C::Hex(0xffdf00));
         r.Circle(W / 2, H / 2, H * 0.22f, C::Hex(0x002776));
         r.Line(W / 2 - H * 0.21f, H * 0.47f, W / 2 + H * 0.21f, H * 0.55f, H * 0.045f, C::Hex(0xffffff));
       }},
      {"PT", [](Raster& r) {
         // Weights 2 and 3 put the seam at 0.4 W, where the emblem below is centred. Changing one
         // means changing the other.
         VStripes(r, {C::Hex(0x006600), C::Hex(0xff0000)}, {2, 3});
         r.Circle(W * 0.4f, H / 2, H * 0.2f, C::Hex(0xffcc29));
         r.RoundedRect({W * 0.4f - H * 0.11f, H * 0.37f, W * 0.4f + H * 0.11f, H * 0.65f}, H * 0.06f, C::Hex(0xff0000));
         r.RoundedRect({W * 0.4f - H * 0.065f, H * 0.42f, W * 0.4f + H * 0.065f, H * 0.6f}, H * 0.04f, C::Hex(0xffffff));
         // The index picks a place in a cross of dots: 0 left, 1 top, 2 right, 3 bottom, 4 centre.
         for (int i = 0; i < 5; ++i)
           r.Circle(W * 0.4f + (i % 2 ? 0 : (i < 2 ? -1 : 1)) * H * 0.035f * (i == 4 ? 0 : 1), H * 0.51f + (i == 1 ? -1 : i == 3 ? 1 : 0) * H * 0.045f,
                    H * 0.018f, C::Hex(0x003399));
       }},
      {"GR", [](Raster& r) {
         std::vector<Rgba> stripes;
         for (int i = 0; i < 9; ++i) stripes.push_back(i % 2 ? C::Hex(0xffffff) : C::Hex(0x0d5eaf));
         HStripes(r, stripes);
         // The corner square is five of the nine stripes high. Its cross arms are a fifth of that,
         // exactly one stripe wide.
         const float s = H * 5 / 9;
         Rect(r, -2, -2, s, s, C::Hex(0x0d5eaf));
         Rect(r, s * 0.4f, -2, s * 0.6f, s, C::Hex(0xffffff));
         Rect(r, -2, s * 0.4f, s, s * 0.6f, C::Hex(0xffffff));
       }},
      {"MY", [](Raster& r) {
         std::vector<Rgba> stripes;
         for (int i = 0; i < 14; ++i) stripes.push_back(i % 2 ? C::Hex(0xffffff) : C::Hex(0xcc0001));
         HStripes(r, stripes);
         // The blue corner ends at 8/14 of the height, on the seam after the eighth of the 14
         // stripes.
         Rect(r, -2, -2, W / 2, H * 8 / 14, C::Hex(0x010066));
         Crescent(r, W * 0.19f, H * 0.28f, H * 0.19f, C::Hex(0xffcc00), C::Hex(0x010066), 0.3f);
         Star(r, W * 0.36f, H * 0.28f, H * 0.12f, C::Hex(0xffcc00));
       }},
      {"CZ", [](Raster& r) {
         HStripes(r, {C::Hex(0xffffff), C::Hex(0xd7141a)});
         // The base lies 1 pixel outside the left border, so no strip of the stripes shows there.
         r.Triangle(-1, -1, -1, H + 1, W / 2, H / 2, C::Hex(0x11457e));
       }},
      {"CU", [](Raster& r) {
         HStripes(r, {C::Hex(0x002a8f), C::Hex(0xffffff), C::Hex(0x002a8f), C::Hex(0xffffff), C::Hex(0x002a8f)});
         r.Triangle(-1, -1, -1, H + 1, W * 0.43f, H / 2, C::Hex(0xcf142b));
         Star(r, W * 0.15f, H / 2 + 2, H * 0.13f, C::Hex(0xffffff));
       }},
      {"PH", [](Raster& r) {
         HStripes(r, {C::Hex(0x0038a8), C::Hex(0xce1126)});
         r.Triangle(-1, -1, -1, H + 1, W * 0.43f, H / 2, C::Hex(0xffffff));
         r.Circle(W * 0.15f, H / 2, H * 0.09f, C::Hex(0xfcd116));
         Star(r, W * 0.05f, H * 0.12f, H * 0.04f, C::Hex(0xfcd116));
         Star(r, W * 0.05f, H * 0.88f, H * 0.04f, C::Hex(0xfcd116));
         Star(r, W * 0.36f, H / 2, H * 0.04f, C::Hex(0xfcd116));
       }},
      {"CL", [](Raster& r) {
         HStripes(r, {C::Hex(0xffffff), C::Hex(0xd52b1e)});
         // Both sides are half the height, so the corner is square, and H / 4 is its centre on
         // both axes.
         Rect(r, -2, -2, H / 2, H / 2, C::Hex(0x0039a6));
         Star(r, H / 4, H / 4 + 2, H * 0.13f, C::Hex(0xffffff));
       }},
      {"MG", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H / 2 + 1, C::Hex(0xfc3d32));
         Rect(r, -2, H / 2, W + 2, H + 2, C::Hex(0x007e3a));
         // Painted last, because the red and green bands run under it across the full width.
         Rect(r, -2, -2, W / 3, H + 2, C::Hex(0xffffff));
       }},
      {"OM", [](Raster& r) {
         HStripes(r, {C::Hex(0xffffff), C::Hex(0xdb161b), C::Hex(0x008000)});
         Rect(r, -2, -2, W * 0.28f, H + 2, C::Hex(0xdb161b));
       }},
      {"LB", [](Raster& r) {
         HStripes(r, {C::Hex(0xee161f), C::Hex(0xffffff), C::Hex(0xee161f)}, {1, 2, 1});
         r.Triangle(W / 2 - H * 0.2f, H * 0.66f, W / 2 + H * 0.2f, H * 0.66f, W / 2, H * 0.3f, C::Hex(0x00a651));
         // The trunk starts 0.02 H above the base of the tree, so the two green shapes overlap.
         Rect(r, W / 2 - 4, H * 0.64f, W / 2 + 4, H * 0.72f, C::Hex(0x00a651));
       }},
      {"VE", [](Raster& r) {
         HStripes(r, {C::Hex(0xffcc00), C::Hex(0x00247d), C::Hex(0xcf142b)});
         for (int i = 0; i < 8; ++i) {
           // Runs from 198 degrees at i = 0 to 342 degrees at i = 7. The sine is negative there,
           // and as y grows downwards the stars arch above the centre at 0.62 H.
           const float a = 3.1416f * (1.1f + 0.8f * i / 7.f);
           Star(r, W / 2 + std::cos(a) * H * 0.26f, H * 0.62f + std::sin(a) * H * 0.26f, H * 0.035f, C::Hex(0xffffff));
         }
       }},
      {"KE", [](Raster& r) {
         // The weights add up to 20, so a wide band takes 0.3 H and a narrow white one 0.05 H.
         HStripes(r, {C::Hex(0x1a1a1a), C::Hex(0xffffff), C::Hex(0xbb0000), C::Hex(0xffffff), C::Hex(0x006600)}, {6, 1, 6, 1, 6});
         r.Ellipse(W / 2, H / 2, H * 0.13f, H * 0.36f, C::Hex(0x1a1a1a));
         r.Ellipse(W / 2, H / 2, H * 0.09f, H * 0.3f, C::Hex(0xbb0000));
       }},
      {"IL", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0xffffff));
         Rect(r, -2, H * 0.1f, W + 2, H * 0.24f, C::Hex(0x0038b8));
         Rect(r, -2, H * 0.76f, W + 2, H * 0.9f, C::Hex(0x0038b8));
         const float R = H * 0.2f, cx = W / 2, cy = H / 2;
         for (int t = 0; t < 2; ++t) {
           float px[3], py[3];
           for (int i = 0; i < 3; ++i) {
             // The corners are 120 degrees apart, starting at the top for t = 0 and at the bottom
             // for t = 1. Together the two outlines make the six-pointed star.
             const float a = -1.5708f + t * 3.1416f + i * 2.0944f;
             px[i] = cx + std::cos(a) * R, py[i] = cy + std::sin(a) * R;
           }
           // The remainder joins the last corner back to the first and closes the triangle.
           for (int i = 0; i < 3; ++i) r.Line(px[i], py[i], px[(i + 1) % 3], py[(i + 1) % 3], H * 0.035f, C::Hex(0x0038b8));
         }
       }},
      {"TZ", [](Raster& r) {
         r.Triangle(-1, -1, W + 1, -1, -1, H + 1, C::Hex(0x1eb53a));
         r.Triangle(W + 1, -1, W + 1, H + 1, -1, H + 1, C::Hex(0x00a3dd));
         // Extends the diagonal 10 pixels past both sides at the same slope H / W, so the ends of
         // the band fall outside the canvas. The black band on top is narrower and leaves 0.06 H
         // of yellow on either side.
         r.Line(-10, H + 10 * H / W, W + 10, -10 * H / W, H * 0.34f, C::Hex(0xfcd116), 0.8f);
         r.Line(-10, H + 10 * H / W, W + 10, -10 * H / W, H * 0.22f, C::Hex(0x1a1a1a), 0.8f);
       }},
      {"SC", [](Raster& r) {
         const Rgba rays[] = {C::Hex(0x003f87), C::Hex(0xfcd856), C::Hex(0xd62828), C::Hex(0xffffff), C::Hex(0x007a3d)};
         // Six points along the top and right borders bound five rays: ray i spans points i and i
         // + 1 and starts at the bottom left corner. Adding a colour needs one more point in both
         // arrays.
         const float ex[] = {0, W / 3, W * 2 / 3, W, W, W}, ey[] = {0, 0, 0, 0, H / 3, H};
         for (int i = 0; i < 5; ++i) r.Triangle(-1, H + 1, ex[i] - (i == 0 ? 1 : 0), ey[i] - 1, ex[i + 1] + 1, ey[i + 1], rays[i]);
         r.Triangle(-1, H + 1, W + 1, H / 3, W + 1, H + 1, rays[4]);
       }},
      {"NZ", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x00247d));
         UnionJack(r, {0, 0, W / 2, H / 2});
         const float sx[] = {0.75f, 0.66f, 0.84f, 0.75f}, sy[] = {0.22f, 0.45f, 0.4f, 0.75f};
         for (int i = 0; i < 4; ++i) {
           // The larger white star must come first, so that it stays visible as an edge around the
           // red one.
           Star(r, W * sx[i], H * sy[i], H * 0.075f, C::Hex(0xffffff));
           Star(r, W * sx[i], H * sy[i], H * 0.05f, C::Hex(0xcc142b));
         }
       }},
      {"AU", [](Raster& r) {
         Rect(r, -2, -2, W + 2, H + 2, C::Hex(0x00008b));
         UnionJack(r, {0, 0, W / 2, H / 2});
         Star(r, W / 4, H * 0.75f, H * 0.1f, C::Hex(0xffffff));
         const float sx[] = {0.75f, 0.63f, 0.87f, 0.75f, 0.8f}, sy[] = {0.2f, 0.42f, 0.36f, 0.78f, 0.52f};
         // The star at index 4 is the small one of the group; the other four share a size.
         for (int i = 0; i < 5; ++i) Star(r, W * sx[i], H * sy[i], H * (i == 4 ? 0.035f : 0.06f), C::Hex(0xffffff));
       }},
  };
  return table;
}

// A badge colour from the code, from a set of calm, saturated tones.
Rgba BadgeColour(std::string_view code) {
  static const Rgba tones[] = {C::Hex(0x3f7fd8), C::Hex(0x2fa36b), C::Hex(0xd8623f), C::Hex(0x8a55c8),
                               C::Hex(0xd89a2f), C::Hex(0x2f9fb0), C::Hex(0xc84a78), C::Hex(0x5a6ad0)};
  // A simple hash, so the same code gets the same tone on each run. For NP it goes 7, 295, 9225,
  // and 9225 % 8 = 1. Unsigned overflow wraps by definition, and the cast keeps bytes above 127
  // from counting as negative.
  unsigned h = 7;
  for (char c : code) h = h * 31 + static_cast<unsigned char>(c);
  return tones[h % 8];
}

}  // namespace

// Tells whether Draw would paint a flag for this code rather than a badge. Draw does its own
// lookup, so there is no need to ask first.
bool Flags::HasDrawing(std::string_view code) { return Drawings().count(code) != 0; }

// The label appears just on the badge, when the code has no drawing, as with NP. An empty code is
// allowed and ends there too.
Raster Flags::Draw(std::string_view code, std::string_view label, const Glyphs& glyphs) {
  Raster body(kWidth, kHeight, {1, 1, 1, 1});
  const auto it = Drawings().find(code);
  if (it != Drawings().end()) {
    it->second(body);
  } else {
    const Rgba c = BadgeColour(code);
    body.RoundedRectGradient({-2, -2, W + 2, H + 2}, 0, Mix(c, {1, 1, 1, 1}, 0.15f), Shade(c, 0.8f));
    body.Circle(W * 0.15f, H * 0.1f, H * 0.5f, Rgba{1, 1, 1, 0.08f});
    // The shadow is drawn first, 3 pixels below the white text.
    glyphs.DrawCentred(body, label, W / 2, H / 2 + 2, H * 0.36f, Rgba{0, 0, 0, 0.18f});
    glyphs.DrawCentred(body, label, W / 2, H / 2 - 1, H * 0.36f, Rgba{1, 1, 1, 1});
  }
  // The card: rounded corners, a faint edge and a soft sheen over the upper half.
  const float radius = H * 0.1f;
  Raster card(kWidth, kHeight);
  // This white shape serves as a mask: its alpha tells how much of a pixel lies within the rounded
  // card.
  card.RoundedRect({0, 0, W, H}, radius, {1, 1, 1, 1});
  std::vector<float>& out = card.pixels();
  const std::vector<float>& in = body.pixels();
  for (std::size_t i = 0; i < out.size(); i += 4) {
    const float a = out[i + 3];
    // Scales colour and alpha alike by the mask, so corner pixels with a = 0 become fully clear
    // and the soft rim fades evenly. Both rasters have the same size, which lets one index serve
    // for both.
    for (int k = 0; k < 4; ++k) out[i + k] = in[i + k] * a;
  }
  // The sheen has faded to nothing at its lower end, so neither a line nor its lower corners show
  // at half height.
  card.RoundedRectGradient({0, 0, W, H * 0.5f}, radius, Rgba{1, 1, 1, 0.16f}, Rgba{1, 1, 1, 0.f});
  card.Shape({0, 0, W, H},
             [&](float x, float y) {
               // Measures how far the point lies beyond the straight part of the sides. Both
               // values are positive near a corner, where the distance is taken from the corner's
               // circle; elsewhere the nearer side decides.
               const float cx = std::fabs(x - W / 2) - (W / 2 - radius), cy = std::fabs(y - H / 2) - (H / 2 - radius);
               const float ox = std::max(cx, 0.f), oy = std::max(cy, 0.f);
               const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(cx, cy), 0.f) - radius;
               // Turns the filled card into a 3 pixel line just inside its border: the value is 0
               // at d = 0 and d = -3 and lowest at d = -1.5.
               return std::fabs(d + 1.5f) - 1.5f;
             },
             [](float, float) { return Rgba{0, 0, 0, 0.14f}; });
  return card;
}

std::string Flags::ForLanguage(std::string_view language) {
  // The game's language names are not flag codes: BU stands for BG, CH for CN, and JPH and JPK
  // share JP. MA is a language here that gets MY, while the drawing named MA belongs to Morocco,
  // so a language name must go through this table before Draw.
  static const std::map<std::string, std::string, std::less<>> table = {
      {"AZ", "AZ"}, {"BR", "BR"}, {"BU", "BG"}, {"CH", "CN"}, {"CS", "CZ"}, {"DA", "DK"}, {"DE", "DE"}, {"EN", "GB"},
      {"ES", "ES"}, {"FI", "FI"}, {"FR", "FR"}, {"GR", "GR"}, {"HR", "HR"}, {"HU", "HU"}, {"ID", "ID"}, {"IT", "IT"},
      {"JPH", "JP"}, {"JPK", "JP"}, {"LT", "LT"}, {"MA", "MY"}, {"NL", "NL"}, {"NO", "NO"}, {"PL", "PL"}, {"PT", "PT"},
      {"RO", "RO"}, {"RU", "RU"}, {"SE", "SE"}, {"SK", "SK"}, {"SL", "SI"}, {"TR", "TR"}, {"UK", "UA"}};
  const auto it = table.find(language);
  // An unknown language gives an empty code, which Draw turns into a badge rather than an error.
  return it == table.end() ? std::string() : it->second;
}

std::string Flags::ForCountry(std::string_view countryName) {
  // Names must match exactly, including case. Codes have two letters except SCO, and a code may
  // lack a drawing: Nepal and Sri Lanka give NP and LK, which appear as badges with those letters.
  static const std::map<std::string, std::string, std::less<>> table = {
      {"Italy", "IT"}, {"Canada", "CA"}, {"Peru", "PE"}, {"Tanzania", "TZ"}, {"Vietnam", "VN"}, {"New Zealand", "NZ"},
      {"Seychelles", "SC"}, {"Iceland", "IS"}, {"Mexico", "MX"}, {"Brazil", "BR"}, {"Netherlands", "NL"},
      {"Turkey", "TR"}, {"Indonesia", "ID"}, {"Philippines", "PH"}, {"Greece", "GR"}, {"France", "FR"},
      {"Ecuador", "EC"}, {"Argentina", "AR"}, {"Czech Republic", "CZ"}, {"Russia", "RU"}, {"Thailand", "TH"},
      {"Australia", "AU"}, {"Oman", "OM"}, {"Sweden", "SE"}, {"Malta", "MT"}, {"Guatemala", "GT"}, {"Bolivia", "BO"},
      {"Spain", "ES"}, {"Iran", "IR"}, {"China", "CN"}, {"Maldives", "MV"}, {"Belgium", "BE"}, {"Venezuela", "VE"},
      {"Morocco", "MA"}, {"Madagascar", "MG"}, {"Nepal", "NP"}, {"Japan", "JP"}, {"Kazakhstan", "KZ"},
      {"Kenya", "KE"}, {"Croatia", "HR"}, {"Ireland", "IE"}, {"Chile", "CL"}, {"Germany", "DE"}, {"Egypt", "EG"},
      {"Sri Lanka", "LK"}, {"Singapore", "SG"}, {"India", "IN"}, {"Lebanon", "LB"}, {"Scotland", "SCO"},
      {"Cuba", "CU"}, {"Jamaica", "JM"}, {"Israel", "IL"}, {"Poland", "PL"}, {"Romania", "RO"}, {"Bulgaria", "BG"}};
  const auto it = table.find(countryName);
  return it == table.end() ? std::string() : it->second;
}
