#pragma once
// A white rounded square, sliced at its corners, for pills and rounded panels drawn with Image.
#include <memory>

#include "engine/render/Sprite.h"

class PillSprite {
 public:
  // 128 x 128 pixels, corner radius 60; made once.
  static std::shared_ptr<engine::Sprite> Get();
};
