/*
 * Paints small pictures from simple shapes, back to front, so the order of the calls decides what
 * covers what. Avatar and Medal measure nearly everything as a fraction of the picture size S
 * around its centre c, and choose their colours from fixed tables by number. Gradient works at a
 * size given by the caller and scatters its lights with a random sequence seeded from its number.
 * Only Medal needs glyphs, for its digit.
 */
#include "tools/media/art/Emblems.h"

#include <cmath>
#include <string>

#include "tools/media/art/Noise.h"

namespace {

using C = Rgba;

}  // namespace

Raster Emblems::Avatar(int n) {
  constexpr float S = kAvatarSize, c = S / 2;
  static const Rgba backs[] = {C::Hex(0x6ec6ff), C::Hex(0xffb86b), C::Hex(0xa5e887), C::Hex(0xf59ac8), C::Hex(0xb79cff),
                               C::Hex(0xffe07a), C::Hex(0x7fe0d2), C::Hex(0xff8f8f), C::Hex(0x9fb8ff), C::Hex(0xd7e86e)};
  static const Rgba furs[] = {C::Hex(0xf0a35e), C::Hex(0x9b6b4a), C::Hex(0xf4f0ea), C::Hex(0x8a8f99), C::Hex(0xe07a3c),
                              C::Hex(0x4a4a55)};
  const int kind = (n - 1) % 5;  // 0 cat, 1 bear, 2 bunny, 3 fox, 4 panda-like
  // The number must be 1 or more, since these remainders are table indices and a negative one
  // would read outside the table. Avatar 7 has kind 1, background 49 % 10 = 9 and fur (35 + 1) % 6
  // = 0.
  const Rgba back = backs[(n * 7) % 10];
  Rgba fur = furs[(n * 5 + kind) % 6];
  // The panda ignores the fur table: it needs white fur with near-black ears and eye patches. For
  // the other kinds the dark tone is derived from the fur.
  if (kind == 4) fur = C::Hex(0xf7f5f0);
  const Rgba dark = kind == 4 ? C::Hex(0x2e2e36) : Shade(fur, 0.7f);
  Raster r(kAvatarSize, kAvatarSize);
  r.Circle(c, c, S * 0.49f, Shade(back, 0.85f), 1.5f);
  r.Circle(c, c - S * 0.015f, S * 0.47f, back, 1.5f);
  r.Circle(c - S * 0.15f, c - S * 0.2f, S * 0.2f, Rgba{1, 1, 1, 0.12f}, 2.f);

  const float hy = c + S * 0.05f, hr = S * 0.27f;
  // Ears behind the head.
  switch (kind) {
    case 0:
      // Outer ears come first and the pink inner ears on top of them. The left and right ears are
      // the same numbers mirrored around c.
      r.Triangle(c - hr * 0.95f, hy - hr * 0.3f, c - hr * 0.2f, hy - hr * 0.85f, c - hr * 0.85f, hy - hr * 1.35f, fur);
      r.Triangle(c + hr * 0.95f, hy - hr * 0.3f, c + hr * 0.2f, hy - hr * 0.85f, c + hr * 0.85f, hy - hr * 1.35f, fur);
      r.Triangle(c - hr * 0.75f, hy - hr * 0.55f, c - hr * 0.38f, hy - hr * 0.85f, c - hr * 0.78f, hy - hr * 1.12f, C::Hex(0xffb3c6));
      r.Triangle(c + hr * 0.75f, hy - hr * 0.55f, c + hr * 0.38f, hy - hr * 0.85f, c + hr * 0.78f, hy - hr * 1.12f, C::Hex(0xffb3c6));
      break;
    case 1:
    case 4:
      r.Circle(c - hr * 0.78f, hy - hr * 0.78f, hr * 0.36f, dark, 1.2f);
      r.Circle(c + hr * 0.78f, hy - hr * 0.78f, hr * 0.36f, dark, 1.2f);
      break;
    case 2:
      r.Ellipse(c - hr * 0.42f, hy - hr * 1.25f, hr * 0.24f, hr * 0.62f, fur, 1.2f);
      r.Ellipse(c + hr * 0.42f, hy - hr * 1.25f, hr * 0.24f, hr * 0.62f, fur, 1.2f);
      r.Ellipse(c - hr * 0.42f, hy - hr * 1.2f, hr * 0.12f, hr * 0.45f, C::Hex(0xffc2d4), 1.2f);
      r.Ellipse(c + hr * 0.42f, hy - hr * 1.2f, hr * 0.12f, hr * 0.45f, C::Hex(0xffc2d4), 1.2f);
      break;
    default:
      r.Triangle(c - hr * 1.0f, hy - hr * 0.2f, c - hr * 0.25f, hy - hr * 0.8f, c - hr * 0.95f, hy - hr * 1.4f, fur);
      r.Triangle(c + hr * 1.0f, hy - hr * 0.2f, c + hr * 0.25f, hy - hr * 0.8f, c + hr * 0.95f, hy - hr * 1.4f, fur);
      r.Triangle(c - hr * 0.85f, hy - hr * 0.5f, c - hr * 0.45f, hy - hr * 0.82f, c - hr * 0.88f, hy - hr * 1.15f, C::Hex(0x3a2a2a));
      r.Triangle(c + hr * 0.85f, hy - hr * 0.5f, c + hr * 0.45f, hy - hr * 0.82f, c + hr * 0.88f, hy - hr * 1.15f, C::Hex(0x3a2a2a));
      break;
  }
  // The head is painted over the ears, which hides their lower ends and joins them to it without a
  // seam.
  r.Ellipse(c, hy, hr * 1.05f, hr, fur, 1.2f);
  if (kind == 3) {
    // The fox's white cheeks.
    r.Ellipse(c - hr * 0.42f, hy + hr * 0.38f, hr * 0.5f, hr * 0.4f, C::Hex(0xfff8f0), 1.2f);
    r.Ellipse(c + hr * 0.42f, hy + hr * 0.38f, hr * 0.5f, hr * 0.4f, C::Hex(0xfff8f0), 1.2f);
  }
  if (kind == 4) {
    r.Ellipse(c - hr * 0.38f, hy - hr * 0.05f, hr * 0.24f, hr * 0.3f, dark, 1.2f);
    r.Ellipse(c + hr * 0.38f, hy - hr * 0.05f, hr * 0.24f, hr * 0.3f, dark, 1.2f);
  }
  // Muzzle, eyes with a glint, cheeks, nose and smile.
  if (kind == 1 || kind == 2) r.Ellipse(c, hy + hr * 0.35f, hr * 0.42f, hr * 0.32f, Mix(fur, {1, 1, 1, 1}, 0.55f), 1.2f);
  // The panda's eyes are white so that they show on the dark patches, and they get a dark pupil
  // below. The other animals have plain dark eyes.
  const Rgba eye = kind == 4 ? C::Hex(0xffffff) : C::Hex(0x2a2230);
  for (int side = -1; side <= 1; side += 2) {
    r.Circle(c + side * hr * 0.38f, hy - hr * 0.02f, hr * 0.12f, eye, 1.f);
    // For the panda the pupil is about 4.9 pixels in radius (69.12 * 0.07 + 0.1). For the others
    // it shrinks to 0.1 pixel in the eye's own colour, so it does not show.
    r.Circle(c + side * hr * 0.38f, hy - hr * 0.02f, hr * (kind == 4 ? 0.07f : 0.0f) + 0.1f, C::Hex(0x2a2230), 1.f);
    // The glint is shifted right on both eyes, not mirrored by side, so the light seems to come
    // from one direction.
    r.Circle(c + side * hr * 0.38f + hr * 0.04f, hy - hr * 0.07f, hr * 0.04f, C::Hex(0xffffff), 1.f);
    r.Ellipse(c + side * hr * 0.62f, hy + hr * 0.32f, hr * 0.14f, hr * 0.09f, C::Hex(0xff8fa8, 0.6f), 1.5f);
  }
  r.Ellipse(c, hy + hr * 0.22f, hr * 0.11f, hr * 0.075f, C::Hex(0x3a2a2a), 1.f);
  r.Line(c, hy + hr * 0.28f, c, hy + hr * 0.38f, hr * 0.04f, C::Hex(0x3a2a2a));
  // The smile is the lower part of a ring. The box has to hold the whole arc, which ends at 0.505
  // hr below hy, inside the limit of 0.55 hr.
  r.Shape({c - hr * 0.3f, hy + hr * 0.3f, c + hr * 0.3f, hy + hr * 0.55f},
          [&](float x, float y) {
            const float dx = x - c, dy = y - (hy + hr * 0.3f);
            // Negative within 0.025 hr of a circle of radius 0.18 hr, which makes a stroke about
            // 3.5 pixels wide. Points above the cut-off line get a large positive distance
            // instead, so the upper part of the ring stays unpainted.
            const float ring = std::fabs(std::sqrt(dx * dx + dy * dy) - hr * 0.18f) - hr * 0.025f;
            return dy < hr * 0.05f ? 1e3f : ring;
          },
          [](float, float) { return C::Hex(0x3a2a2a); });
  return r;
}

