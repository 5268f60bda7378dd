#include "app/App.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <exception>
#include <filesystem>
#include <memory>

namespace lorvane {

App::App(AppOptions options) : options_(options) {}

// The player's preferences live in the persistent data folder; when that store cannot be opened the
// game still runs on an in-memory one (the store logs why).
void App::OpenPreferences() {
  const auto file = std::filesystem::path(engine::Application::persistentDataPath()) / "preferences.sqlite";
  try {
    engine::SetPreferences(std::make_unique<engine::SqlitePreferenceStore>(file));
  } catch (const std::exception& e) {
    engine::Log::Error("The preferences in {} cannot be opened: {}", file.string(), e.what());
  }
}

int App::Run() {
  engine::MarkMainThread();
  if (!options_.headless) {
    engine::Log::Warning("No window backend in this build; running headless");
  }
  OpenPreferences();
  auto clock = std::make_shared<engine::ManualTimeSource>();
  engine::SetTimeSource(clock);
  engine::Time::Reset();
  const double frameSeconds = 1.0 / 60.0;

  engine::Scene scene("Main");
  engine::Scene::SetCurrent(&scene);
  engine::Engine engine;
  for (int frame = 0; (options_.frames == 0 || frame < options_.frames) && !engine::Application::isQuitRequested();
       ++frame) {
    clock->Advance(frameSeconds);
    engine.Tick();
  }
  engine::Log::Info("Ran {} frames", engine.frames());
  return 0;
}

}  // namespace lorvane
