#pragma once
// Builds the daily quest's reward popup under the popup layer: a dim backdrop, a ribbon, the two sack
// animations it copies (a small sack in a lower corner that opens its tie) and the gem the gold
// flies from. The popup starts switched off.
#include "engine/scene/GameObject.h"

class SackView;

class SackViewBuilder {
 public:
  static SackView* Build(engine::GameObject* popupLayer);
};