Raster Emblems::Medal(int rank, const Glyphs& glyphs) {
  constexpr float S = kMedalSize, c = S / 2;
  static const Rgba metal[3][3] = {{C::Hex(0xffe27a), C::Hex(0xf5b82e), C::Hex(0xc98a12)},
                                   {C::Hex(0xf4f6fa), C::Hex(0xc5ccd8), C::Hex(0x8e98a8)},
                                   {C::Hex(0xf6c29a), C::Hex(0xd98a52), C::Hex(0xa25a2c)}};
  static const Rgba ribbons[3] = {C::Hex(0xe84a5f), C::Hex(0x4a7fe8), C::Hex(0x3fb07a)};
  // The rank is clamped for the colour tables: 0 gives the first metal and 5 the third. The digit
  // drawn below still shows the rank as passed.
  const Rgba* m = metal[std::max(0, std::min(2, rank - 1))];
  const Rgba ribbon = ribbons[std::max(0, std::min(2, rank - 1))];
  Raster r(kMedalSize, kMedalSize);
  // The ribbon ends cross behind the medal, so they must be painted before the disc that covers
  // them.
  r.Triangle(c - S * 0.3f, S * 0.02f, c - S * 0.08f, S * 0.02f, c + S * 0.05f, S * 0.5f, Shade(ribbon, 0.8f));
  r.Triangle(c + S * 0.3f, S * 0.02f, c + S * 0.08f, S * 0.02f, c - S * 0.05f, S * 0.5f, ribbon);
  const float cy = S * 0.6f, R = S * 0.34f;
  r.Circle(c, cy + S * 0.02f, R, Rgba{0, 0, 0, 0.18f}, 3.f);
  r.Circle(c, cy, R, m[2], 1.2f);
  // The face fills 0.86 of the radius and leaves the darker disc below visible as a rim. Its
  // colour runs from m[0] at the top of the medal to m[1] at the bottom, half and half at cy.
  r.Shape({c - R, cy - R, c + R, cy + R},
          [&](float x, float y) { return std::sqrt((x - c) * (x - c) + (y - cy) * (y - cy)) - R * 0.86f; },
          [&](float, float y) { return Mix(m[0], m[1], Clamp01((y - (cy - R)) / (2 * R))); }, 1.2f);
  r.Ring(c, cy, R * 0.72f, R * 0.05f, Shade(m[1], 0.88f), 1.f);
  r.Ellipse(c - R * 0.3f, cy - R * 0.45f, R * 0.35f, R * 0.18f, Rgba{1, 1, 1, 0.35f}, 3.f);
  const std::string text = std::to_string(rank);
  // A dark copy three pixels lower goes first and the white digit over it, which gives the digit a
  // shadow.
  glyphs.DrawCentred(r, text, c, cy + 3, R * 0.75f, Shade(m[2], 0.75f).WithAlpha(0.6f));
  glyphs.DrawCentred(r, text, c, cy, R * 0.75f, Rgba{1, 1, 1, 1});
  return r;
}

