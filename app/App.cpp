#include "app/App.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace lorvane {

App::App(AppOptions options) : options_(options) {}

int App::Run() {
  engine::MarkMainThread();
  if (!options_.headless) {
    engine::Log::Warning("No window backend in this build; running headless");
  }
  auto clock = std::make_shared<engine::ManualTimeSource>();
  engine::SetTimeSource(clock);
  engine::Time::Reset();
  const double frameSeconds = 1.0 / 60.0;

  engine::Scene scene("Main");
  engine::Scene::SetCurrent(&scene);
  engine::Engine engine;
  for (int frame = 0; options_.frames == 0 || frame < options_.frames; ++frame) {
    clock->Advance(frameSeconds);
    engine.Tick();
  }
  engine::Log::Info("Ran {} frames", engine.frames());
  return 0;
}

}  // namespace lorvane
