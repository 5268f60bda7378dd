/*
 * Wraps the caller's routine in a helper that awaits it, lets one more frame pass and destroys the
 * object the helper runs on.
 */
#include "game/core/RoutineStarter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"

engine::RoutineHandle RoutineStarter::Start(engine::Routine routine) {
  // Each call gets a fresh carrier, so ending one routine does not destroy another's.
  auto* carrier = engine::GameObject::Create("routine")->AddComponent<RoutineStarter>();
  return carrier->RunRoutine(std::move(routine));
}

engine::RoutineHandle RoutineStarter::RunRoutine(engine::Routine routine) {
  return StartRoutine(RunRoutineHelper(std::move(routine)));
}

engine::Routine RoutineStarter::RunRoutineHelper(engine::Routine routine) {
  co_await std::move(routine);
  co_await engine::NextFrame{};
  engine::Destroy(&gameObject());
}