Raster Emblems::Gradient(int n, int width, int height) {
  static const Rgba pairs[9][3] = {
      {C::Hex(0x5b7cfa), C::Hex(0x9b6cf0), C::Hex(0xf08bc0)}, {C::Hex(0x2fb5a0), C::Hex(0x4c9be8), C::Hex(0x7a6cf0)},
      {C::Hex(0xff9a5a), C::Hex(0xf2607a), C::Hex(0xa2508f)}, {C::Hex(0x3ec46d), C::Hex(0x2ea3b0), C::Hex(0x2a6fb8)},
      {C::Hex(0xffc94a), C::Hex(0xff8f4a), C::Hex(0xe8586a)}, {C::Hex(0x6fd3f5), C::Hex(0x5a8cf0), C::Hex(0x4a4fc8)},
      {C::Hex(0xf58ec4), C::Hex(0xc07ae8), C::Hex(0x6f6ae0)}, {C::Hex(0x9ad86a), C::Hex(0x3fb08a), C::Hex(0x2a7f8f)},
      {C::Hex(0x2a2f6a), C::Hex(0x5a3f9a), C::Hex(0xd06aa0)}};
  // Wraps any number into the table, negative ones too: 9 gives 0 and -1 gives 8. A plain
  // remainder would stay negative.
  const Rgba* p = pairs[((n % 9) + 9) % 9];
  Raster r(width, height);
  const Rgba colours[] = {p[0], p[1], p[2]};
  const float positions[] = {0.f, 0.5f, 1.f};
  r.VerticalGradient(colours, positions, 3);
  // The seed depends on n alone, not on the size. Glows and discs share this one sequence, so
  // adding a draw to the first loop also changes the discs of the second.
  ArtRandom rnd(static_cast<std::uint64_t>(n) * 977 + 5);
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // The glows take the three gradient colours in turn (0, 1, 2, 0, 1), lightened towards white.
  for (int i = 0; i < 5; ++i)
    r.Glow(rnd.Range(0, W), rnd.Range(0, H), W * rnd.Range(0.4f, 0.8f), Mix(p[i % 3], {1, 1, 1, 1}, 0.35f).WithAlpha(0.35f), false);
  for (int i = 0; i < 6; ++i)
    r.Circle(rnd.Range(0, W), rnd.Range(0, H), W * rnd.Range(0.05f, 0.16f), Rgba{1, 1, 1, rnd.Range(0.05f, 0.1f)}, 2.f);
  return r;
}
