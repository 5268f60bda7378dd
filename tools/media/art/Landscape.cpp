/*
 * Turns a place's description and a seed into a recipe of mood, water and scenery flags, then
 * paints that recipe from back to front: sky, sun or moon, clouds, mountains, haze, water, land
 * with its trees, and a darkened foot. Each step seeds its own random generator, and the order of
 * draws is part of the result, so adding or moving one shifts the values after it. While painting,
 * one array of column heights is refilled for every range, shore and land layer. Trees read it to
 * find their ground, so they must be drawn before the next refill.
 */
#include "tools/media/art/Landscape.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/media/art/Noise.h"

namespace {

// The palettes are filled by position, so the order of these fields must match the colour lists
// below. The moon flag does more than pick the disc: it also turns on the stars, weakens the glow
// and selects the darker colours for sand, boats and palms.
struct Palette {
  Rgba skyTop, skyMid, skyLow, sun, glow, cloud, far, mid1, mid2, nearTop, nearLow, water, waterDeep, tree, haze;
  bool moon = false;
};

// Night and Aurora are the moods that end their list with true and so count as night. A mood
// without a case of its own gets the Day colours.
Palette PaletteOf(SkyMood mood) {
  using H = Rgba;
  switch (mood) {
    case SkyMood::Dawn:
      return {H::Hex(0x4a69b0), H::Hex(0xe9a0b4), H::Hex(0xffd9a3), H::Hex(0xfff2cf), H::Hex(0xffc68a),
              H::Hex(0xffe3e6), H::Hex(0xa996bf), H::Hex(0x7f9f8e), H::Hex(0x587f70), H::Hex(0x3f6b5c),
              H::Hex(0x244539), H::Hex(0x9fb5d8), H::Hex(0x3e5d8a), H::Hex(0x2c4d43), H::Hex(0xffe6d2)};
    case SkyMood::Sunset:
      return {H::Hex(0x2c2766), H::Hex(0xc4507c), H::Hex(0xffb25e), H::Hex(0xffe49a), H::Hex(0xff9a55),
              H::Hex(0xffb0a0), H::Hex(0x8a4d7e), H::Hex(0x633568), H::Hex(0x462656), H::Hex(0x331b45),
              H::Hex(0x1b0f2a), H::Hex(0xe58a76), H::Hex(0x402456), H::Hex(0x24142f), H::Hex(0xffc2a0)};
    case SkyMood::Dusk:
      return {H::Hex(0x35297a), H::Hex(0x8c5cc6), H::Hex(0xf4a9cc), H::Hex(0xfff0f6), H::Hex(0xf7b5e0),
              H::Hex(0xf7c9e6), H::Hex(0x8f7cc0), H::Hex(0x6654a6), H::Hex(0x4c3d8a), H::Hex(0x382d70),
              H::Hex(0x1f1845), H::Hex(0xc99bd6), H::Hex(0x3b2f78), H::Hex(0x2a2160), H::Hex(0xf0c8e8)};
    case SkyMood::Night:
      return {H::Hex(0x080d2b), H::Hex(0x1b2a5e), H::Hex(0x46639a), H::Hex(0xf6f2dc), H::Hex(0x8fa8e0),
              H::Hex(0x5a6a9c), H::Hex(0x2d3f6f), H::Hex(0x213359), H::Hex(0x182648), H::Hex(0x111c38),
              H::Hex(0x070c1c), H::Hex(0x3b5c92), H::Hex(0x0d1838), H::Hex(0x0b1428), H::Hex(0x6a80b0), true};
    case SkyMood::Aurora:
      return {H::Hex(0x06122a), H::Hex(0x12305a), H::Hex(0x2c6a7e), H::Hex(0xeef6e6), H::Hex(0x6fe0b8),
              H::Hex(0x3e5f80), H::Hex(0x24445e), H::Hex(0x1a364c), H::Hex(0x12283c), H::Hex(0x0d1f30),
              H::Hex(0x050c16), H::Hex(0x2f6e7a), H::Hex(0x0a1c2c), H::Hex(0x08141e), H::Hex(0x5aa0a0), true};
    case SkyMood::Mist:
      return {H::Hex(0x9fb6c8), H::Hex(0xd0dbe2), H::Hex(0xeef0ea), H::Hex(0xfffbef), H::Hex(0xfff3d8),
              H::Hex(0xf7f8f6), H::Hex(0xb9c7cc), H::Hex(0x98afab), H::Hex(0x789690), H::Hex(0x5b7d76),
              H::Hex(0x3a5a54), H::Hex(0xc4d3d6), H::Hex(0x7d9aa2), H::Hex(0x4a6a62), H::Hex(0xeef2ee)};
    case SkyMood::Desert:
      return {H::Hex(0x3a8fd8), H::Hex(0x9fcff0), H::Hex(0xfde4b6), H::Hex(0xfff6d2), H::Hex(0xffe2a0),
              H::Hex(0xfff8ee), H::Hex(0xe2b48a), H::Hex(0xf0c07a), H::Hex(0xe6a860), H::Hex(0xe09a52),
              H::Hex(0xb86e34), H::Hex(0x6ab8d8), H::Hex(0x2a7aa8), H::Hex(0x5e7a3a), H::Hex(0xfbe6c4)};
    case SkyMood::Snow:
      return {H::Hex(0x4f8fd0), H::Hex(0xa6cdee), H::Hex(0xe8f4fc), H::Hex(0xfffdf0), H::Hex(0xfff4d8),
              H::Hex(0xffffff), H::Hex(0xa9c2dc), H::Hex(0xe6eff8), H::Hex(0xd2e2f1), H::Hex(0xc2d6ea),
              H::Hex(0x93b0cc), H::Hex(0x8fc0e0), H::Hex(0x336c9c), H::Hex(0x2d5a60), H::Hex(0xf0f6fc)};
    case SkyMood::Autumn:
      return {H::Hex(0x4a8ed0), H::Hex(0xa5cde8), H::Hex(0xf7e6c4), H::Hex(0xfff4d0), H::Hex(0xffe0a0),
              H::Hex(0xffffff), H::Hex(0x9fb0bf), H::Hex(0xd9a24a), H::Hex(0xc0742e), H::Hex(0x9a5526),
              H::Hex(0x5e3418), H::Hex(0x6aa8cc), H::Hex(0x2a6690), H::Hex(0xd0602a), H::Hex(0xfbeedc)};
    case SkyMood::Day:
    default:
      return {H::Hex(0x3a86d8), H::Hex(0x86c4f0), H::Hex(0xdff2fb), H::Hex(0xfff7d6), H::Hex(0xfff0b0),
              H::Hex(0xffffff), H::Hex(0x8fb1cf), H::Hex(0x8cc46c), H::Hex(0x5aa458), H::Hex(0x3f8a4c),
              H::Hex(0x235c35), H::Hex(0x52b0dc), H::Hex(0x1c6aa6), H::Hex(0x2c6a3c), H::Hex(0xeef8fc)};
  }
}

// Whether the text holds one of the words: at the start of a word, and for short words as the
// whole word or its plural ("cove" must not match "covering"; longer ones may be stems).
bool Has(const std::string& text, std::initializer_list<const char*> words) {
  // The cast matters because isalpha is undefined for negative values, which a plain char can hold
  // for non-ASCII text.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (const char* w : words) {
    const std::string word(w);
    // A rejected hit doesn't end the search. In "recover the cove" the first "cove" lies inside
    // "recover" and is skipped, and the second one matches.
    for (std::size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1)) {
      if (pos > 0 && letter(text[pos - 1])) continue;
      // From six letters on, the start of a word is enough, so "desert" also finds "deserted".
      // Phrases such as "going down" are long enough to fall under this rule too.
      if (word.size() >= 6) return true;
      // Steps over one plural s before looking for the word's end: "bays" matches "bay", while
      // "bayou" doesn't, since a letter still follows.
      std::size_t end = pos + word.size();
      if (end < text.size() && text[end] == 's') ++end;
      if (end >= text.size() || !letter(text[end])) return true;
    }
  }
  return false;
}

