/*
 * Paints the UI pictures in code and hands them out as pairs of resource name and Raster. All()
 * calls the painters, and each starts from a fully transparent canvas and composites shapes over
 * it, so the order of calls is the order of layers: a shadow or darker base has to come before the
 * face, and highlights last. Round faces with a vertical shade go through Shape() with a distance
 * and a paint lambda. Coordinates are fixed pixels of each canvas, so resizing one means reworking
 * its numbers.
 */
#include "tools/media/art/UiSprites.h"

#include <cmath>

namespace {

using C = Rgba;

// The margin and rounded corners keep pixel (0, 0) fully transparent, which the built media test
// demands of pictures under "UI/". The plate is 85% opaque, so a little of the shadow also shows
// through it.
Raster Cell() {
  Raster r(120, 120);
  r.RoundedRect({4, 6, 116, 118}, 20, Rgba{0, 0, 0, 0.18f}, 3.f);
  r.RoundedRect({4, 2, 116, 114}, 20, Rgba{1, 1, 1, 0.85f}, 1.2f);
  r.RoundedRect({10, 8, 110, 108}, 16, Rgba{0.92f, 0.94f, 0.98f, 0.6f}, 1.5f);
  return r;
}

Raster Tile() {
  Raster r(120, 120);
  r.RoundedRect({4, 8, 116, 118}, 22, Rgba{0, 0, 0, 0.22f}, 3.f);
  r.RoundedRectGradient({4, 2, 116, 112}, 22, C::Hex(0xffffff), C::Hex(0xe6e9f0), 1.2f);
  // Both ends are white and just alpha falls, from 0.7 at row 8 to 0 at row 50, so the gloss thins
  // out without turning grey on the way.
  r.RoundedRectGradient({12, 8, 108, 50}, 16, Rgba{1, 1, 1, 0.7f}, Rgba{1, 1, 1, 0.f}, 1.5f);
  return r;
}

Raster Wheel() {
  constexpr float S = 760, c = S / 2;
  Raster r(760, 760);
  // The shadow's centre is 6 rows below the wheel's: 386 + 370 = row 756, which leaves 4 rows of
  // the 760 for its soft edge.
  r.Circle(c, c + 6, c - 10, Rgba{0, 0, 0, 0.15f}, 8.f);
  r.Circle(c, c, c - 10, Rgba{1, 1, 1, 0.55f}, 1.5f);
  r.Circle(c, c, c - 24, Rgba{1, 1, 1, 0.35f}, 2.f);
  r.Ring(c, c, c - 12, 4, Rgba{1, 1, 1, 0.9f}, 1.2f);
  return r;
}

Raster LetterCircle() {
  Raster r(160, 160);
  r.Circle(80, 85, 72, Rgba{0, 0, 0, 0.2f}, 4.f);
  // Circle() takes one colour, so the shaded disc spells out its distance: negative within 72
  // pixels of (80, 80). The paint runs over the disc's own rows, 8 to 152, so row 80 gets the even
  // mix, (80 - 8) / 144 = 0.5.
  r.Shape({8, 8, 152, 152}, [](float x, float y) { return std::sqrt((x - 80) * (x - 80) + (y - 80) * (y - 80)) - 72; },
          [](float, float y) { return Mix(C::Hex(0xffffff), C::Hex(0xe4e8f2), Clamp01((y - 8) / 144)); }, 1.2f);
  r.Ellipse(70, 45, 40, 20, Rgba{1, 1, 1, 0.6f}, 4.f);
  return r;
}

// The base is the bottom colour darkened to 70% and lies 12 rows lower than the face (146 against
// 134), so it stays visible as a lip under the button.
Raster Button(const Rgba& top, const Rgba& bottom) {
  Raster r(440, 150);
  r.RoundedRect({6, 16, 434, 146}, 60, Shade(bottom, 0.7f), 1.5f);
  r.RoundedRectGradient({6, 4, 434, 134}, 60, top, bottom, 1.5f);
  r.RoundedRectGradient({26, 12, 414, 64}, 26, Rgba{1, 1, 1, 0.45f}, Rgba{1, 1, 1, 0.05f}, 2.f);
  return r;
}

Raster RoundButton() {
  Raster r(150, 150);
  r.Circle(75, 82, 66, C::Hex(0x2f7fc0), 1.5f);
  r.Shape({9, 3, 141, 135}, [](float x, float y) { return std::sqrt((x - 75) * (x - 75) + (y - 72) * (y - 72)) - 66; },
          [](float, float y) { return Mix(C::Hex(0x7cc8ff), C::Hex(0x3a8ee0), Clamp01((y - 6) / 132)); }, 1.5f);
  r.Ellipse(75, 38, 44, 20, Rgba{1, 1, 1, 0.4f}, 4.f);
  return r;
}

Raster Panel() {
  Raster r(900, 1100);
  r.RoundedRect({10, 18, 890, 1094}, 56, Rgba{0, 0, 0, 0.2f}, 10.f);
  r.RoundedRectGradient({10, 6, 890, 1080}, 56, C::Hex(0xfdfdff), C::Hex(0xeef1f8), 1.5f);
  r.RoundedRectGradient({10, 6, 890, 150}, 56, C::Hex(0x6fb6ff), C::Hex(0x4a8ef0), 1.5f);
  // Radius 0 gives square corners: from row 110 down the strip fills the header's rounded lower
  // corners, so the blue ends in a straight edge at row 150.
  r.RoundedRect({10, 110, 890, 150}, 0, C::Hex(0x4a8ef0), 1.f);
  return r;
}

Raster Gold() {
  Raster r(128, 128);
  r.Circle(64, 68, 56, C::Hex(0xb8720c), 1.2f);
  r.Shape({8, 4, 120, 118}, [](float x, float y) { return std::sqrt((x - 64) * (x - 64) + (y - 62) * (y - 62)) - 56; },
          [](float, float y) { return Mix(C::Hex(0xffe680), C::Hex(0xf5a623), Clamp01((y - 6) / 112)); }, 1.2f);
  r.Ring(64, 62, 42, 5, C::Hex(0xe0900f, 0.8f), 1.f);
  // An embossed star.
  const float cx = 64, cy = 63;
  // Each pass draws one point: a tip 28 pixels from the centre and two notches at 11, 36 degrees
  // to either side. Rows grow downwards, so -1.5708 points up: i = 0 has its tip at (64, 35) and
  // its notches near (70.5, 54.1) and (57.5, 54.1). The circle of radius 12 afterwards covers the
  // gap left between the five bases.
  for (int i = 0; i < 5; ++i) {
    const float a = -1.5708f + i * 1.2566f, b = a + 0.6283f, b2 = a - 0.6283f;
    r.Triangle(cx + std::cos(a) * 28, cy + std::sin(a) * 28, cx + std::cos(b) * 11, cy + std::sin(b) * 11,
               cx + std::cos(b2) * 11, cy + std::sin(b2) * 11, C::Hex(0xfff3b0), 0.8f);
  }
  r.Circle(cx, cy, 12, C::Hex(0xfff3b0), 0.8f);
  r.Ellipse(48, 34, 20, 10, Rgba{1, 1, 1, 0.5f}, 3.f);
  return r;
}

Raster Hint() {
  Raster r(128, 128);
  // Blended, not added: Add() leaves alpha alone, so added light on this empty canvas would have
  // no opacity. The corner is about 82 pixels from the centre, beyond the radius of 62, and stays
  // transparent.
  r.Glow(64, 52, 62, C::Hex(0xfff2a0, 0.7f), false);
  r.Circle(64, 52, 34, C::Hex(0xffd84a), 1.2f);
  r.RoundedRect({46, 70, 82, 92}, 6, C::Hex(0xffd84a), 1.2f);
  r.RoundedRect({46, 90, 82, 100}, 4, C::Hex(0x8a95a8), 1.2f);
  r.RoundedRect({48, 102, 80, 110}, 4, C::Hex(0x6b7588), 1.2f);
  r.RoundedRect({56, 110, 72, 116}, 3, C::Hex(0x5a6272), 1.2f);
  r.Ellipse(52, 40, 12, 8, Rgba{1, 1, 1, 0.7f}, 2.f);
  return r;
}

Raster Shuffle() {
  Raster r(128, 128);
  // One opaque colour for both arrows lets the overlapping round ends and heads merge into a
  // single silhouette; a translucent one would show each overlap.
  const Rgba c = C::Hex(0xffffff);
  // Two crossing arrows.
  r.Line(18, 40, 50, 40, 12, c);
  r.Line(50, 40, 78, 88, 12, c);
  r.Line(78, 88, 96, 88, 12, c);
  r.Triangle(94, 72, 94, 104, 118, 88, c, 1.f);
  r.Line(18, 88, 50, 88, 12, c);
  r.Line(50, 88, 58, 74, 12, c);
  r.Line(70, 54, 78, 40, 12, c);
  r.Line(78, 40, 96, 40, 12, c);
  r.Triangle(94, 24, 94, 56, 118, 40, c, 1.f);
  return r;
}

Raster Incense() {
  Raster r(128, 128);
  r.Ellipse(64, 112, 34, 9, C::Hex(0x9b5e34), 1.2f);
  r.RoundedRect({40, 98, 88, 112}, 6, C::Hex(0xc07a44), 1.2f);
  r.Line(64, 100, 64, 48, 6, C::Hex(0xa0522d), 1.f);
  r.Circle(64, 46, 5, C::Hex(0xff7a3a), 1.f);
  r.Glow(64, 46, 16, C::Hex(0xffb060, 0.8f), false);
  // A curl of smoke.
  for (int i = 0; i < 40; ++i) {
    // t runs from 0 to 0.975, and the puffs sway wider, shrink and fade as they rise. At i = 20
    // the puff sits near (61.9, 23) with radius 4 and alpha 0.175. Steps of 0.85 rows make
    // neighbours overlap into one trail.
    const float t = i / 40.f;
    const float x = 64 + std::sin(t * 7.f) * 12 * t, y = 40 - t * 34;
    r.Circle(x, y, 5 - 2 * t, Rgba{0.85f, 0.88f, 1.f, 0.35f * (1 - t)}, 1.5f);
  }
  return r;
}

Raster Sun() {
  Raster r(128, 128);
  for (int i = 0; i < 12; ++i) {
    const float a = i * 0.5236f;
    // Rays stand 30 degrees apart. With round ends of 4.5 pixels they reach 60.5 from the centre,
    // inside the canvas's 64.
    r.Line(64 + std::cos(a) * 36, 64 + std::sin(a) * 36, 64 + std::cos(a) * 56, 64 + std::sin(a) * 56, 9, C::Hex(0xffb52e), 1.f);
  }
  r.Shape({30, 30, 98, 98}, [](float x, float y) { return std::sqrt((x - 64) * (x - 64) + (y - 64) * (y - 64)) - 30; },
          [](float, float y) { return Mix(C::Hex(0xffe96a), C::Hex(0xffa51e), Clamp01((y - 34) / 60)); }, 1.2f);
  r.Ellipse(54, 50, 12, 7, Rgba{1, 1, 1, 0.55f}, 2.f);
  return r;
}

// A medal of the top three ranks: a ribbon behind a rimmed disc.
Raster Badge(std::uint32_t light, std::uint32_t deep, std::uint32_t ribbon) {
  Raster r(128, 128);
  // The two ribbon tails mirror each other about x = 64. Their points end at row 70, where the
  // disc drawn next (from row 36) hides them.
  r.Triangle(34, 4, 62, 4, 58, 70, C::Hex(ribbon), 1.f);
  r.Triangle(94, 4, 66, 4, 70, 70, C::Hex(ribbon), 1.f);
  r.Circle(64, 80, 44, C::Hex(deep), 1.2f);
  r.Shape({20, 32, 108, 120}, [](float x, float y) { return std::sqrt((x - 64) * (x - 64) + (y - 76) * (y - 76)) - 42; },
          [light, deep](float, float y) { return Mix(C::Hex(light), C::Hex(deep), Clamp01((y - 34) / 84)); }, 1.2f);
  // The rank's number sits in the plain middle.
  r.Ring(64, 76, 34, 4, Rgba{1, 1, 1, 0.55f}, 1.f);
  return r;
}

}  // namespace

