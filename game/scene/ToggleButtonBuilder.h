#pragma once
// The on/off switch: a rounded track that turns green when on and a white knob that slides
// between the two ends.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

class ToggleButton;

class ToggleButtonBuilder {
 public:
  // A 170 x 90 switch centred on `position` from the parent's centre.
  static ToggleButton* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);
};
