#pragma once
// A white anti-aliased disc for round pictures drawn with Image (the lucky wheel's slices, which
// fill a twelfth of it radially, its lamps and its spin marks).
#include <memory>

#include "engine/render/Sprite.h"

class DiscSprite {
 public:
  // 256 x 256 pixels; made once.
  static std::shared_ptr<engine::Sprite> Get();
};