// Fills every column from tops[x] down to `bottom` with colour(x, y, depth below the top).
template <class Colour>
void FillColumns(Raster& r, const std::vector<float>& tops, float bottom, Colour colour) {
  const int yEnd = std::min(r.height(), static_cast<int>(bottom + 1));
  for (int x = 0; x < r.width(); ++x) {
    // The top edge is smoothed by coverage. With a top of 50.25, row 49 gets nothing, row 50 gets
    // 0.75 and the rows below get 1. The vector needs an entry for every column of the raster.
    const float t = tops[x];
    for (int y = std::max(0, static_cast<int>(t - 1.f)); y < yEnd; ++y) {
      const float cov = Clamp01(y + 1.f - t);
      if (cov > 0.f) r.Blend(x, y, colour(x, y + 0.5f, y + 0.5f - t), cov);
    }
  }
}

void Pine(Raster& r, float x, float base, float height, const Rgba& c) {
  const float w = height * 0.42f;
  r.Line(x, base, x, base - height * 0.2f, height * 0.07f, Shade(c, 0.7f));
  // The three tiers overlap so that no gap shows between them. For a height of 100 they span 12 to
  // 55, 38 to 83 and 64 to 111 above the base, so the tip ends a little above the nominal height.
  for (int k = 0; k < 3; ++k) {
    const float top = base - height * (0.45f + 0.28f * k) - height * 0.1f;
    const float bot = base - height * (0.12f + 0.26f * k);
    const float hw = w * (1.f - 0.22f * k);
    r.Triangle(x - hw, bot, x + hw, bot, x, top, c, 1.2f);
  }
}

// Three overlapping circles make the crown, which tops out at 0.96 of the height. The faint light
// patch must come last, and it sits at the upper left wherever the sun is.
void RoundTree(Raster& r, float x, float base, float height, const Rgba& c, const Rgba& light) {
  r.Line(x, base, x, base - height * 0.45f, height * 0.07f, Shade(c, 0.55f));
  const float cr = height * 0.34f;
  r.Circle(x, base - height * 0.62f, cr, c, 1.2f);
  r.Circle(x - cr * 0.55f, base - height * 0.5f, cr * 0.7f, c, 1.2f);
  r.Circle(x + cr * 0.6f, base - height * 0.52f, cr * 0.65f, c, 1.2f);
  r.Circle(x - cr * 0.3f, base - height * 0.72f, cr * 0.38f, light.WithAlpha(0.16f), 2.f);
}

void Palm(Raster& r, float x, float base, float height, float lean, const Rgba& trunk, const Rgba& leaf) {
  // A curved trunk of overlapping rings, then drooping fronds from its top.
  float tx = x, ty = base;
  const int steps = 14;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    // The lean grows with the square of the height, so the trunk leaves the ground upright. With
    // lean 0.3 and height 100 it has moved 7.5 pixels halfway up and 30 at the top. After the loop
    // tx and ty hold the top, where the fronds begin.
    tx = x + lean * height * t * t;
    ty = base - height * t;
    r.Circle(tx, ty, height * (0.035f - 0.012f * t), i % 2 ? trunk : Shade(trunk, 0.88f), 1.f);
  }
  for (int f = 0; f < 7; ++f) {
    // Rows grow downwards, so negative angles point up. The seven directions run from -2.9 to 2.8
    // radians.
    const float a = -2.9f + f * 0.95f;  // fan of directions around the top
    float px = tx, py = ty;
    const float len = height * (0.32f + 0.06f * (f % 2));
    for (int s = 1; s <= 4; ++s) {
      const float k = s / 4.f;
      const float nx = tx + std::cos(a) * len * k;
      // The droop grows with the square of the distance along the frond. One aimed straight up
      // ends only 0.25 of its length above the crown: 0.6 up less 0.35 down.
      const float ny = ty + std::sin(a) * len * k * 0.6f + len * 0.35f * k * k;  // droop
      r.Line(px, py, nx, ny, height * 0.05f * (1.15f - k), leaf, 1.2f);
      px = nx, py = ny;
    }
  }
}

