/*
 * Connects a behaviour to the scene's routine scheduler and to the lifecycle code. Each routine's
 * state records its owner and scheduler, which the stop calls use.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

Behaviour::~Behaviour() {
  StopAllRoutines();
  Lifecycle::Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!routine) return {};
  // attached() must come first, because gameObject() dereferences a pointer that is null on a
  // detached copy.
  if (!attached() || !gameObject().activeInHierarchy() || gameObject().IsDestroying()) {
    Log::Error("A routine cannot start on \"{}\": the object is inactive or destroyed",
               attached() ? name() : std::string("a detached component"));
    return {};
  }
  return gameObject().scene().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.state().lock();
  // The handle does not keep the state alive, so a finished routine may fail to lock; another
  // behaviour's routine is left alone.
  if (!state || state->owner != this) return;
  state->scheduler->Stop(handle);
}

void Behaviour::StopAllRoutines() {
  while (!routines_.empty()) {
    // This shared copy keeps the state alive after its list entry is removed.
    auto state = routines_.back();
    state->scheduler->Stop(RoutineHandle{state});
    if (!routines_.empty() && routines_.back() == state) {
      // Running right now (it stops at its next wait): forget it here so the loop ends.
      state->owner = nullptr;
      routines_.pop_back();
    }
  }
}

}  // namespace engine