// The names are the keys the pictures are looked up by, so renaming one here breaks its readers.
// The whole list is in memory at once at 16 bytes a pixel: the panel alone takes 900 x 1100 x 16,
// about 15.8 million bytes.
std::vector<std::pair<std::string, Raster>> UiSprites::All() {
  std::vector<std::pair<std::string, Raster>> out;
  out.emplace_back("UI/Sprites/Cell", Cell());
  out.emplace_back("UI/Sprites/Tile", Tile());
  out.emplace_back("UI/Sprites/Wheel", Wheel());
  out.emplace_back("UI/Sprites/LetterCircle", LetterCircle());
  out.emplace_back("UI/Sprites/ButtonGreen", Button(C::Hex(0x8fe36a), C::Hex(0x3fae3a)));
  out.emplace_back("UI/Sprites/ButtonOrange", Button(C::Hex(0xffc35a), C::Hex(0xf07e1e)));
  out.emplace_back("UI/Sprites/ButtonBlue", Button(C::Hex(0x7cc8ff), C::Hex(0x3a86e0)));
  out.emplace_back("UI/Sprites/ButtonRound", RoundButton());
  out.emplace_back("UI/Sprites/Panel", Panel());
  out.emplace_back("UI/Icons/Gold", Gold());
  out.emplace_back("UI/Icons/Hint", Hint());
  out.emplace_back("UI/Icons/Shuffle", Shuffle());
  out.emplace_back("UI/Icons/Incense", Incense());
  out.emplace_back("UI/Icons/Sun", Sun());
  out.emplace_back("UI/Badges/1", Badge(0xffe680, 0xe89a12, 0xe8505b));
  out.emplace_back("UI/Badges/2", Badge(0xf4f6fa, 0x9aa3b5, 0x3b7ddd));
  out.emplace_back("UI/Badges/3", Badge(0xf6c18f, 0xb8652a, 0x2fb36b));
  return out;
}
