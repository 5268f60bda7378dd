#pragma once
// One frame-stage system of the current engine, kept for an object that outlives engines (a
// platform sandbox with due work): Install adds the work to the current engine once; a new engine
// (even at the same address) gets it again, because the installed system's token dies with the old
// engine's list of systems. The work runs only while its engine is the current one.
//
// Main thread only.
#include <functional>
#include <memory>

#include "engine/scene/Engine.h"
#include "engine/scene/FrameStage.h"

namespace engine {

class EngineSystemSlot {
 public:
  void Install(FrameStage stage, std::function<void()> work) {
    Engine* current = Engine::Current();
    if (!current || (current == installedOn_ && !token_.expired())) return;
    auto alive = std::make_shared<int>(0);
    token_ = alive;
    installedOn_ = current;
    current->AddSystem(stage, [alive, current, work = std::move(work)] {
      if (Engine::Current() == current) work();
    });
  }

 private:
  Engine* installedOn_ = nullptr;
  std::weak_ptr<int> token_;
};

}  // namespace engine
