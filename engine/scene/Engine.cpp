/*
 * Drives the frame: each tick advances time, drains queued work, and alternates registered systems
 * with the scene's own stages. The systems live in one list filtered by stage, which may change
 * while it is being run. A file-level pointer holds the current engine, and each engine remembers
 * the one before it.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/scene/MainThreadGuard.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : previous_(current) {
  current = this;
  pauseListener_ = Application::pauseChanged().Add([](bool paused) {
    // The scene is looked up when the event fires, so the listener follows scene changes.
    if (Scene* scene = Scene::Current()) scene->SendApplicationPause(paused);
  });
}

Engine::~Engine() {
  Application::pauseChanged().Remove(pauseListener_);
  // An engine that is no longer the current one leaves the pointer alone.
  if (current == this) current = previous_;
}

Engine* Engine::Current() { return current; }

Engine::SystemId Engine::AddSystem(FrameStage stage, std::function<void()> system) {
  SystemId id = nextId_++;
  systems_.push_back({id, stage, std::move(system)});
  return id;
}

void Engine::RemoveSystem(SystemId id) {
  for (auto& s : systems_) {
    // Erasing here would shift the entries that RunStage is indexing.
    if (s.id == id) s.run = nullptr;  // removed for good after the frame; safe while stages run
  }
}

void Engine::RunStage(FrameStage stage) {
  // Indexing survives growth of the list, and a system added to this stage during the pass still
  // runs in it.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].stage != stage || !systems_[i].run) continue;
    // The copy keeps the callable alive if its entry is cleared or moved during the call.
    auto run = systems_[i].run;  // a system may add or remove systems while it runs
    try {
      run();
    } catch (const std::exception& e) {
      Log::Error("A frame system failed: {}", e.what());
    } catch (...) {
      Log::Error("A frame system failed with an unknown error");
    }
  }
}

void Engine::Tick() {
  detail::RequireMainThread("Engine::Tick");
  if (ticking_) {
    Log::Error("Engine::Tick was called from inside a frame; the nested frame is skipped");
    return;
  }
  ticking_ = true;
  // Resets the flag on every way out, including an exception, so later frames are not refused as
  // nested.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{ticking_};
  ++frames_;
  Time::BeginFrame();
  Scene* scene = Scene::Current();
  if (scene) scene->routines().BeginFrame(Time::time(), Time::unscaledTime());
  MainThreadQueue::Drain();
  RunStage(FrameStage::Input);
  // Fetched again because queued work or input systems may have switched scenes. The rest of the
  // frame keeps this one.
  scene = Scene::Current();
  if (scene) {
    scene->RunStarts();
    scene->RunUpdates();
    scene->routines().RunFrameStage();
  }
  RunStage(FrameStage::Tweens);
  if (scene) scene->RunLateUpdates();
  RunStage(FrameStage::Layout);
  RunStage(FrameStage::Render);
  if (scene) {
    scene->routines().RunEndOfFrameStage();
    scene->FlushDestroyed();
  }
  std::erase_if(systems_, [](const System& s) { return !s.run; });
}

bool Engine::paused() const { return Application::isPaused(); }

void Engine::SetPaused(bool paused) { Application::SetPaused(paused); }

}  // namespace engine
