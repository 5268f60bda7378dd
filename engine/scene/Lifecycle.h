#pragma once
// Calls the lifecycle hooks of behaviours, keeping their state flags and the scene's list of active
// behaviours in step, and logs (instead of passing on) what a hook throws. Every path that runs a
// hook goes through here, so the order of Behaviour.h holds everywhere.
namespace engine {

class Behaviour;
class Component;

class Lifecycle {
 public:
  // The component's object became (or is) active in the hierarchy: Awake once, then OnEnable if the
  // component is enabled and not yet enabled.
  static void Activate(Component& component);
  // OnDisable if OnEnable ran.
  static void Deactivate(Component& component);
  static void Start(Behaviour& b);
  static void Update(Behaviour& b);
  static void LateUpdate(Behaviour& b);
  static void Destroyed(Component& component);  // OnDestroy, for awoken behaviours
  static void Pause(Behaviour& b, bool paused);
  static void SetEnabled(Behaviour& b, bool enabled);
  // A behaviour going away leaves the scene's lists (it normally left them in OnDisable).
  static void Forget(Behaviour& b);

 private:
  static void Enable(Behaviour& b);
};

}  // namespace engine
