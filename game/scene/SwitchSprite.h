#pragma once
// The two faces of an on/off switch drawn by a plain toggle: a rounded track (green when on, grey
// when off) with its white knob at the right or left end. The toggle shows the on face over the off
// face while it is on.
#include <memory>

#include "engine/render/Sprite.h"

class SwitchSprite {
 public:
  // 170 x 90 pixels; each face made once.
  static std::shared_ptr<engine::Sprite> Get(bool on);
};