// The waterline is the hull's lower edge, and every other measure is a share of size, so the boat
// scales as a whole. The mast ends 0.95 of size above the water.
void SailBoat(Raster& r, float x, float waterline, float size, const Rgba& hull, const Rgba& sail) {
  r.RoundedRect({x - size * 0.5f, waterline - size * 0.14f, x + size * 0.5f, waterline}, size * 0.07f, hull, 1.2f);
  r.Line(x, waterline - size * 0.12f, x, waterline - size * 0.95f, size * 0.03f, Shade(hull, 0.8f), 1.f);
  r.Triangle(x + size * 0.04f, waterline - size * 0.9f, x + size * 0.04f, waterline - size * 0.2f, x + size * 0.45f,
             waterline - size * 0.2f, sail, 1.2f);
  r.Triangle(x - size * 0.04f, waterline - size * 0.7f, x - size * 0.04f, waterline - size * 0.2f, x - size * 0.32f,
             waterline - size * 0.2f, Shade(sail, 0.92f), 1.2f);
}

void Cloud(Raster& r, ArtRandom& rnd, float cx, float cy, float width, const Rgba& c) {
  const int puffs = 4 + rnd.Below(3);
  const float base = cy;
  struct Puff { float x, y, rad; };
  std::vector<Puff> puffs_;
  for (int i = 0; i < puffs; ++i) {
    const float t = (i + 0.5f) / puffs;
    // The sine makes the middle puffs the largest: about 0.25 of the cloud's width at the centre,
    // nearer 0.13 at the ends, before the random factor.
    const float rad = width * (0.13f + 0.12f * std::sin(t * 3.14159f)) * rnd.Range(0.8f, 1.15f);
    puffs_.push_back({cx - width * 0.5f + t * width, base - rad * 0.6f, rad});
  }
  const Rgba shadow = Mix(c, Rgba{0.55f, 0.6f, 0.75f, c.a}, 0.18f);
  // All shadow shapes go down before any light one. Drawn puff by puff, the shadow of one would
  // darken the light face of its neighbour. The rounded bars join the puffs into a flat base.
  for (const Puff& p : puffs_) r.Circle(p.x, p.y + width * 0.03f, p.rad, shadow, 1.5f);
  r.RoundedRect({cx - width * 0.5f, base - width * 0.08f, cx + width * 0.5f, base + width * 0.03f}, width * 0.055f, shadow, 1.5f);
  for (const Puff& p : puffs_) r.Circle(p.x, p.y, p.rad, c, 1.5f);
  r.RoundedRect({cx - width * 0.48f, base - width * 0.1f, cx + width * 0.48f, base}, width * 0.05f, c, 1.5f);
}

// A horizontal band of haze centred on row `y`.
void HazeBand(Raster& r, float y, float half, const Rgba& c, float strength) {
  const int y0 = std::max(0, static_cast<int>(y - half)), y1 = std::min(r.height(), static_cast<int>(y + half));
  for (int row = y0; row < y1; ++row) {
    // The weight is 1 on the centre row and 0 at the edges, then squared. With half 20 and
    // strength 0.4, a row 10 pixels away gets 0.1. The half height must be above zero.
    const float k = 1.f - std::fabs(row + 0.5f - y) / half;
    const float a = k * k * strength;
    for (int x = 0; x < r.width(); ++x) r.Blend(x, row, c, a);
  }
}

}  // namespace

