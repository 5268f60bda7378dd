/*
 * Draws the disc pixel by pixel on the first call and shares that one sprite afterwards.
 */
#include "game/scene/economy/DiscSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

std::shared_ptr<engine::Sprite> DiscSprite::Get() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 256;
    constexpr float kRadius = kSize / 2.0f - 1.0f;
    auto texture = engine::Texture::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Distance of the pixel's centre from the edge: -0.5 or less is opaque, 0 gives alpha 0.5,
        // 0.5 or more is clear.
        const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) - kRadius;
        texture->SetPixel(x, y, engine::Color(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)));
      }
    return engine::Sprite::Create(texture, engine::RectF{0, 0, kSize, kSize}, {0.5f, 0.5f}, 100.0f);
  }();
  return sprite;
}
