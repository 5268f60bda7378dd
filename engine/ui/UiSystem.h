#pragma once
// Plugs the UI into an engine's frame: the input snapshot and pointer events in the input stage,
// layout in the layout stage, drawing in the render stage. The app and the test harness install
// it on their engine.
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

class UiSystem {
 public:
  // Returns the ids of the systems added (to remove them again).
  static std::vector<Engine::SystemId> Install(Engine& engine);
};

}  // namespace engine
