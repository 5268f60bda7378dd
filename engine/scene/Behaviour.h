#pragma once
// A component with an `enabled` switch, the lifecycle hooks and routines.
//
// Lifecycle (one order everywhere):
// - Awake: at the component's first activation, that is when it is added to an active object or when
//   its object first becomes active in the hierarchy (even when the component itself is disabled).
// - OnEnable / OnDisable: whenever the component becomes / stops being active and enabled; both run
//   synchronously inside the SetActive, SetEnabled, AddComponent or SetParent that causes them.
// - Start: once, in the frame's start stage, before the component's first Update.
// - Update / LateUpdate: once per frame while active and enabled (after Start).
// - OnApplicationPause(paused): when the application pauses or resumes.
// - OnDestroy: when the component (or its object) is destroyed at the end of the frame, after
//   OnDisable, for components that were awoken.
// Exceptions thrown by a hook are logged and the frame goes on.
//
// Routines belong to the behaviour that started them: deactivating or destroying the object stops
// them, disabling the component does not.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy (OnEnable has run).
  bool isActiveAndEnabled() const { return onEnableCalled_; }

  // Runs `routine` at once up to its first wait; the engine resumes it in later frames. An inactive
  // behaviour cannot start routines: the call logs an error and gives an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one routine of this behaviour; an empty or finished handle does nothing.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Lifecycle;
  friend class RoutineScheduler;
  friend class Scene;
  Behaviour* AsBehaviour() override { return this; }

  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  int listIndex_ = -1;  // slot in the scene's list of active behaviours
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
