#pragma once
// Base of every scene component of the game: pause and resume hooks, the pop-in and pop-out of a
// child named "Content", and the polled waits and small routines that frame routines yield.
#include <functional>

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/PolledWait.h"
#include "game/core/RandomGenerator.h"

class UINavigation;

class BrindleBehaviour : public engine::Behaviour {
 public:
  // Run when the app resumes / is paused; nothing by default.
  virtual void EnterApplication() {}
  virtual void ExitApplication() {}

  // Pop-in of the direct child "Content": scale 0.5 -> 1.1 over 0.4 s -> 1 over 0.2 s, then
  // onComplete. Without such a child nothing animates and onComplete is never called.
  virtual void Appear(std::function<void()> onComplete = {});
  // Pop-out of "Content" to scale 0 over 0.2 s, then onComplete, then back to 0.5 for the next Appear.
  virtual void Disappear(std::function<void()> onComplete = {});

  // Ends when the task has completed, faulted or been cancelled, or when the time-out (seconds, 0 =
  // none) has passed. The time-out never touches the task.
  template <class T>
  static PolledWait WaitForTask(engine::Task<T> task, float timeoutSeconds) {
    return PolledWait::ForTask(std::move(task), timeoutSeconds);
  }

  // Ends when sign-in to the back end has completed; no time-out.
  static PolledWait WaitForBackend();
  // Ends when the shop is ready or at the time-out (seconds, 0 = none).
  static PolledWait WaitForShopReady(float timeoutSeconds);
  // Ends when the start-up sequence has finished or at the time-out (seconds, 0 = none).
  static PolledWait WaitForGameLoad(float timeoutSeconds);

  // After `seconds`, and once no incense power-up is due or being applied, runs the action.
  engine::RoutineHandle DoAfterWait(float seconds, std::function<void()> action);
  static engine::Routine DoAfterWaitRoutine(float seconds, std::function<void()> action);

  // Waits one frame `frameCount` times; a count of 0 or less ends at once.
  static engine::Routine WaitForFrames(int frameCount);

  // The scene's navigator, cached; searched again when none is cached or the cached one is gone.
  // None when the scene has none.
  UINavigation* Navigation();

 protected:
  BrindleBehaviour() = default;
  BrindleBehaviour(const BrindleBehaviour&) = default;

  // The game's shared generator (Common::Random); subclasses draw their random numbers from it.
  static RandomGenerator& random();

  // Subclasses override the start hook and call the base first; the base does nothing.
  void Start() override {}
  // Pause -> ExitApplication, resume -> EnterApplication.
  void OnApplicationPause(bool paused) override;

 private:
  // Held as a behaviour so this header needs no navigator type (BrindleBehaviourNavigation.cpp).
  engine::Ref<engine::Behaviour> navigation;
};