LandscapeRecipe Landscape::FromDescription(std::string_view description, std::uint64_t seed) {
  std::string text(description);
  // The word lists are in lower case and matching is exact, so the text has to be lowered before
  // the first lookup.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  ArtRandom rnd(seed * 31 + 7);
  LandscapeRecipe s;
  s.seed = seed;
  s.tint = rnd.Next();

  // The first branch that matches decides the mood, so the order of the branches is a ranking:
  // "sunset over the desert" becomes Sunset, not Desert. Moving a branch changes the picture of
  // every text that matches two of them.
  if (text.empty()) {
    // Day and Sunset stand in the table twice, which doubles their odds to 2 in 12. The bound
    // passed to Below must follow the table's length.
    static constexpr SkyMood kMoods[] = {SkyMood::Day, SkyMood::Dawn,   SkyMood::Sunset, SkyMood::Dusk,
                                         SkyMood::Mist, SkyMood::Night, SkyMood::Snow,   SkyMood::Desert,
                                         SkyMood::Day, SkyMood::Autumn, SkyMood::Sunset, SkyMood::Aurora};
    s.mood = kMoods[rnd.Below(12)];
    const float w = rnd.Next();
    // Without a text, water is drawn too: 0.2 gives a lake, 0.4 a sea, and 0.5 or more none.
    s.water = w < 0.3f ? Water::Lake : (w < 0.5f ? Water::Sea : Water::None);
  } else if (Has(text, {"aurora"})) {
    s.mood = SkyMood::Aurora;
  } else if (Has(text, {"night", "stars", "lights", "christmas", "full moon", "led tower"})) {
    s.mood = SkyMood::Night;
  } else if (Has(text, {"sunset", "sundown", "setting", "going down", "palette of sunset"})) {
    s.mood = SkyMood::Sunset;
  } else if (Has(text, {"sunrise", "morning"})) {
    // This branch comes before the one for mist, so "misty morning" has to be caught here or it
    // would turn into a clear dawn.
    s.mood = Has(text, {"misty"}) ? SkyMood::Mist : SkyMood::Dawn;
  } else if (Has(text, {"mist", "misty", "fog", "clouds over", "above the clouds", "rainy", "shade"})) {
    s.mood = SkyMood::Mist;
  } else if (Has(text, {"purple", "pink", "minty"})) {
    s.mood = SkyMood::Dusk;
  } else if (Has(text, {"desert", "sand", "dune", "camel", "dry", "arid", "salt", "pyramid", "sahara",
                        "uyuni", "erg", "lunar", "wadi", "deadvlei", "oasis", "canyon"})) {
    s.mood = SkyMood::Desert;
  } else if (Has(text, {"snow", "glacier", "ice", "frozen", "ski", "winter", "antarctic", "alaska", "lapland"})) {
    s.mood = SkyMood::Snow;
  } else if (Has(text, {"autumn", "yellow leaves", "red moor", "foliage"})) {
    s.mood = SkyMood::Autumn;
  } else {
    // A text without any mood word gets daylight in three cases out of five.
    static constexpr SkyMood kCalm[] = {SkyMood::Day, SkyMood::Day, SkyMood::Dawn, SkyMood::Day, SkyMood::Sunset};
    s.mood = kCalm[rnd.Below(5)];
  }

  if (!text.empty()) {
    // Sea words are tried before those for fresh water, so "a river on the coast" becomes a sea.
    // With neither, the recipe keeps the water value it started with.
    if (Has(text, {"beach", "beaches", "sea", "ocean", "bay", "island", "lagoon", "coast", "coastline", "shore", "tropical", "harbor",
                   "harbour", "port", "cove", "seashore", "mediterr", "adriatic", "resort", "boat", "waters"}))
      s.water = Water::Sea;
    else if (Has(text, {"lake", "river", "waterway", "falls", "waterfall", "reflection", "stream", "dam",
                        "laguna", "cascade", "houseboat", "lagoon", "water"}))
      s.water = Water::Lake;
  }
  s.dunes = s.mood == SkyMood::Desert && s.water != Water::Lake && rnd.Chance(0.75f);
  // The random draw happens only when no word has matched, because || stops early. The wording
  // therefore also shifts the draws behind the later flags.
  s.mountains = s.dunes ? rnd.Chance(0.3f) : (Has(text, {"mount", "mountain", "mt.", "volcano", "peak", "himalaya", "alps",
                                                         "cliff", "range", "summit", "glacier", "annapurna"}) ||
                                              rnd.Chance(0.65f));
  const bool forest = Has(text, {"forest", "jungle", "trees", "woods", "woodland", "cedar", "pine", "park"});
  // Snow always brings pines, and autumn never does, even for a text with "forest". Dunes rule out
  // both kinds of tree.
  s.pines = !s.dunes && (forest || s.mood == SkyMood::Snow || rnd.Chance(0.3f)) && s.mood != SkyMood::Autumn;
  // Round crowns read as trees only in daylight; at dusk and night they become pines.
  const bool daylight = s.mood == SkyMood::Day || s.mood == SkyMood::Dawn || s.mood == SkyMood::Autumn ||
                        s.mood == SkyMood::Mist || s.mood == SkyMood::Desert;
  // Round trees need pines to be off, and the swap below sets one while clearing the other, so the
  // two flags are never true together. Render relies on this when it picks one kind per recipe.
  s.roundTrees = !s.dunes && !s.pines && (s.mood == SkyMood::Autumn || rnd.Chance(0.5f));
  if (s.roundTrees && !daylight) s.roundTrees = false, s.pines = true;
  // Palms need the sea. A word such as "palm" settles it at once, while "beach", "island" or "bay"
  // only gives an even chance.
  s.palms = s.water == Water::Sea && s.mood != SkyMood::Snow && s.mood != SkyMood::Mist &&
            (Has(text, {"tropical", "palm", "coconut", "lagoon", "resort", "seashore", "paradise"}) ||
             (Has(text, {"beach", "island", "bay"}) && rnd.Chance(0.5f)) || (text.empty() && rnd.Chance(0.4f)));
  s.boat = s.water != Water::None && (Has(text, {"boat", "sail", "ship", "harbor", "harbour", "port", "coast"}) ||
                                      rnd.Chance(0.25f));
  s.clouds = s.mood != SkyMood::Night && s.mood != SkyMood::Aurora ? rnd.Chance(0.85f) : rnd.Chance(0.3f);
  return s;
}

