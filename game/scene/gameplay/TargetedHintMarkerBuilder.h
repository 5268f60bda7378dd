#pragma once
// Scene data of the targeted hint's marker on a lit cell: a ring target, an arrow above it that
// flies down onto the cell with a trail of sparks, the dart it leaves and a burst of stars.
#include "engine/scene/GameObject.h"
#include "game/gameplay/ui/TargetedHintAnimation.h"

class TargetedHintMarkerBuilder {
 public:
  // The switched-off template, under `templates`, sized for a cell of `cellSize`.
  static engine::GameObject* Build(engine::GameObject& templates, float cellSize);
};
