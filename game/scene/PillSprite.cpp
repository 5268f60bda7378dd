/*
 * Computes a white rounded square pixel by pixel on the first call and hands the same sliced
 * sprite to later callers.
 */
#include "game/scene/PillSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

std::shared_ptr<engine::Sprite> PillSprite::Get() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 128;
    constexpr float kRadius = 60.0f;
    auto texture = engine::Texture::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance outside the rounded square, anti-aliased over one pixel.
        const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSize - kRadius);
        const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSize - kRadius);
        const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - kRadius;
        // Pixel (0, 0) lies about 24 outside the corner arc and gets alpha 0; (64, 64) gets 1.
        texture->SetPixel(x, y, engine::Color(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)));
      }
    }
    // Borders of 62 clear the radius of 60 and leave 4 pixels to stretch.
    return engine::Sprite::Create(texture, engine::RectF{0, 0, kSize, kSize}, {0.5f, 0.5f}, 100.0f,
                                  engine::Border{62, 62, 62, 62});
  }();
  return sprite;
}