Raster Landscape::Render(const LandscapeRecipe& recipe, int width, int height) {
  // Line widths and soft edges are multiples of u, which is 1 at a width of 1080 and 0.5 at 540,
  // so strokes keep their proportion at other sizes.
  const float W = static_cast<float>(width), H = static_cast<float>(height), u = W / 1080.f;
  ArtRandom rnd(recipe.seed * 0x51ED27u + 3);
  Palette P = PaletteOf(recipe.mood);
  const bool night = P.moon;
  // The location's own accent: a hue pulled lightly into the land and trees.
  const Rgba accent = Hsv(recipe.tint, 0.45f, night ? 0.35f : 0.7f);
  // P is a local copy, tinted before any land is painted. Sky, sun and water are left out, so the
  // mood's own light stays as the palette has it.
  for (Rgba* c : {&P.mid1, &P.mid2, &P.nearTop, &P.nearLow, &P.far}) *c = Mix(*c, accent, 0.1f);

  // Everything below is placed from this row. At a height of 1920 with water it is 1056, give or
  // take 48.
  const float horizon = H * (recipe.water != Water::None ? 0.55f : 0.6f) + H * rnd.Range(-0.025f, 0.025f);
  Raster r(width, height);

  // Sky.
  {
    const Rgba colours[] = {P.skyTop, P.skyMid, P.skyLow, P.skyLow};
    // The low sky colour is reached exactly at the horizon and repeated at the bottom, so the
    // gradient is flat below it. With the horizon at 0.6 of the height, the middle colour sits at
    // 0.372.
    const float positions[] = {0.f, horizon / H * 0.62f, horizon / H, 1.f};
    r.VerticalGradient(colours, positions, 4);
  }
  if (night) {
    // Stars are painted before the moon, clouds and hills so that those cover them. They also fade
    // towards the horizon: halfway down to it, a star keeps 0.7 of its strength.
    for (int i = 0; i < 170; ++i) {
      const float x = rnd.Range(0, W), y = rnd.Range(0, horizon * 0.85f);
      const float rad = u * rnd.Range(1.2f, 3.4f) * (rnd.Chance(0.08f) ? 1.6f : 1.f);
      r.Circle(x, y, rad, Rgba{1, 1, 0.95f, rnd.Range(0.35f, 1.f) * (1.f - y / horizon * 0.6f)}, 1.2f);
    }
  }
  if (recipe.mood == SkyMood::Aurora) {
    const Rgba greens[] = {Rgba::Hex(0x55f0b0), Rgba::Hex(0x7ad0ff), Rgba::Hex(0x9a7cff)};
    for (int band = 0; band < 2; ++band) {
      const float base = H * rnd.Range(0.2f, 0.32f), amp = H * rnd.Range(0.03f, 0.06f);
      const float freq = rnd.Range(1.5f, 3.f) / W * 6.28f, phase = rnd.Range(0, 6.28f);
      const Rgba c = greens[band];
      for (int x = 0; x < width; ++x) {
        // This is the curtain's lower edge in one column: a slow wave plus finer noise. Length and
        // brightness come from separate noise seeds, so they vary independently of the edge.
        const float cy = base + amp * std::sin(x * freq + phase) + H * 0.02f * Fractal1(x / (W * 0.08f), recipe.seed + band, 3);
        const float len = H * (0.1f + 0.07f * (0.5f + 0.5f * Noise1(x / (W * 0.05f), recipe.seed * 3 + band)));
        const float bright = 0.5f + 0.5f * Noise1(x / (W * 0.02f), recipe.seed * 5 + band);
        for (int y = std::max(0, static_cast<int>(cy - len)); y < std::min(height, static_cast<int>(cy + H * 0.012f)); ++y) {
          const float t = (y - (cy - len)) / len;
          // Light grows with the square of t from the curtain's top down to cy, then drops to zero
          // within 1.2 percent of the picture's height, which gives a soft top and a crisp lower
          // hem.
          const float a = (t <= 1.f ? t * t : std::max(0.f, 1.f - (y - cy) / (H * 0.012f))) * 0.5f * bright;
          r.Add(x, y, c, a);
        }
      }
    }
  }

  // Sun or moon.
  const float sunX = W * rnd.Range(0.22f, 0.78f);
  // The sun must be placed after the horizon is known. In a 1080 by 1920 picture the sunset sun
  // stands 58 to 134 pixels above it with a radius of 119, so it often dips below, and the land or
  // water painted later hides that part.
  float sunY;
  switch (recipe.mood) {
    case SkyMood::Sunset: sunY = horizon - H * rnd.Range(0.03f, 0.07f); break;
    case SkyMood::Dawn: sunY = horizon - H * rnd.Range(0.06f, 0.11f); break;
    case SkyMood::Dusk: sunY = horizon - H * rnd.Range(0.1f, 0.16f); break;
    case SkyMood::Mist: sunY = H * rnd.Range(0.22f, 0.32f); break;
    default: sunY = H * rnd.Range(0.1f, 0.2f); break;
  }
  const float sunR = W * (recipe.mood == SkyMood::Sunset ? 0.11f : (night ? 0.06f : 0.075f));
  // The wide, weak glow and the tighter, stronger one both go under the disc, so the disc keeps
  // its own colour and edge.
  r.Glow(sunX, sunY, sunR * 7.f, P.glow.WithAlpha(night ? 0.18f : 0.4f), true);
  r.Glow(sunX, sunY, sunR * 2.4f, P.glow.WithAlpha(night ? 0.25f : 0.55f), true);
  r.Circle(sunX, sunY, sunR, P.sun.WithAlpha(recipe.mood == SkyMood::Mist ? 0.8f : 1.f), 2.f * u);
  if (night) {
    // The spots can't leave the disc: an offset of 0.5 on both axes is 0.71 of the radius, and the
    // largest spot adds 0.22, which makes 0.93.
    for (int i = 0; i < 4; ++i)
      r.Circle(sunX + sunR * rnd.Range(-0.5f, 0.5f), sunY + sunR * rnd.Range(-0.5f, 0.5f), sunR * rnd.Range(0.1f, 0.22f),
               Rgba{0.55f, 0.58f, 0.7f, 0.18f}, 2.f * u);
  }

  // Clouds.
  if (recipe.clouds) {
    const int n = recipe.mood == SkyMood::Mist ? 5 : 2 + rnd.Below(3);
    const Rgba c = night ? P.cloud.WithAlpha(0.35f) : P.cloud.WithAlpha(0.92f);
    for (int i = 0; i < n; ++i) {
      const float cw = W * rnd.Range(0.26f, 0.46f);
      // Cloud centres may lie slightly outside the sides, so some clouds are cut off. With the
      // horizon at 0.6 of the height, the lowest base is near 0.48, clear of the land line.
      Cloud(r, rnd, rnd.Range(-0.05f, 1.05f) * W, rnd.Range(0.08f, 0.92f) * (horizon - H * 0.12f) + H * 0.04f, cw, c);
    }
  }

  // This buffer is shared by all the layers below, and each fillTops call overwrites it. The
  // function gets the pixel's centre, x + 0.5, and a cast to int leads back to the column.
  std::vector<float> tops(width);
  const auto fillTops = [&](auto f) {
    for (int x = 0; x < width; ++x) tops[x] = f(x + 0.5f);
  };

  // Mountains: two ranges, the far one hazier; snow on the high peaks.
  if (recipe.mountains) {
    for (int layer = 0; layer < 2; ++layer) {
      struct Peak { float x, h, slope; };
      std::vector<Peak> peaks;
      const int count = 3 + rnd.Below(3);
      for (int i = 0; i < count; ++i)
        peaks.push_back({W * (rnd.Range(-0.1f, 1.1f)), H * (layer == 0 ? rnd.Range(0.1f, 0.24f) : rnd.Range(0.05f, 0.13f)),
                         rnd.Range(0.75f, 1.35f) * (layer == 0 ? 1.f : 0.8f)});
      const std::uint64_t ns = recipe.seed * 17 + layer;
      std::vector<float> ridge(width);
      std::vector<int> owner(width, 0);  // the peak whose flank each column belongs to
      for (int x = 0; x < width; ++x) {
        // The ridge is the highest of several triangles: a peak of 300 with slope 1 still gives
        // 200 at 100 pixels from its summit. Starting from 0 keeps the ground flat where no peak
        // reaches, and such columns keep owner 0. On a tie the earlier peak wins.
        float m = 0;
        for (std::size_t i = 0; i < peaks.size(); ++i) {
          const float v = peaks[i].h - std::fabs(x + 0.5f - peaks[i].x) * peaks[i].slope;
          if (v > m) m = v, owner[x] = static_cast<int>(i);
        }
        ridge[x] = m;
      }
      fillTops([&](float x) {
        const float m = ridge[static_cast<int>(x)];
        const float rough = Fractal1(x / (W * 0.045f), ns, 4) * H * 0.022f;
        // Roughness grows with the height of the ridge, from a factor of 0.3 at its foot to 1.3
        // where it rises a fifth of the picture.
        return horizon + H * 0.01f - m - rough * (0.3f + m / (H * 0.2f));
      });
      const Rgba body = layer == 0 ? Mix(P.far, P.skyLow, 0.3f) : Mix(P.far, P.mid1, 0.35f);
      const Rgba low = Mix(body, P.skyLow, layer == 0 ? 0.35f : 0.15f);
      // In snow both ranges are white, and in the desert neither is. In other moods only the far
      // range can be, and seeds divisible by 3 leave it bare. Using the seed here costs no random
      // draw.
      const bool snow = recipe.mood == SkyMood::Snow || (recipe.mood != SkyMood::Desert && layer == 0 && (recipe.seed % 3 != 0));
      const float snowLine = horizon - H * 0.1f;
      const Rgba snowColour = night ? Rgba::Hex(0x8fa2cc) : (recipe.mood == SkyMood::Sunset ? Rgba::Hex(0xffc8b0) : Rgba::Hex(0xf6fbff));
      // The sunlit flank is the one facing the sun.
      FillColumns(r, tops, horizon + H * 0.05f, [&](int x, float y, float depth) {
        // Shaded by height, not by depth below each column's own top, so the rough ridge leaves
        // no vertical streaks.
        const float k = Clamp01((y - (horizon - H * 0.26f)) / (H * 0.3f));
        Rgba c = Mix(body, low, k);
        // The shadow side of each peak starts at a line slanting down from its summit, away from
        // the sun.
        const Peak& p = peaks[owner[x]];
        // Uses the same 0.01 offset as the ridge formula above, so the shadow line starts at the
        // peak itself. Change both together.
        const float summit = horizon + H * 0.01f - p.h;
        const float away = sunX < p.x ? 1.f : -1.f;
        // With the sun to the left and a peak at 500, the split lies at column 472 a hundred rows
        // below the summit, and the columns right of it are shaded. A sun on the right mirrors
        // this.
        const float split = p.x - away * (y - summit) * 0.28f;
        const float shadow = SmoothStep(-2.f * u, 2.f * u, (x + 0.5f - split) * away);
        const bool lit = shadow < 0.5f;
        c = Shade(c, 1.f - 0.14f * shadow);
        if (snow && tops[x] < snowLine) {
          // The cap takes a share of the height above the snow line, so it thins out to nothing
          // there. A column 100 pixels above the line gets 36 pixels of snow when the noise is 0.
          const float capDepth = (snowLine - tops[x]) * 0.45f * (0.8f + 0.3f * Noise1(x / (W * 0.012f), ns + 9));
          if (depth < capDepth) return lit ? snowColour : Mix(snowColour, body, 0.25f);
        }
        return c;
      });
    }
  }

  // A soft haze where land meets sky.
  HazeBand(r, horizon, H * 0.05f, P.haze, recipe.mood == SkyMood::Mist ? 0.7f : 0.35f);

  float landTop = horizon;
  if (recipe.water != Water::None) {
    // Far shore, then the water with the sun's reflection and a few glints.
    fillTops([&](float x) { return horizon - H * 0.008f - H * 0.012f * (0.5f + 0.5f * Fractal1(x / (W * 0.15f), recipe.seed + 41, 3)); });
    r.Silhouette([&](float x) { return tops[std::min(width - 1, static_cast<int>(x))]; }, horizon + 2, Mix(P.mid2, P.far, 0.4f),
                 horizon - H * 0.02f, P.mid2, horizon);
    const int wy0 = static_cast<int>(horizon);
    // Water is painted at full opacity over the whole lower picture, so it hides the mountains'
    // feet and any part of the sun below the horizon. It reaches its deep colour 0.35 of the
    // height further down.
    for (int y = wy0; y < height; ++y) {
      const float t = Clamp01((y - horizon) / (H * 0.35f));
      const Rgba c = Mix(Mix(P.skyLow, P.water, 0.45f), P.waterDeep, SmoothStep(0.f, 1.f, t));
      for (int x = 0; x < width; ++x) r.Blend(x, y, c, 1.f);
    }
    // The reflection is a stack of strokes under the sun, narrowing and fading with distance from
    // the horizon. Halfway down, the half width is 0.95 of the sun's radius before the random
    // factor, and the alpha is 0.275.
    for (float y = horizon + 4 * u; y < horizon + H * 0.22f; y += 10.f * u) {
      const float t = (y - horizon) / (H * 0.22f);
      const float half = sunR * (1.3f - t * 0.7f) * rnd.Range(0.5f, 1.1f);
      const float off = rnd.Range(-0.2f, 0.2f) * sunR;
      r.Line(sunX + off - half, y, sunX + off + half, y, 3.5f * u, P.sun.WithAlpha(0.55f * (1.f - t)), 1.5f * u);
    }
    for (int i = 0; i < 36; ++i) {
      const float y = rnd.Range(horizon + H * 0.01f, H * 0.95f), x = rnd.Range(0, W);
      // Glints lengthen towards the viewer: the factor is 0.5 at the horizon and 0.9 when 0.4 of
      // the height below it.
      const float len = u * rnd.Range(20, 90) * (0.5f + (y - horizon) / H);
      r.Line(x, y, x + len, y, 3.f * u, Mix(P.skyLow, Rgba{1, 1, 1, 1}, 0.3f).WithAlpha(0.25f), 1.5f * u);
    }
    landTop = H * (recipe.water == Water::Sea ? 0.84f : 0.8f);
    if (recipe.water == Water::Sea && rnd.Chance(0.6f)) {
      // A low island on the horizon.
      const float ix = rnd.Range(0.15f, 0.85f) * W, iw = W * rnd.Range(0.12f, 0.22f);
      r.Ellipse(ix, horizon + 1, iw, H * rnd.Range(0.012f, 0.022f), Mix(P.mid2, P.far, 0.5f), 1.5f * u);
      r.RoundedRect({ix - iw, horizon, ix + iw, horizon + 3 * u}, 0, Mix(P.skyLow, P.water, 0.45f), 1.f);
    }
    if (recipe.boat) {
      const float by = horizon + H * rnd.Range(0.04f, 0.1f);
      // A boat lower in the picture is nearer and so larger: 0.084 of the width at the smallest
      // distance from the horizon, 0.12 at the greatest.
      const float size = W * (0.06f + 0.12f * (by - horizon) / (H * 0.2f));
      // The boat goes on the side of the picture away from the sun.
      const float bx = (sunX > W / 2 ? rnd.Range(0.15f, 0.4f) : rnd.Range(0.6f, 0.85f)) * W;
      const Rgba hull = night ? Rgba::Hex(0x1a2238) : Mix(Rgba::Hex(0x7a4a2e), P.far, 0.2f);
      const Rgba sail = night ? Rgba::Hex(0x8c9cc8) : Mix(Rgba::Hex(0xfffaf0), P.glow, 0.15f);
      SailBoat(r, bx, by, size, hull, sail);
      r.Line(bx - size * 0.45f, by + 2 * u, bx + size * 0.45f, by + 2 * u, 3 * u, Rgba{1, 1, 1, 0.35f}, 1.5f * u);
    }
  }

  // Land layers, far to near.
  const int layers = recipe.water != Water::None ? 1 : 3;
  for (int layer = 0; layer < layers; ++layer) {
    const float depth = layers == 1 ? 1.f : layer / 2.f;  // 0 far .. 1 near
    // Without water the three layers start 0.02, 0.15 and 0.34 of the height below the horizon, so
    // the gaps widen towards the viewer. With water there is a single shore, treated as the
    // nearest layer.
    const float base = recipe.water != Water::None ? landTop : horizon + H * (0.02f + 0.1f * layer + 0.03f * layer * layer);
    const float amp = H * rnd.Range(0.02f, 0.045f) * (1.f + depth * 0.5f) * (recipe.water == Water::Sea ? 0.2f : 1.f);
    const float f1 = rnd.Range(1.f, 2.2f) * 6.283f / W, f2 = rnd.Range(2.5f, 5.f) * 6.283f / W;
    const float p1 = rnd.Range(0, 6.28f), p2 = rnd.Range(0, 6.28f);
    const std::uint64_t ns = recipe.seed * 29 + layer;
    if (recipe.dunes) {
      fillTops([&](float x) {
        // The wave is shifted into 0 to 1 before the power, since a negative base would give NaN.
        // The exponent sharpens crests and widens troughs: 0.5 becomes about 0.29.
        const float s = 0.5f + 0.5f * std::sin(x * f1 * 1.4f + p1);
        return base - amp * 1.6f * std::pow(s, 1.8f) - amp * 0.4f * std::sin(x * f2 + p2);
      });
    } else {
      fillTops([&](float x) {
        return base - amp * std::sin(x * f1 + p1) - amp * 0.45f * std::sin(x * f2 + p2) -
               H * 0.004f * Fractal1(x / (W * 0.03f), ns, 3);
      });
    }
    const Rgba top = layers == 1 ? P.nearTop : (layer == 0 ? P.mid1 : (layer == 1 ? P.mid2 : P.nearTop));
    const Rgba low = layers == 1 ? P.nearLow : Mix(top, P.nearLow, 0.4f + 0.3f * depth);
    // Twice the amplitude is added because crests rise above base. This keeps the gradient from
    // reaching its end colour too early.
    const float span = H - base + amp * 2;
    // Dunes are tested before the sea, so a desert coast gets dunes and not the sandy shore with
    // foam.
    if (recipe.dunes) {
      // A sunlit rim along each crest, deepening into the trough below.
      const Rgba lit = Mix(top, Rgba{1, 0.96f, 0.86f, 1}, 0.28f);
      FillColumns(r, tops, H, [&](int, float, float d) {
        return Mix(Mix(lit, top, SmoothStep(0.f, 40.f * u, d)), low, SmoothStep(0.f, span, d) * 0.7f);
      });
    } else if (recipe.water == Water::Sea) {
      // A sandy shore with a line of foam.
      const Rgba sand = night ? Rgba::Hex(0x4a4e6e) : Mix(Rgba::Hex(0xf3d9a4), P.skyLow, 0.15f);
      FillColumns(r, tops, H, [&](int, float, float d) {
        // The foam is partly transparent, so the water painted earlier shows through it. That is
        // why the water has to reach below the shore's edge.
        if (d < 7.f * u) return Rgba{1, 1, 1, 0.8f};
        return Mix(sand, Shade(sand, 0.8f), Clamp01(d / span));
      });
    } else {
      FillColumns(r, tops, H, [&](int, float, float d) { return Mix(top, low, Clamp01(d / span)); });
    }

    // Trees stand on the middle and near layers (and on the shore's hill).
    const bool trees = (recipe.pines || recipe.roundTrees) && (layer >= 1 || layers == 1) && recipe.water != Water::Sea;
    if (trees) {
      const int clusters = 1 + rnd.Below(3);
      for (int c = 0; c < clusters; ++c) {
        const float cx = rnd.Range(0.05f, 0.95f) * W;
        const int n = 3 + rnd.Below(6);
        for (int i = 0; i < n; ++i) {
          const float x = cx + rnd.Range(-0.12f, 0.12f) * W;
          // A cluster near the side can put x outside the picture, down to -0.07 of the width. The
          // clamp keeps the lookup within tops, while the tree is still drawn at its true place.
          const int xi = std::clamp(static_cast<int>(x), 0, width - 1);
          const float th = H * rnd.Range(0.05f, 0.085f) * (0.6f + depth * 0.6f);
          const Rgba tc = Mix(P.tree, top, 0.25f * (1.f - depth));
          // The foot is sunk slightly below the ground line, so no gap opens under the trunk on a
          // slope.
          if (recipe.pines) Pine(r, x, tops[xi] + th * 0.12f, th, tc);
          else RoundTree(r, x, tops[xi] + th * 0.1f, th, tc, P.sun);
        }
      }
    }
    // The haze is laid before the next layer is painted, which then stands out in front of it. The
    // nearest layer has none after it and stays clear.
    if (recipe.mood == SkyMood::Mist && layer + 1 < layers) HazeBand(r, base, H * 0.05f, P.haze, 0.55f);
  }
  if (recipe.palms) {
    // Palms lean out over the shore from one side.
    const bool left = rnd.Chance(0.5f);
    const Rgba trunk = night ? Rgba::Hex(0x2a2438) : Mix(Rgba::Hex(0x8a6242), P.nearLow, 0.25f);
    const Rgba leaf = night ? Rgba::Hex(0x14283a) : Mix(Rgba::Hex(0x2f8f4a), P.tree, 0.35f);
    const int n = 2 + rnd.Below(2);
    for (int i = 0; i < n; ++i) {
      // From the left the palms stand at 0.06, 0.19 and 0.32 of the width, mirrored on the right.
      // The sign of the lean always bends them towards the middle.
      const float x = (left ? 0.06f + 0.13f * i : 0.94f - 0.13f * i) * W;
      Palm(r, x, H * (0.97f - 0.02f * i), H * rnd.Range(0.2f, 0.28f), (left ? 1.f : -1.f) * rnd.Range(0.15f, 0.35f), trunk, leaf);
    }
  } else if (recipe.water == Water::Sea && recipe.roundTrees) {
    // Palms and bushes on a headland at one side.
    const bool left = rnd.Chance(0.5f);
    // The headland is an ellipse centred near the side, so from the left it reaches 0.4 of the
    // width. The three trees at 0.09, 0.19 and 0.29 all stand on it.
    const float hx = left ? W * 0.05f : W * 0.95f;
    r.Ellipse(hx, H * 0.9f, W * 0.35f, H * 0.09f, Mix(P.nearTop, P.nearLow, 0.3f), 2.f * u);
    for (int i = 0; i < 3; ++i)
      RoundTree(r, hx + (left ? 1 : -1) * W * (0.04f + 0.1f * i), H * 0.86f + H * 0.01f * i, H * rnd.Range(0.08f, 0.11f), P.tree, P.sun);
  }

  // The lowest part darkens a little, so the board and the wheel read well over it.
  for (int y = static_cast<int>(H * 0.8f); y < height; ++y) {
    // The darkening grows from nothing at 0.8 of the height to 0.22 at the bottom, with 0.11
    // midway. It has to stay the last pass, or whatever is drawn after it would keep its full
    // brightness.
    const float a = SmoothStep(H * 0.8f, H, static_cast<float>(y)) * 0.22f;
    for (int x = 0; x < width; ++x) r.Blend(x, y, Rgba{0.02f, 0.02f, 0.06f, 1}, a);
  }
  return r;
}
