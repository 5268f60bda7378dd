/*
 * Paints the switch faces pixel by pixel in code, with no image asset. Each pixel's distance to
 * the track and knob outlines becomes a coverage from 0 to 1, which smooths the edges. Both faces
 * are painted on the first request and shared by later callers.
 */
#include "game/scene/SwitchSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kWidth = 170;
constexpr int kHeight = 90;

// Coverage of a pixel by a shape whose signed distance at its centre is `d`, over one pixel.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

std::shared_ptr<engine::Sprite> Make(bool on) {
  const engine::Color track = on ? engine::Color::FromRgb(0x45B27A) : engine::Color::FromRgb(0xB9B6CF);
  const float radius = kHeight / 2.0f;
  const float knobRadius = radius - 8.0f;
  // With a radius of 45 the knob centre is at x = 125 when on and 45 when off; its radius of 37
  // leaves an 8 pixel rim of track.
  const float knobX = on ? kWidth - radius : radius;
  auto texture = engine::Texture::Create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      // The nearest point on the track's centre line, which runs from x = 45 to 125. Between those
      // ends only the vertical distance counts; beyond them the distance to the end point makes
      // the round caps.
      const float cx = std::clamp(px, radius, kWidth - radius);
      const float trackCover = Cover(std::hypot(px - cx, py - radius) - radius);
      const float knobCover = Cover(std::hypot(px - knobX, py - radius) - knobRadius);
      // Knob coverage blends the track colour towards white, while alpha comes from the track
      // alone. That works because the knob lies wholly inside the track.
      const engine::Color c{track.r + (1 - track.r) * knobCover, track.g + (1 - track.g) * knobCover,
                            track.b + (1 - track.b) * knobCover, trackCover};
      texture->SetPixel(x, y, c);
    }
  }
  return engine::Sprite::Create(texture, engine::RectF{0, 0, kWidth, kHeight}, {0.5f, 0.5f}, 100.0f);
}

}  // namespace

std::shared_ptr<engine::Sprite> SwitchSprite::Get(bool on) {
  static const std::shared_ptr<engine::Sprite> onFace = Make(true);
  static const std::shared_ptr<engine::Sprite> offFace = Make(false);
  return on ? onFace : offFace;
}
