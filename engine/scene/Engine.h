#pragma once
// Runs frames. One Tick is one frame, always in this order:
//   main-thread queue -> input snapshot and pointer events (Input systems) -> Start of new
//   components -> Update -> routines waiting for the next frame, a time or a condition -> tweens
//   (Tweens systems) -> LateUpdate -> layout (Layout systems) -> render (Render systems) ->
//   end-of-frame routines -> deferred destroys.
// Input, tweening, layout and rendering live elsewhere and register a system for their stage.
// Application pause and resume (Application::SetPaused) reach the OnApplicationPause of every
// active behaviour of the current scene.
//
// Main thread only. There is at most one current engine (the latest made).
#include "engine/core/Event.h"
#include "engine/scene/FrameStage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Scene;

class Engine {
 public:
  using SystemId = std::uint64_t;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Runs one frame on the current scene (the scene stages are skipped when there is none). A Tick
  // from inside a frame (a hook or system) is refused with an error in the log.
  void Tick();

  // Adds a system to a stage; systems of a stage run in the order they were added. A system that
  // throws is logged and the frame goes on.
  SystemId AddSystem(FrameStage stage, std::function<void()> system);
  void RemoveSystem(SystemId id);

  bool paused() const;
  // Pauses or resumes the application (Application::SetPaused): OnApplicationPause(paused) of every
  // active behaviour.
  void SetPaused(bool paused);

  std::uint64_t frames() const { return frames_; }

 private:
  struct System {
    SystemId id;
    FrameStage stage;
    std::function<void()> run;
  };
  void RunStage(FrameStage stage);

  std::vector<System> systems_;
  SystemId nextId_ = 1;
  EventHandle pauseListener_;
  std::uint64_t frames_ = 0;
  bool ticking_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
