#include "app/App.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <thread>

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

bool App::KeepRunning(int frame) const {
  return (options_.frames == 0 || frame < options_.frames) && !engine::Application::isQuitRequested();
}

int App::Run() {
  engine::MarkMainThread();
  OpenPreferences();
  engine::Scene scene("Main");
  engine::Scene::SetCurrent(&scene);
  engine::Engine engine;
  if (options_.headless) {
    RunHeadless(engine);
  } else {
    engine::Log::Warning("No window backend in this build; running without a window");
    RunRealtime(engine);
  }
  engine::Log::Info("Ran {} frames", engine.frames());
  return 0;
}

// A manual clock moved by one frame per frame: as fast as the machine allows, the same every run.
void App::RunHeadless(engine::Engine& engine) {
  auto clock = std::make_shared<engine::ManualTimeSource>();
  engine::SetTimeSource(clock);
  engine::Time::Reset();
  for (int frame = 0; KeepRunning(frame); ++frame) {
    clock->Advance(1.0 / FrameRate());
    engine.Tick();
  }
}

// The real clock, one frame per frame interval of the target frame rate.
void App::RunRealtime(engine::Engine& engine) {
  engine::Time::Reset();
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; KeepRunning(frame); ++frame) {
    engine.Tick();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / FrameRate()));
    std::this_thread::sleep_until(next);
  }
}

// The target frame rate, or 60 for the platform default (-1) and other non-positive values.
double App::FrameRate() {
  int rate = engine::Application::targetFrameRate();
  return rate > 0 ? rate : 60.0;
}

}  // namespace lorvane
