/*
 * Runs each hook behind a guard and updates the behaviour's flags and scene registration before
 * the call. A hook that toggles its own object or component therefore re-enters with current
 * state, and a hook that throws does not undo the change.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ReadableTypeName.h"

#include <exception>
#include <string>

namespace engine {

namespace {

template <typename F>
void Guard(Behaviour& b, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{} of {} on \"{}\" failed: {}", hook, detail::ReadableTypeName(b), b.name(), e.what());
  } catch (...) {
    Log::Error("{} of {} on \"{}\" failed with an unknown error", hook, detail::ReadableTypeName(b), b.name());
  }
}

}  // namespace

void Lifecycle::Activate(Component& component) {
  Behaviour* b = component.AsBehaviour();
  if (!b) return;
  if (!b->awoken_) {
    // Set first, so a nested activation or a throwing Awake does not lead to a second one.
    b->awoken_ = true;
    Guard(*b, "Awake", [&] { b->Awake(); });
  }
  // Awake may have deactivated the object, disabled the component or enabled it through a nested
  // call, so all three are checked afterwards.
  if (b->gameObject().activeInHierarchy_ && b->enabled_ && !b->onEnableCalled_) Enable(*b);
}

void Lifecycle::Enable(Behaviour& b) {
  b.onEnableCalled_ = true;
  b.gameObject().scene().Register(b);
  Guard(b, "OnEnable", [&] { b.OnEnable(); });
}

void Lifecycle::Deactivate(Component& component) {
  Behaviour* b = component.AsBehaviour();
  if (!b || !b->onEnableCalled_) return;
  // Cleared before OnDisable, so a deactivation from inside the hook returns early.
  b->onEnableCalled_ = false;
  b->gameObject().scene().Unregister(*b);
  Guard(*b, "OnDisable", [&] { b->OnDisable(); });
}

void Lifecycle::SetEnabled(Behaviour& b, bool enabled) {
  if (b.enabled_ == enabled) return;
  b.enabled_ = enabled;
  // Not attached yet: the flag is only stored, and Activate reads it later.
  if (!b.gameObject_) return;
  if (enabled) {
    if (b.gameObject().activeInHierarchy_) Activate(b);
  } else {
    Deactivate(b);
  }
}

void Lifecycle::Start(Behaviour& b) {
  b.started_ = true;
  Guard(b, "Start", [&] { b.Start(); });
}

void Lifecycle::Update(Behaviour& b) {
  Guard(b, "Update", [&] { b.Update(); });
}

void Lifecycle::LateUpdate(Behaviour& b) {
  Guard(b, "LateUpdate", [&] { b.LateUpdate(); });
}

void Lifecycle::Destroyed(Component& component) {
  Behaviour* b = component.AsBehaviour();
  if (!b) return;
  b->StopAllRoutines();
  // A behaviour that never awoke gets no OnDestroy.
  if (!b->awoken_) return;
  b->awoken_ = false;  // OnDestroy once
  Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
}

void Lifecycle::Forget(Behaviour& b) {
  if (b.listIndex_ >= 0 && b.gameObject_) b.gameObject().scene().Unregister(b);
}

void Lifecycle::Pause(Behaviour& b, bool paused) {
  Guard(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
}

}  // namespace engine
